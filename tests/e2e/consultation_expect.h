// What the whole-consultation tests expect from the program, on every system it
// is built for: the customer, the screens' fixed texts and the bytes of the two
// files it leaves behind (from expected/, which the browser edition's tests read
// too).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "pty_session.h"
#include "settings.h"

namespace expect {

// PC colours by number.
namespace pc {
constexpr int blue = 1, light_grey = 7, light_blue = 9, light_green = 10, light_cyan = 11, light_red = 12,
              light_magenta = 13, yellow = 14, white = 15;
}  // namespace pc

// `text` cut or filled with blanks to `width` bytes.
inline std::string padded(const std::string& text, std::size_t width) {
    std::string s = text;
    s.resize(width, ' ');
    return s;
}

inline std::string repeat(const std::string& piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The clock's text form in UTC (the child runs with TZ=UTC), with its line break;
// English names whatever the locale.
inline std::string utc_date_text(std::time_t t) {
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %s %02d %02d:%02d:%02d %04d\n", days[tm.tm_wday], months[tm.tm_mon],
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_year + 1900);
    return buf;
}

// `date` (with its line break) is the UTC text of a second from `from` to `to`.
inline ::testing::AssertionResult utc_moment_between(const std::string& date, std::time_t from, std::time_t to) {
    for (std::time_t t = from; t <= to; ++t)
        if (utc_date_text(t) == date) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "date text \"" << date << "\" is not a UTC moment between "
                                         << utc_date_text(from) << " and " << utc_date_text(to);
}

// The readings menu waits for a choice (it is drawn down to its last line).
inline bool menu_ready(const e2e::PtySession& s) {
    return s.text(30, 24, 19) == "Enter your choice :" && s.text(28, 22, 8) == " 9. Exit";
}

// Text files of the program: every line break is CR LF.
inline std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// An expected file from expected/: its lines after the header, escapes undone,
// the placeholders filled in.
inline std::string expected_file(const std::string& name, const std::string& date) {
    std::ifstream in(std::string(E2E_EXPECTED_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << E2E_EXPECTED_DIR << "/" << name;
    std::string escaped, line;
    bool header = true;
    while (std::getline(in, line)) {
        if (header && line.rfind('#', 0) == 0) continue;
        if (!header) escaped += '\n';
        header = false;
        escaped += line;
    }
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\' || i + 1 == escaped.size()) {
            text += escaped[i];
        } else if (escaped[i + 1] == 't') {
            text += '\t';
            ++i;
        } else if (escaped[i + 1] == 'x' && i + 3 < escaped.size()) {
            text += static_cast<char>(std::stoi(escaped.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            text += escaped[++i];
        }
    }
    const std::pair<std::string, std::string> fill[] = {{"{date}", date},
                                                        {"{contact_name}", settings::contact_name},
                                                        {"{contact_phone}", settings::contact_phone},
                                                        {"{contact_email}", settings::contact_email}};
    for (const auto& [token, value] : fill)
        for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
    return text;
}

// Data.txt and numerology.txt after ASHA DEVI's consultation with the stones
// read; `day` is the date text without its line break.
inline std::string report(const std::string& day) { return crlf(expected_file("asha_devi_report.txt", day)); }
inline std::string log(const std::string& day) { return crlf(expected_file("asha_devi_log.txt", day)); }

// The start of Data.txt, up to the date text.
inline const std::string report_title_prefix =
    "\r\n\t" + std::string(21, ' ') + "\x0e NUMEROLOGY \x14" + std::string(10, ' ');

inline const std::vector<std::string> menu_lines = {
    " 1. General character", " 2. Body-disease",          " 3. Marriage life",
    " 4. Date characteristics ", " 5. Name characteristics ", " 6. Lucky dates",
    " 7. Colors",            " 8. Stone",                 " 9. Exit",
};

// The number summary of ASHA DEVI, born 05-03-1980: row and text.
inline const std::vector<std::pair<int, std::string>> summary = {
    {10, "Name Number   : 8 ( for lucky clolrs )"},
    {12, "Birth Number  : 5 ( for marriage Matching )"},
    {14, "Fate Number   : 8 ( also for marriage Matching )"},
    {16, "Friendly Number     : 1, 4, 5, 6, 7."},
    {18, "Nuteral Number      : 3, 8, 9."},
    {20, "Unfavourable Number : 2."},
};

// A text the screen shows from (col, row), and the PC colour it shows in (-1:
// not looked at), blinking or not.
struct Shown {
    int col, row;
    std::string text;
    int fg = -1;
    bool blink = false;
};

// The cells a text of UTF-8 takes.
inline int cells(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

// Checks each piece with a test's own reading of its screen.
template <class Screen, class Shows, class Coloured>
void check(const Screen& s, const std::vector<Shown>& pieces, Shows shows, Coloured coloured) {
    for (const Shown& p : pieces) {
        EXPECT_TRUE(shows(s, p.col, p.row, p.text));
        if (p.fg >= 0) {
            EXPECT_TRUE(coloured(s, p.col, p.row, cells(p.text), p.fg, p.blink)) << "\"" << p.text << "\"";
        }
    }
}

// ASHA DEVI's name in capitals and the correction question.
inline const std::vector<Shown> name_question = {
    {5, 9, "Your Good name is          : ASHA DEVI"},
    {34, 9, "ASHA DEVI", pc::light_cyan},
    {20, 12, "IF ANY CORRECTIONS IN YOUR NAME (Y/N):", pc::light_magenta, true},
};

// Her date of birth as typed and the correction question.
inline const std::vector<Shown> date_question = {
    {56, 3, "05-03-1980"},
    {20, 12, "IF ANY CORRECTIONS IN YOUR DATE OF BIRTH (Y/N):", pc::light_magenta, true},
};

// The stones of Birth Number 5 and Name Number 8; the title is written over the
// frame's top edge, each letter in a colour of its own.
inline const std::vector<Shown> stones = {
    {25, 5, "╔" + repeat("═", 12) + " S T O N E " + repeat("═", 11) + "╗"},
    {39, 5, "S", pc::light_red, true},
    {41, 5, "T", pc::light_magenta, true},
    {43, 5, "O", pc::yellow, true},
    {45, 5, "N", pc::light_cyan, true},
    {47, 5, "E", pc::light_green, true},
    {25, 20, "╚" + repeat("═", 34) + "╝"},
    {28, 7, "FAVOURATE GEM FOR NUMBER(5)", pc::white},
    {28, 8, std::string(27, '-')},
    {27, 10, " DIAMOND ", pc::white, true},
    {27, 11, " Metal - SILVER, PLATINUM ", pc::white},
    {28, 13, "FAVOURATE GEM FOR NAME(8)"},
    {28, 14, std::string(22, '-')},
    {27, 15, " LAPIZ, GRAY OPAL, LABRADORITE,", pc::light_grey, true},
    {27, 16, "  AQUAMARINE", pc::light_grey, true},
    {27, 17, " Metal - GOLD ", pc::yellow},
};

// The delivery question, its three initials in yellow.
inline const std::vector<Shown> delivery = {
    {14, 13, "Do you want report in ( ", pc::white}, {38, 13, "P", pc::yellow}, {39, 13, "rinter / ", pc::white},
    {48, 13, "M", pc::yellow},                   {49, 13, "onitor / ", pc::white}, {58, 13, "C", pc::yellow},
    {59, 13, "ancel )", pc::white},
};

inline const std::vector<Shown> next_customer = {{24, 13, "DO YOU ENTER ANOTHER NAME (Y/N) : ", pc::yellow, true}};

// The closing screen's contact block below its first line.
inline std::vector<Shown> closing_contact() {
    const std::string email = settings::contact_email;
    return {
        {1, 18, repeat("─", 79) + " "},
        {1, 19, padded(" Any doubt contact :", 80)},
        {1, 19, " Any doubt contact :", pc::white},
        {1, 24, padded(" Email - " + email, 80)},
        {1, 24, " Email -", pc::white},
        {10, 24, email, pc::yellow, true},
    };
}

}  // namespace expect
