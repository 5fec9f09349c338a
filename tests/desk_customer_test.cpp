// The desk takes a customer as the consultation does: every name and date it
// accepts, name entry and birth-date entry accept with the same numbers, and
// every one it refuses, they refuse.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "desk/customer.h"
#include "numbers_fixture.h"

namespace {

// One name line, the answer the desk must give for it, and whether name entry can be given the
// same line. The total is the sum of the letter values and the number its digits added down to
// one: ASHA DEVI makes 26, and 2 + 6 = 8. Refused rows hold 0 for both, and these zeros are not
// compared.
struct NameCase {
    const char* what;
    std::string name;
    const char* refusal;  // null when accepted
    int total, number;
    bool typed = true;  // the keyboard can type it as it stands
};

const char* const alphabets = "PLEASE GIVE ALPHABETS ONLY";

}  // namespace

TEST_F(NumbersTest, DeskTakesNamesAsNameEntryTakesThem) {
    // The 49 letters are 49 times Z at 7, so 343, then 3 + 4 + 3 = 10 and 1 + 0 = 1. The zero-byte
    // row gives its length, 4, because a string built from the bare literal would end at AB.
    const NameCase cases[] = {
        {"plain", "ASHA DEVI", nullptr, 26, 8},
        {"lower case", "asha devi", nullptr, 26, 8},
        {"separators", "Mary-Ann O.Brien_X", nullptr, 46, 1},
        {"leading blanks kept", "  sita", nullptr, 9, 9},
        {"49 letters", std::string(49, 'Z'), nullptr, 343, 1},
        {"apostrophe", "O'NEIL", alphabets, 0, 0},
        {"digit", "RAM2", alphabets, 0, 0},
        {"tab", "A\tB", alphabets, 0, 0},
        {"8-bit byte", "\x82MILE", alphabets, 0, 0},
        {"UTF-8 letter", "Jos\xc3\xa9", alphabets, 0, 0, false},
        {"zero byte", std::string("AB\0C", 4), alphabets, 0, 0, false},
        {"only separators", "...", "holds no letter", 0, 0},
        {"empty", "", "holds no letter", 0, 0},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        desk::Customer k;
        std::string refusal;
        // The date is one the desk accepts, so a refusal here can only come from the name, and
        // check_name has to give the same verdict in the same words.
        bool taken = desk::make_customer(c.name, "05-03-1980", k, refusal);
        std::string name_refusal;
        EXPECT_EQ(desk::check_name(c.name, name_refusal), taken);
        EXPECT_EQ(name_refusal, refusal);
        if (c.refusal) {
            EXPECT_FALSE(taken);
            EXPECT_EQ(refusal, c.refusal);
        } else {
            ASSERT_TRUE(taken) << refusal;
            EXPECT_EQ(k.name_total, c.total);
            EXPECT_EQ(k.name_number, c.number);
        }

        // Name entry, given the same line: taken as it is, or refused in the same way.
        if (!c.typed) continue;
        // A new terminal for each row, so that no key left from the row before can answer for this
        // one.
        con::install(term = platform::Headless());
        watch(20, 12, " PLEASE GIVE ALPHABETS ONLY ", 0x8C);
        // This compares pointers, not text: a row counts as refused for a letter only if it uses
        // the alphabets constant itself.
        const bool by_letter = c.refusal == alphabets;
        // The keys that follow depend on the outcome. Too many leave keys behind and too few end
        // in Quit, so both show up as failures.
        term.type(c.name + (by_letter ? "\n " : "\nN\n"));
        if (!taken) term.type("ZED\nN\n");
        try {
            name();
        } catch (const platform::Quit&) {
            ADD_FAILURE() << "name entry wanted more keys";
        }
        finish_report();
        EXPECT_TRUE(term.keys.empty());
        EXPECT_EQ(seen, by_letter ? 1 : 0);
        EXPECT_EQ(custname, taken ? k.name : std::string("ZED"));
        // After a refusal the name that counts is ZED: 7 + 5 + 4 = 16, and 1 + 6 = 7.
        EXPECT_EQ(nn2, taken ? k.name_total : 16);
        EXPECT_EQ(nn1, taken ? k.name_number : 7);
    }
}

