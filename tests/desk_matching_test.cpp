// Marriage matching and the name bench against the relations table of the
// number summary, written out here by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/matching.h"

namespace {

using desk::Standing;

// The summary's lists for each Birth Number: friendly, neutral, unfavourable.
const char* const table[9][3] = {
    {"1239", "457", "68"},  {"125", "3689", "47"}, {"1239", "8", "4567"},
    {"45678", "9", "123"},  {"14567", "389", "2"}, {"45678", "39", "12"},
    {"5674", "1289", "3"},  {"4567", "38", "129"}, {"1239", "4678", "5"},
};

// Walks all 81 pairs of Birth Number and number. The three strings of each table row share out the
// digits 1 to 9 with none missing or repeated, so each pair has exactly one right answer.
TEST(Matching, EveryNumberStandsInTheListOfTheSummaryRow) {
    for (int b = 1; b <= 9; ++b) {
        for (int n = 1; n <= 9; ++n) {
            char digit = static_cast<char>('0' + n);
            // The third string is not searched: a digit found in neither of the first two must be
            // in it. For Birth Number 5 and number 2, "14567" and "389" both lack '2', so
            // unfavourable is wanted.
            Standing want = std::string(table[b - 1][0]).find(digit) != std::string::npos   ? Standing::friendly
                            : std::string(table[b - 1][1]).find(digit) != std::string::npos ? Standing::neutral
                                                                                            : Standing::unfavourable;
            EXPECT_EQ(desk::standing(b, n), want) << "Birth Number " << b << ", number " << n;
        }
    }
    // A zero on either side belongs to no list. It has to give none, not fall through to
    // unfavourable as the expression above would.
    EXPECT_EQ(desk::standing(0, 1), Standing::none);
    EXPECT_EQ(desk::standing(5, 0), Standing::none);
}

// Turns each run of blanks and newlines into one blank, so that a sentence can be looked for
// whatever the column padding or line wrapping. A leading run vanishes because out is still empty,
// while a trailing run leaves one blank: "  a \n b " becomes "a b ". Tabs and carriage returns are
// kept as they are.
std::string squeezed(const std::string& s) {
    std::string out;
    for (char c : s) {
        bool blank = c == ' ' || c == '\n';
        if (!blank) out += c;
        else if (!out.empty() && out.back() != ' ') out += ' ';
    }
    return out;
}

// A S H A D E V I: 26, Name Number 8; 5-3-1980: Birth 5, Fate 8.
const desk::Customer asha{"ASHA DEVI", 5, 3, 1980, 8, 26, 5, 8};
// R A V I K U M A R: 10 + 15 = 25, Name Number 7; 12-8-1978: Birth 3, Fate 3 + 8 + 7 = 18, 9.
const desk::Customer ravi{"RAVI KUMAR", 12, 8, 1978, 7, 25, 3, 9};

// The heading row is checked in the raw text because its column spacing matters; the rest is
// checked in the squeezed text, where wrapping cannot split a sentence.
TEST(Matching, EachPartnersNumbersStandInTheOthersListsBothWays) {
    std::string text = desk::match_text(asha, ravi);
    std::string s = squeezed(text);
    // Side by side.
    EXPECT_NE(text.find("ASHA DEVI                   RAVI KUMAR\n"), std::string::npos) << text;
    EXPECT_NE(s.find("Date of birth 5/3/1980 12/8/1978"), std::string::npos);
    // In each row the first partner's number comes first: names 8 and 7, births 5 and 3, fates 8
    // and 9.
    EXPECT_NE(s.find("Name Number 8 7 Birth Number 5 3 Fate Number 8 9"), std::string::npos);
    // Birth Number 5's lists: 1, 4, 5, 6, 7 friendly; 3, 8, 9 neutral; 2 unfavourable.
    const char* asha_sees[] = {
        "In the lists of ASHA DEVI's Birth Number, 5: Friendly Number : 1, 4, 5, 6, 7. "
        "Nuteral Number : 3, 8, 9. Unfavourable Number : 2.",
        "Birth with Birth: RAVI KUMAR's Birth Number, 3, is a neutral number.",
        "Fate with Fate: RAVI KUMAR's Fate Number, 9, is a neutral number.",
        "Name with Name: RAVI KUMAR's Name Number, 7, is a friendly number.",
    };
    // Birth Number 3's lists: 1, 2, 3, 9 friendly; 8 neutral; 4, 5, 6, 7 unfavourable.
    const char* ravi_sees[] = {
        "In the lists of RAVI KUMAR's Birth Number, 3: Friendly Number : 1, 2, 3 ,9. "
        "Nuteral Number : 8. Unfavourable Number : 4, 5, 6, 7.",
        "Birth with Birth: ASHA DEVI's Birth Number, 5, is an unfavourable number.",
        "Fate with Fate: ASHA DEVI's Fate Number, 8, is a neutral number.",
        "Name with Name: ASHA DEVI's Name Number, 8, is a neutral number.",
    };
    // The search position carries on from part to part, so the parts must come in this order. Once
    // one is missing, at is npos and the later ones fail as well.
    std::size_t at = 0;
    for (const char* part : asha_sees) {
        at = s.find(part, at);
        EXPECT_NE(at, std::string::npos) << part;
    }
    // The position is not reset here, so the second partner's block must follow the first's.
    for (const char* part : ravi_sees) {
        at = s.find(part, at);
        EXPECT_NE(at, std::string::npos) << part;
    }
    EXPECT_NE(s.find("no verdict on a marriage and no promise"), std::string::npos);
}

// The second name is 26 + 23 = 49 letters without a blank, the full length of the name field, and
// so offers no place to break a line. The first is 46 characters in four words.
TEST(Matching, LongAndEqualNamesStayInsideThePage) {
    desk::Customer a{"BARBARA WILHELMINA CONSTANCE FEATHERSTONEHAUGH", 14, 7, 1964, 2, 155, 5, 5};
    desk::Customer b{"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVW", 1, 1, 2000, 1, 1, 1, 1};
    // The second pair sets a customer beside himself, which gives two equal names.
    for (const auto& [x, y] : {std::pair{a, b}, std::pair{a, a}}) {
        std::string text = desk::match_text(x, y);
        std::size_t start = 0, end;
        // Here end - start is the line's length without its newline. After the loop start lies
        // just past the last newline, so it equals the text's size only if the text ends with one.
        while ((end = text.find('\n', start)) != std::string::npos) {
            EXPECT_LE(end - start, 80u) << text.substr(start, end - start);
            start = end + 1;
        }
        EXPECT_EQ(start, text.size()) << "the last line ends too";
    }
    // Equal names are told apart by (1) and (2), placed before the possessive. The text is
    // squeezed first because names this long may be wrapped.
    std::string same = squeezed(desk::match_text(a, a));
    EXPECT_NE(same.find("In the lists of " + a.name + " (1)'s Birth Number"), std::string::npos);
    EXPECT_NE(same.find("In the lists of " + a.name + " (2)'s Birth Number"), std::string::npos);
}

// The first spelling typed is a neutral one and the second a refused one, so the order checked
// below has to come from the grouping, not from the input.
TEST(NameBench, FriendlySpellingsComeFirstWithTheirLetters) {
    // Birth Number 5: 1, 4, 5, 6, 7 friendly; 3, 8, 9 neutral; 2 unfavourable.
    std::vector<std::string> typed = {"asha devi", "O'NEIL", "ASHA", "Bob", "RAM", "...",
                                      std::string(50, 'A')};
    std::string text = desk::bench_text(5, 3, 1980, desk::try_spellings(5, 3, 1980, typed));
    std::string s = squeezed(text);
    EXPECT_NE(s.find("Date of birth 5/3/1980, Birth Number 5:"), std::string::npos) << text;
    // Groups run from friendly to refused, and inside a group the typed order stays: ASHA before
    // RAM. Letters are put in capitals, and sums are reduced to one digit: 26 gives 2 + 6 = 8, 11
    // gives 1 + 1 = 2. The spelling of 50 letters is one over the limit of 49.
    const char* in_order[] = {
        "Friendly spellings",
        "ASHA A 1 + S 3 + H 5 + A 1 = 10 Name Number 1, friendly for the Birth Number 5.",
        "RAM R 2 + A 1 + M 4 = 7 Name Number 7, friendly for the Birth Number 5.",
        "Neutral spellings",
        "ASHA DEVI A 1 + S 3 + H 5 + A 1 + D 4 + E 5 + V 6 + I 1 = 26 Name Number 8, neutral for the Birth Number 5.",
        "Unfavourable spellings",
        "BOB B 2 + O 7 + B 2 = 11 Name Number 2, unfavourable for the Birth Number 5.",
        "Refused spellings",
        "'O'NEIL' Refused: PLEASE GIVE ALPHABETS ONLY (character 2: ').",
        "'...' Refused: holds no letter.",
        "Refused: longer than the 49 characters of the name field.",
    };
    std::size_t at = 0;
    for (const char* part : in_order) {
        std::size_t found = s.find(part, at);
        EXPECT_NE(found, std::string::npos) << part << "\nin\n" << text;
        // The position moves only on a hit, so a missing part is reported alone and the later ones
        // are still looked for from the last good place.
        if (found != std::string::npos) at = found;
    }
    // A group without spellings gets no heading.
    EXPECT_EQ(s.find("Spellings in no list"), std::string::npos);
}

}  // namespace
