// What the whole-consultation tests expect from the program, on every system it
// is built for: the customer, the screens' fixed texts and the bytes of the two
// files it leaves behind.
#pragma once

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

// Data.txt after her consultation with the stones read; `date` is the date text
// with its line break.
inline std::string report(const std::string& date) {
    return crlf(
        "\n\t                     \x0e NUMEROLOGY \x14          " + date +
        "\n\n\tNAME : ASHA DEVI"
        "\n\tDOB  : 5/3/1980\n"
        "\n\n\tName Number         : 8"
        "\n\n\tBirth Number        : 5"
        "\n\n\tFate Number         : 8"
        "\n\n\tFriendly Number     : 1, 4, 5, 6, 7."
        "\n\n\tNuteral Number      : 3, 8, 9."
        "\n\n\tUnfavourable Number : 2."
        "\n\n\tStone for Number    :"
        " DIAMOND. "
        "\n\t\t\t      Metal- SILVER, PLATINUM. "
        "\n\n\tStone for Name      :"
        " LAPIZ, GRAY OPAL, LABRADORITE,"
        "\n\t\t\t      AQUAMARINE."
        "\n\t\t\t      Metal- GOLD. "
        "\n\n"
        "\n\n\tContact: "
        "\n\n\tName   : " + std::string(settings::contact_name) +
        "\n\tphone  : " + settings::contact_phone +
        "\n\te-Mail : " + settings::contact_email + "\n"
        "\n\t\t\t\t* * *");
}

// numerology.txt after her consultation, in a folder that had none.
inline std::string log(const std::string& date) {
    return crlf("\nDATE : " + date +
                "NAME : ASHA DEVI"
                "\nDOB  : 5/3/1980\n"
                "\t\t\t--------------\n");
}

// The start of Data.txt, up to the date text.
inline const std::string report_title_prefix =
    "\r\n\t" + std::string(21, ' ') + "\x0e NUMEROLOGY \x14" + std::string(10, ' ');

}  // namespace expect
