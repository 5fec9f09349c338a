// Checks run on arbitrary keyboard input, shared by the libFuzzer targets and the
// fixed-seed random test. Each check takes raw bytes, drives the console on a
// headless backend and returns the first broken promise as text (empty when all
// held), so the fuzzer can abort with it and the unit test can print it.
#pragma once

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "numbers/numbers.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/textscreen.h"

namespace fuzzcheck {

// Bytes taken from the front; zero once they run out.
class Bytes {
public:
    Bytes(const std::uint8_t* p, std::size_t n) : p_(p), n_(n) {}
    bool empty() const { return n_ == 0; }
    std::uint8_t take() {
        if (n_ == 0) return 0;
        --n_;
        return *p_++;
    }

private:
    const std::uint8_t* p_;
    std::size_t n_;
};

// A byte is a key of its own value; 0xFF starts a two-byte escape for the keys a
// byte cannot carry (no character, or the keyboard going away).
inline int next_key(Bytes& in) {
    std::uint8_t b = in.take();
    if (b != 0xFF) return b;
    static constexpr int escaped[16] = {
        key::eof,    key::up,     key::down,   key::left,      key::right,    key::home,
        key::end,    key::page_up, key::page_down, key::insert, key::del,     key::f1,
        key::f1 + 11, key::unknown, 0xFF,      '\n',
    };
    return escaped[in.take() % 16];
}

inline void press_all(platform::Headless& term, Bytes& in, std::vector<int>& pressed) {
    while (!in.empty()) {
        int k = next_key(in);
        term.press(k);
        pressed.push_back(k);
    }
}

inline std::string where(int col, int row) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d,%d)", col, row);
    return text;
}

inline std::string cursor_problem(const platform::TextScreen& s) {
    if (s.col() < 1 || s.col() > s.width() || s.row() < 1 || s.row() > s.height())
        return "cursor outside the screen at " + where(s.col(), s.row());
    return {};
}

// In the 40-column mode nothing may land in the hidden right half.
inline std::string hidden_half_problem(const platform::TextScreen& s) {
    if (s.width() == platform::TextScreen::max_cols) return {};
    static const platform::TextScreen blank;
    for (int r = 1; r <= s.height(); ++r) {
        int c = s.width() + 1;
        std::size_t bytes = sizeof(platform::Cell) * (platform::TextScreen::max_cols - s.width());
        if (std::memcmp(&s.cell(c, r), &blank.cell(c, r), bytes) == 0) continue;
        for (; c <= platform::TextScreen::max_cols; ++c)
            if (!(s.cell(c, r) == blank.cell(c, r))) return "cell " + where(c, r) + " beyond the 40 columns was written";
    }
    return {};
}

// Rows are contiguous cells, so whole rows compare as bytes.
inline bool same_row(const platform::TextScreen& a, int ra, const platform::TextScreen& b, int rb) {
    return std::memcmp(&a.cell(1, ra), &b.cell(1, rb), sizeof(platform::Cell) * platform::TextScreen::max_cols) == 0;
}