// One letter more than the longest name accepted above, so the two tests together pin the limit at
// 49.
TEST(DeskCustomer, NameLongerThanTheFieldIsRefused) {
    std::string refusal;
    EXPECT_FALSE(desk::check_name(std::string(50, 'A'), refusal));
    EXPECT_EQ(refusal, "longer than the 49 characters of the name field");
}

namespace {

// Refused rows stop after the valid flag, and the language sets the numbers they leave out to
// zero.
struct DateCase {
    const char* what;
    const char* date;
    bool valid;
    int day, month, year, birth, fate;
};

}  // namespace

TEST_F(NumbersTest, DeskTakesDatesAsBirthDateEntryTakesThem) {
    // The Birth Number is the day brought down to one digit, and the Fate Number adds month and
    // year to it. For 31-02-1999 that is 3 + 1 = 4, then 4 + 2 + 1 = 7, as 1999 gives 28, 10 and
    // 1.
    const DateCase cases[] = {
        {"leading zeros", "05-03-1980", true, 5, 3, 1980, 5, 8},
        {"no zeros", "5-3-1980", true, 5, 3, 1980, 5, 8},
        {"leading blanks", "  5-3-1980", true, 5, 3, 1980, 5, 8},
        {"no month length check", "31-02-1999", true, 31, 2, 1999, 4, 7},
        {"year 1901", "15-06-1901", true, 15, 6, 1901, 6, 5},
        {"fifth year digit left over", "05-03-19801", true, 5, 3, 1980, 5, 8},
        {"day 32", "32-01-1999", false},
        {"day 0", "00-01-1999", false},
        {"month 13", "15-13-1999", false},
        {"month 0", "15-00-1999", false},
        {"year 1900", "15-06-1900", false},
        {"two-digit year", "15-06-80", false},
        {"slashes", "5/3/1980", false},
        {"blanks before hyphens", "5 - 3 - 1980", false},
        {"no year", "5-3", false},
        {"empty", "", false},
        {"negative day", "-5-3-1980", false},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.what);
        desk::Customer k;
        std::string refusal;
        bool taken = desk::make_customer("RAM", c.date, k, refusal);
        EXPECT_EQ(taken, c.valid) << refusal;
        if (c.valid) {
            EXPECT_EQ(k.day, c.day);
            EXPECT_EQ(k.month, c.month);
            EXPECT_EQ(k.year, c.year);
            EXPECT_EQ(k.birth_number, c.birth);
            EXPECT_EQ(k.fate_number, c.fate);
        } else {
            EXPECT_EQ(refusal, "INVALID DATE; Date format is --> DD-MM-YYYY");
        }

        // Birth-date entry, given the same line, and after a refusal a date it takes.
        if (!*c.date) continue;  // the screen waits for more on an empty line
        con::install(term = platform::Headless());
        watch(30, 15, "INVALID DATE", 0x8C);
        term.type(std::string(c.date) + (taken ? "\nN\n " : "\n 01-01-2000\nN\n "));
        // Only the date is typed here, so the test sets what name entry would have left: RAM is 2
        // + 1 + 4 = 7.
        std::strcpy(custname, "RAM");
        nn1 = 7;
        try {
            number();
        } catch (const platform::Quit&) {
            ADD_FAILURE() << "birth-date entry wanted more keys";
        }
        EXPECT_TRUE(term.keys.empty());
        EXPECT_EQ(seen, taken ? 0 : 1);
        // After a refusal the numbers are those of 01-01-2000: day 1, Birth Number 1 and Fate
        // Number 1 + 1 + 2 = 4.
        EXPECT_EQ(dd3, taken ? k.day : 1);
        EXPECT_EQ(dd2, taken ? k.birth_number : 1);
        EXPECT_EQ(dd1, taken ? k.fate_number : 4);
    }
}
