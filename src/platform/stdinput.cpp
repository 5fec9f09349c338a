// The readers follow C's scanf on a line-buffered console: blanks before a number
// are skipped (across lines), a number stops at the first character that does not
// fit, that character stays unread, and a literal must match the next character
// exactly. The line editor echoes keys through the standard output path.
#include "platform/stdinput.h"

#include <climits>

#include "platform/backend.h"
#include "platform/keys.h"
#include "platform/textscreen.h"

namespace platform {

namespace {
bool is_blank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
constexpr int foreign_char = '?';
}  // namespace

StdInput::StdInput(TextScreen& screen, std::function<int()> get_key)
    : screen_(screen), get_key_(std::move(get_key)) {}

void StdInput::edit_line(int max_len) {
    // Leave the cursor in the last column at most, so the echo never wraps.
    int room = screen_.width() - screen_.col();
    if (max_len > room) max_len = room < 0 ? 0 : room;
    std::string line;
    for (;;) {
        int k = get_key_();
        if (k == key::eof || (k == key::ctrl_d && line.empty())) throw Quit{0};
        if (k == key::enter || k == '\n') {
            screen_.put('\n', false);
            buf_ = line + '\n';
            pos_ = 0;
            return;
        }
        if (k == key::backspace || k == 127) {
            if (!line.empty()) {
                line.pop_back();
                screen_.put('\b', false);
                screen_.put_glyph(' ', false);
                screen_.put('\b', false);
            }
            continue;
        }
        if (k == key::escape) {  // start the line again
            while (!line.empty()) {
                line.pop_back();
                screen_.put('\b', false);
                screen_.put_glyph(' ', false);
                screen_.put('\b', false);
            }
            continue;
        }
        // A character the PC cannot show still stands in the line, as a question
        // mark, so that a reply is never taken without it (a name with it is refused).
        if (k == key::foreign) k = foreign_char;
        // Keys without a character are not part of a line; Ctrl-D inside a line is ignored.
        if (!key::is_char(k) || k == key::ctrl_d) continue;
        if (static_cast<int>(line.size()) >= max_len) continue;
        line += static_cast<char>(k);
        screen_.put_glyph(static_cast<unsigned char>(k), false);
    }
}

int StdInput::peek() {
    if (pos_ >= buf_.size()) edit_line(screen_.width());
    return static_cast<unsigned char>(buf_[pos_]);
}

int StdInput::get() {
    int c = peek();
    ++pos_;
    return c;
}

void StdInput::skip_blanks() {
    while (is_blank(peek())) ++pos_;
}

namespace {

// The number and date fields of scanf over a source of characters. `peek` may wait
// for another line (blanks are skipped across lines); `ready` says whether a
// character stands in the current line, so a number never waits for more.
template <class Src>
bool scan_number(Src& s, int width, short& v) {
    s.skip_blanks();
    int used = 0;
    bool negative = false;
    int c = s.peek();
    if (c == '-' || c == '+') {
        negative = c == '-';
        s.get();  // a sign is taken even when no digit follows, as scanf does
        ++used;
    }
    long value = 0;
    int digits = 0;
    while (used < width && s.ready() && is_digit(s.peek())) {
        if (value < 100000) value = value * 10 + (s.get() - '0');
        else s.get();
        ++used;
        ++digits;
    }
    if (digits == 0) return false;
    if (negative) value = -value;
    // Out-of-range replies saturate instead of wrapping into a valid choice.
    if (value > SHRT_MAX) value = SHRT_MAX;
    if (value < SHRT_MIN) value = SHRT_MIN;
    v = static_cast<short>(value);
    return true;
}

template <class Src>
int scan_date_fields(Src& s, short& d, short& m, short& y) {
    if (!scan_number(s, 2, d)) return 0;
    if (s.get() != '-') { s.unget(); return 1; }
    if (!scan_number(s, 2, m)) return 1;
    if (s.get() != '-') { s.unget(); return 2; }
    if (!scan_number(s, 4, y)) return 2;
    return 3;
}

struct TextSource {
    std::string_view text;
    std::size_t pos = 0;
    bool ready() const { return pos < text.size(); }
    int peek() const { return ready() ? static_cast<unsigned char>(text[pos]) : -1; }
    int get() {
        int c = peek();
        ++pos;
        return c;
    }
    void unget() { --pos; }
    void skip_blanks() {
        while (is_blank(peek())) ++pos;
    }
};

}  // namespace

// The console's standard input as a source: more lines come from the line editor.
struct LineSource {
    StdInput& in;
    bool ready() const { return in.pos_ < in.buf_.size(); }
    int peek() { return in.peek(); }
    int get() { return in.get(); }
    void unget() { in.unget(); }
    void skip_blanks() { in.skip_blanks(); }
};

int scan_date(std::string_view text, short& d, short& m, short& y) {
    TextSource src{text};
    return scan_date_fields(src, d, m, y);
}

int StdInput::read_char() { return get(); }

bool StdInput::read_int(short& v) {
    LineSource src{*this};
    return scan_number(src, INT_MAX, v);
}

int StdInput::read_date(short& d, short& m, short& y) {
    LineSource src{*this};
    return scan_date_fields(src, d, m, y);
}

std::string StdInput::read_line(int max_len) {
    if (pos_ >= buf_.size()) edit_line(max_len);
    std::string line = buf_.substr(pos_);
    discard();
    if (!line.empty() && line.back() == '\n') line.pop_back();
    // Leftovers of a line typed for another reader may be longer than this one takes.
    if (static_cast<int>(line.size()) > max_len) line.resize(max_len < 0 ? 0 : max_len);
    return line;
}

void StdInput::discard() {
    buf_.clear();
    pos_ = 0;
}

}  // namespace platform