inline std::string printable(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

// Watches the line editor one key at a time. The backend shows the screen before
// every key it hands out, so two consecutive showings differ by what one key did.
class EditorWatch {
public:
    EditorWatch(platform::Headless& term, const std::vector<int>& pressed)
        : term_(term), pressed_(pressed) {}

    // A reader is about to run with the cursor where the next line would start.
    void begin(const platform::TextScreen& s) {
        prev_ = s;
        start_col_ = s.col();
        row_ = s.row();
        reads_ = term_.key_reads;
    }

    // Compare the screen now with the last showing; returns a problem or "".
    std::string step(const platform::TextScreen& s) {
        std::string p = cursor_problem(s);
        if (p.empty()) p = hidden_half_problem(s);
        if (p.empty() && term_.key_reads > reads_) p = after_key(s, pressed_[term_.key_reads - 1]);
        reads_ = term_.key_reads;
        prev_ = s;
        return p;
    }

    bool edited_since(int reads) const { return term_.key_reads > reads; }
    // The text of the last line ended with Enter, as it was echoed.
    const std::string& last_line() const { return last_line_; }
    int last_line_col() const { return last_line_col_; }
    int last_line_row() const { return last_line_row_; }

private:
    std::string after_key(const platform::TextScreen& s, int k) {
        if (k == key::enter || k == '\n') {
            last_line_.clear();
            for (int c = start_col_; c < prev_.col(); ++c) last_line_ += static_cast<char>(prev_.cell(c, row_).ch);
            last_line_col_ = start_col_;
            last_line_row_ = row_;
            bool scrolled = row_ == s.height();
            int want_row = scrolled ? row_ : row_ + 1;
            if (s.col() != 1 || s.row() != want_row)
                return "Enter left the cursor at " + where(s.col(), s.row()) + ", not at the start of row " +
                       std::to_string(want_row);
            for (int r = 1; r <= s.height(); ++r) {
                if (scrolled && r == s.height()) break;
                if (!same_row(s, r, prev_, scrolled ? r + 1 : r))
                    return "Enter changed row " + std::to_string(r);
            }
            start_col_ = 1;
            row_ = s.row();
            return {};
        }
        if (s.row() != row_)
            return "key " + std::to_string(k) + " moved the echo from row " + std::to_string(row_) + " to row " +
                   std::to_string(s.row()) + " (line began at column " + std::to_string(start_col_) +
                   ", cursor was at column " + std::to_string(prev_.col()) + ")";
        if (s.col() < start_col_)
            return "key " + std::to_string(k) + " took the cursor to column " + std::to_string(s.col()) +
                   ", left of where the line began (" + std::to_string(start_col_) + ")";
        for (int r = 1; r <= s.height(); ++r) {
            if (same_row(s, r, prev_, r)) continue;
            for (int c = 1; c <= platform::TextScreen::max_cols; ++c) {
                const platform::Cell& now = s.cell(c, r);
                const platform::Cell& was = prev_.cell(c, r);
                if (now == was) continue;
                if (now.attr != was.attr)
                    return "key " + std::to_string(k) + " changed the colour of cell " + where(c, r);
                if (r != row_ || c < start_col_)
                    return "key " + std::to_string(k) + " wrote cell " + where(c, r) + " outside its line";
            }
        }
        return {};
    }

    platform::Headless& term_;
    const std::vector<int>& pressed_;
    platform::TextScreen prev_;
    int start_col_ = 1;
    int row_ = 1;
    int reads_ = 0;
    std::string last_line_;
    int last_line_col_ = 0;
    int last_line_row_ = 0;
};

// What a run did, for tests that want to know how much they exercised.
struct Stats {
    int keys_read = 0;
    bool accepted = false;  // name entry returned with a name
};

// The line editor and the scanf-like readers. The first bytes choose a run of
// reads and cursor moves, the rest are the keys.
inline std::string check_line_editor(const std::uint8_t* data, std::size_t size, Stats* stats = nullptr) {
    Bytes in(data, size);
    platform::Headless term;
    con::install(term);

    struct Op {
        int what;
        int a, b;
    };
    std::vector<Op> ops(in.take() % 64 + 1);
    for (Op& op : ops) {
        op.what = in.take() % 8;
        op.a = in.take();
        op.b = in.take();
    }
    std::vector<int> pressed;
    press_all(term, in, pressed);

    EditorWatch watch(term, pressed);
    std::string problem;
    term.on_present = [&](const platform::TextScreen& s) {
        if (problem.empty()) problem = watch.step(s);
    };

    const platform::TextScreen& screen = con::screen();
    struct Count {
        platform::Headless& term;
        Stats* stats;
        ~Count() {
            if (stats) stats->keys_read = term.key_reads;
        }
    } count{term, stats};
    // Takes in what the last key of a read did, before its result is judged.
    auto settle = [&] {
        if (problem.empty()) problem = watch.step(screen);
        return problem.empty();
    };
    try {
        for (const Op& op : ops) {
            watch.begin(screen);
            int reads = term.key_reads;
            switch (op.what) {
            case 0: {
                const short unset = -32000;
                short d = unset, m = unset, y = unset;
                int n = con::read_date(d, m, y);
                if (!settle()) return problem;
                if (n < 0 || n > 3) return "read_date assigned " + std::to_string(n) + " fields";
                const short* fields[3] = {&d, &m, &y};
                const int widths[3] = {2, 2, 4};
                for (int i = 0; i < 3; ++i) {
                    short v = *fields[i];
                    if (i >= n) {
                        if (v != unset) return "read_date changed field " + std::to_string(i) + " it did not reach";
                        continue;
                    }
                    // A sign counts towards the width, as in scanf.
                    int most = widths[i] == 2 ? 99 : 9999;
                    int least = widths[i] == 2 ? -9 : -999;
                    if (v < least || v > most)
                        return "read_date field " + std::to_string(i) + " is " + std::to_string(v) +
                               ", more digits than its width";
                }
                break;
            }
            case 1: {
                short v = 12345;
                (void)con::read_int(v);
                if (!settle()) return problem;
                break;
            }
            case 2: {
                int c = con::read_char();
                if (!settle()) return problem;
                if (c < 0 || c > 255) return "read_char gave " + std::to_string(c);
                std::string line = watch.last_line() + '\n';
                if (line.find(static_cast<char>(c)) == std::string::npos)
                    return "read_char gave " + std::to_string(c) + ", which is not in the line \"" +
                           printable(watch.last_line()) + "\"";
                break;
            }
            case 3: {
                std::string line = con::read_line(49);
                if (!settle()) return problem;
                // Also when it hands back the rest of a line typed for another
                // reader, which may run to the screen width.
                if (line.size() > 49)
                    return "read_line(49) gave " + std::to_string(line.size()) + " characters";
                for (unsigned char c : line)
                    if (c == '\n' || c == key::enter || c == key::backspace || c == key::escape || c == 127 ||
                        c == key::ctrl_d)
                        return "read_line kept the editing key " + std::to_string(c);
                const std::string& seen = watch.last_line();
                if (watch.edited_since(reads)) {
                    if (line != seen)
                        return "read_line gave \"" + printable(line) + "\" but the screen shows \"" +
                               printable(seen) + "\"";
                } else {
                    // The rest of the line, or its first 49 characters.
                    bool rest = line.size() <= seen.size() &&
                                seen.compare(seen.size() - line.size(), line.size(), line) == 0;
                    bool cut = line.size() == 49 && seen.find(line) != std::string::npos;
                    if (!rest && !cut)
                        return "read_line gave \"" + printable(line) + "\", which is not the rest of \"" +
                               printable(seen) + "\"";
                }
                break;
            }
            case 4:
                con::discard_input();
                break;
            case 5:
                con::gotoxy(op.a % 82, op.b % 27);  // 0 and 81 and 26 are off the screen
                break;
            case 6:
                con::textmode(op.a % 2 == 0 ? 0 : 2);
                break;
            case 7:
                // A prompt of some length, as the screens print before they read.
                con::cput(std::string(op.a % 90, static_cast<char>('A' + op.b % 26)));
                break;
            }
            if (!settle()) return problem;
        }
    } catch (const platform::Quit& q) {
        if (q.signal != 0) return "Quit with signal " + std::to_string(q.signal) + " from the headless keyboard";
    }
    return problem;
}

// Name entry works on the files of the current directory; the caller chooses one.
inline std::string slurp(const char* path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline int count_of(const std::string& hay, const std::string& needle) {
    int n = 0;
    for (std::size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1)) ++n;
    return n;
}

// Name entry on the typed bytes, in the current directory.
inline std::string check_name_entry(const std::uint8_t* data, std::size_t size, Stats* stats = nullptr) {
    Bytes in(data, size);
    platform::Headless term;
    con::install(term);
    std::vector<int> pressed;
    press_all(term, in, pressed);

    std::string problem;
    term.on_present = [&](const platform::TextScreen& s) {
        if (problem.empty()) problem = cursor_problem(s);
    };

    std::remove(report::report_path);
    std::remove(report::log_path);
    std::memset(custname, '#', sizeof custname);
    nn1 = nn2 = -1;

    bool accepted = false;
    try {
        name();
        accepted = true;
    } catch (const platform::Quit& q) {
        if (q.signal != 0) return "Quit with signal " + std::to_string(q.signal) + " from the headless keyboard";
    }
    if (stats) {
        stats->accepted = accepted;
        stats->keys_read = term.key_reads;
    }
    fpp.close();
    bool logged = customer_log.pending();
    customer_log.commit();
    std::string report_text = slurp(report::report_path);
    std::string log_text = slurp(report::log_path);
    if (!problem.empty()) return problem;

    if (!accepted) {
        if (!report_text.empty()) return "Data.txt holds \"" + printable(report_text) + "\" with no name accepted";
        if (logged) return "the log holds \"" + printable(log_text) + "\" with no name accepted";
        return {};
    }

    if (std::memchr(custname, 0, sizeof custname) == nullptr) return "custname is not terminated";
    std::string name_text = custname;
    int total = 0;
    bool letter = false;
    for (unsigned char c : name_text) {
        bool capital = c >= 'A' && c <= 'Z';
        if (!capital && c != ' ' && c != '-' && c != '.' && c != '_')
            return "custname \"" + printable(name_text) + "\" holds byte " + std::to_string(c);
        letter = letter || capital;
        total += letval(c);
    }
    if (!letter) return "custname \"" + printable(name_text) + "\" has no letter";
    if (nn2 != total) return "nn2 is " + std::to_string(nn2) + " for \"" + name_text + "\", its letters add to " +
                             std::to_string(total);
    if (nn1 < 1 || nn1 > 9 || nn1 != sumof(nn2)) return "nn1 is " + std::to_string(nn1) + " for nn2 " + std::to_string(nn2);

    // The accepted entry is still on the screen: its echo from column 25 of row 5
    // (up to 49 cells) is the line typed, and the name must be all of it; a zero
    // byte (Ctrl-@) must not end the name early and let the rest through.
    std::string typed;
    for (int c = 25; c < 25 + 49; ++c) typed += static_cast<char>(con::screen().cell(c, 5).ch);
    typed.erase(typed.find_last_not_of(' ') + 1);
    std::string upper = typed;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string kept = name_text;
    kept.erase(kept.find_last_not_of(' ') + 1);
    if (upper != kept)
        return "custname \"" + printable(name_text) + "\" was accepted from the typed line \"" + printable(typed) + "\"";

    // The report holds the accepted name and no other.
    std::string line = "\tNAME : " + name_text;
    if (report_text.size() < line.size() || report_text.compare(report_text.size() - line.size(), line.size(), line) != 0)
        return "Data.txt does not end with the name line of \"" + name_text + "\": \"" + printable(report_text) + "\"";
    if (count_of(report_text, "NAME :") != 1 || count_of(report_text, "\x0e NUMEROLOGY \x14") != 1)
        return "Data.txt holds more than one entry: \"" + printable(report_text) + "\"";
    if (count_of(log_text, "NAME : " + name_text) != 1 || count_of(log_text, "NAME :") != 1)
        return "the log does not hold the accepted name once: \"" + printable(log_text) + "\"";
    return {};
}

// A folder of its own for name entry, removed at exit.
inline void enter_scratch_folder() {
    static std::filesystem::path dir;
    if (!dir.empty()) return;
    std::random_device seed;
    std::mt19937_64 pick(seed());
    do dir = std::filesystem::temp_directory_path() / ("numerology-fuzz-" + std::to_string(pick()));
    while (!std::filesystem::create_directory(dir));
    std::filesystem::current_path(dir);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    });
}

}  // namespace fuzzcheck
