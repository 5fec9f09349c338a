// What the whole-consultation tests expect from the program, on every system it
// is built for: the customer, the screens' fixed texts and the bytes of the two
// files it leaves behind (from expected/, which the browser edition's tests read
// too).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "settings.h"

namespace expect {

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

}  // namespace expect
