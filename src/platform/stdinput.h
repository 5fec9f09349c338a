// Standard input as a C program sees it on a console: a line buffer that the line
// editor fills when a read needs more, and readers with scanf's rules.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class TextScreen;

// scanf's "%2d-%2d-%4d" over a text that holds all there is (a line already
// typed, an argument): the number of fields assigned, as read_date counts them.
int scan_date(std::string_view text, short& d, short& m, short& y);

class StdInput {
public:
    // get_key waits for one key (key::eof when the keyboard is gone).
    StdInput(TextScreen& screen, std::function<int()> get_key);

    int read_char();
    bool read_int(short& v);
    int read_date(short& d, short& m, short& y);
    std::string read_line(int max_len);
    void discard();

    // What is left of the current line (tests).
    std::string pending() const { return buf_.substr(pos_); }

private:
    friend struct LineSource;
    int peek();
    int get();
    void unget() { --pos_; }
    void skip_blanks();
    void edit_line(int max_len);

    TextScreen& screen_;
    std::function<int()> get_key_;
    std::string buf_;
    std::size_t pos_ = 0;
};

}  // namespace platform
