// An entry of the log is four lines after an empty one:
//   DATE : Sun Jan 03 17:02:11 2027
//   NAME : ASHA DEVI
//   DOB  : 5/3/1980
//   <three tabs>--------------
// Each line is checked as strictly as the program writes it, the name with name
// entry's own rule, so that anything else is told apart and skipped.
#include "desk/log.h"

#include <cctype>
#include <cstdio>

#include "numbers/numbers.h"
#include "report/files.h"

namespace desk {

namespace {

constexpr std::size_t longest_line = 256;  // an entry's longest line is about 60 bytes
constexpr std::size_t chunk = 1 << 20;

bool digits(std::string_view s, std::size_t at, std::size_t n) {
    if (at + n > s.size()) return false;
    for (std::size_t i = at; i < at + n; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

bool one_of(std::string_view word, const char* const* list, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (word == list[i]) return true;
    return word == "???";  // what the program writes when the clock cannot be read
}

// "Www Mmm dd hh:mm:ss yyyy", the year four digits or more.
bool date_text(std::string_view s) {
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (s.size() < 24 || s.size() > 30) return false;
    return one_of(s.substr(0, 3), days, 7) && s[3] == ' ' && one_of(s.substr(4, 3), months, 12) && s[7] == ' ' &&
           digits(s, 8, 2) && s[10] == ' ' && digits(s, 11, 2) && s[13] == ':' && digits(s, 14, 2) &&
           s[16] == ':' && digits(s, 17, 2) && s[19] == ' ' && digits(s, 20, s.size() - 20);
}

// A number as "%d" writes a typed field: no sign, no leading zero.
bool number(std::string_view s, int& v) {
    if (s.empty() || s.size() > 4 || (s[0] == '0' && s.size() > 1)) return false;
    v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    return true;
}

bool birth_date(std::string_view s, int& d, int& m, int& y) {
    std::size_t a = s.find('/');
    if (a == std::string_view::npos) return false;
    std::size_t b = s.find('/', a + 1);
    if (b == std::string_view::npos) return false;
    return number(s.substr(0, a), d) && number(s.substr(a + 1, b - a - 1), m) && number(s.substr(b + 1), y) &&
           valid_date(d, m, y);
}

bool starts(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

void LogReader::torn() {
    ++counts_.skipped;
    expect_ = 0;
    stray_ = true;  // what follows up to the next entry belongs to this one
}

void LogReader::line(std::string_view s) {
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    switch (expect_) {
    case 1:
        if (starts(s, "NAME : ") && check_name_line(s.substr(7)).outcome == NameCheck::accepted) {
            name_.assign(s.substr(7));
            expect_ = 2;
            return;
        }
        break;
    case 2:
        if (starts(s, "DOB  : ") && birth_date(s.substr(7), day_, month_, year_)) {
            expect_ = 3;
            return;
        }
        break;
    case 3:
        if (s == "\t\t\t--------------") {
            expect_ = 0;
            ++counts_.entries;
            each_(Entry{when_, name_, day_, month_, year_});
            return;
        }
        break;
    default:
        break;
    }
    if (expect_ != 0) torn();
    if (starts(s, "DATE : ") && date_text(s.substr(7))) {
        when_.assign(s.substr(7));
        expect_ = 1;
        stray_ = false;
        return;
    }
    if (s.empty()) return;  // between entries
    if (!stray_) {
        ++counts_.skipped;
        stray_ = true;
    }
}

void LogReader::feed(std::string_view bytes) {
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        std::string_view piece = bytes.substr(0, end);
        if (!overlong_) {
            if (partial_.size() + piece.size() > longest_line) {
                overlong_ = true;
                partial_.clear();
            } else if (end != std::string_view::npos && partial_.empty()) {
                line(piece);  // the usual case: the whole line in this piece
            } else {
                partial_.append(piece);
                if (end != std::string_view::npos) {
                    line(partial_);
                    partial_.clear();
                }
            }
        }
        if (end == std::string_view::npos) return;
        if (overlong_) {
            line("\x01");  // a line no entry has: it tears an open entry or starts a stray run
            overlong_ = false;
        }
        bytes.remove_prefix(end + 1);
    }
}

void LogReader::finish() {
    if (overlong_) line("\x01");
    else if (!partial_.empty()) line(partial_);  // a last line without its line break
    partial_.clear();
    overlong_ = false;
    if (expect_ != 0) torn();
}

platform::FileStatus read_log(const std::string& path, LogReader& reader) {
    platform::File file;
    platform::FileStatus st = platform::open_reading(path.c_str(), file);
    if (!st) return st;
    std::string buf(chunk, '\0');
    for (;;) {
        std::size_t got = 0;
        st = file.read_some(buf.data(), buf.size(), got);
        if (!st) return st;
        if (got == 0) break;
        reader.feed(std::string_view(buf.data(), got));
    }
    reader.finish();
    return file.close();
}

std::string log_path(const std::string& option) { return option.empty() ? report::log_path : option; }

std::string name_key(std::string_view name) {
    std::string key;
    bool blank = false;
    for (char c : name) {
        if (c == ' ' || c == '\t') {
            blank = true;
            continue;
        }
        if (blank && !key.empty()) key += ' ';
        blank = false;
        key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return key;
}

std::string skipped_line(const std::string& path, std::uint64_t skipped) {
    return std::to_string(skipped) + (skipped == 1 ? " entry" : " entries") + " of " + path +
           " skipped: cut short, or holding bytes the program does not write there";
}

std::string typed_date(int day, int month, int year) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", day, month, year);
    return buf;
}

}  // namespace desk
