// Keyboard input as the entry screens read it: dates, numbers, characters and lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_fixture.h"

namespace {

// One typed line and what con::read_date must make of it: assigned is the count it returns, and d,
// m and y are the caller's variables afterwards. Range is not checked at this level, so 31-02 and
// month 13 still count as three fields. A field takes at most two digits for the day: "123-4-1990"
// gives 12, then meets "3" where the dash must be, and stops with one field.
struct DateCase {
    const char* typed;
    int assigned;
    short d, m, y;
    const char* left;  // what stays unread of the line
};

// Fields that are not reached keep the value they had (77 here).
const DateCase date_cases[] = {
    {"05-03-1980\n", 3, 5, 3, 1980, "\n"},
    {"5-3-1980\n", 3, 5, 3, 1980, "\n"},
    {"31-02-1999\n", 3, 31, 2, 1999, "\n"},
    {"32-01-1999\n", 3, 32, 1, 1999, "\n"},
    {"00-01-1999\n", 3, 0, 1, 1999, "\n"},
    {"15-13-1999\n", 3, 15, 13, 1999, "\n"},
    {"15-00-1999\n", 3, 15, 0, 1999, "\n"},
    {"15-06-1900\n", 3, 15, 6, 1900, "\n"},
    {"15-06-1901\n", 3, 15, 6, 1901, "\n"},
    {"15-06-80\n", 3, 15, 6, 80, "\n"},
    {"5/3/1980\n", 1, 5, 77, 77, "/3/1980\n"},
    {"5 - 3 - 1980\n", 1, 5, 77, 77, " - 3 - 1980\n"},
    {"5-3\n", 2, 5, 3, 77, "\n"},
    {"05-03-19801\n", 3, 5, 3, 1980, "1\n"},
    {"\n\n   05-03-1980\n", 3, 5, 3, 1980, "\n"},
    {" 7- 8-  1999\n", 3, 7, 8, 1999, "\n"},
    {"123-4-1990\n", 1, 12, 77, 77, "3-4-1990\n"},
    {"x5-3-1980\n", 0, 77, 77, 77, "x5-3-1980\n"},
    {"5-\n3-1980\n", 3, 5, 3, 1980, "\n"},  // the month is looked for on the next line
};

// The same idea for con::read_int: value is the variable after the call, still 77 when matched is
// false.
struct IntCase {
    const char* typed;
    bool matched;
    short value;
    const char* left;
};

// A lone "-" is consumed although no number follows, while "a" stays unread. Too many digits clamp
// to 32767, the largest short, and all of them are used up.
const IntCase menu_cases[] = {
    {"9\n", true, 9, "\n"},
    {"09\n", true, 9, "\n"},
    {"   9\n", true, 9, "\n"},
    {"0\n", true, 0, "\n"},
    {"10\n", true, 10, "\n"},
    {"-1\n", true, -1, "\n"},
    {"3x\n", true, 3, "x\n"},
    {"a\n", false, 77, "a\n"},
    {"\n8\n", true, 8, "\n"},
    {"\n \n 4 5\n", true, 4, " 5\n"},
    {"99999999999\n", true, 32767, "\n"},
    {"-\n", false, 77, "\n"},
};

class StdInputTest : public HeadlessTest {};

}  // namespace

TEST_F(StdInputTest, DatePatternFollowsScanf) {
    for (const DateCase& c : date_cases) {
        SCOPED_TRACE(c.typed);
        con::install(term);
        term.type(c.typed);
        short d = 77, m = 77, y = 77;
        EXPECT_EQ(con::read_date(d, m, y), c.assigned);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(y, c.y);
        // read_line returns the rest without its Enter, so "\n" is added back to compare with
        // left.
        EXPECT_EQ(con::read_line(80) + "\n", c.left);
    }
}

TEST_F(StdInputTest, DecimalNumberFollowsScanf) {
    for (const IntCase& c : menu_cases) {
        SCOPED_TRACE(c.typed);
        con::install(term);
        term.type(c.typed);
        // No case types 77, so finding it afterwards proves that a failed match wrote nothing.
        short v = 77;
        EXPECT_EQ(con::read_int(v), c.matched);
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(con::read_line(80) + "\n", c.left);
    }
}

// read_char takes one character and leaves the rest of the line for the next call. Here
// discard_input drops the "s" and its Enter, so the second Enter is what the last call reads.
TEST_F(StdInputTest, CharacterIsTheFirstOfTheLine) {
    term.type("yes\n\n");
    EXPECT_EQ(con::read_char(), 'y');
    EXPECT_EQ(con::read_char(), 'e');
    con::discard_input();
    EXPECT_EQ(con::read_char(), '\n');  // Enter alone
}

// After 3 is read, "x" and its Enter are still pending from that line. Only they may go: the "N"
// typed ahead has to answer the next question.
TEST_F(StdInputTest, DiscardDropsTheLineButNotWaitingKeys) {
    term.type("3x\nN\n");
    short v = 0;
    ASSERT_TRUE(con::read_int(v));
    con::discard_input();
    EXPECT_EQ(con::read_char(), 'N');
}

TEST_F(StdInputTest, EchoUsesTheCellsColoursAndEnterGoesToNextRow) {
    con::textattr(0x03);
    con::clrscr();
    // Set after clrscr has painted the cells 0x03, so the check below can tell the cell's own
    // colour from the current one.
    con::textattr(0x8E);
    con::gotoxy(25, 5);
    term.type("ab\n");
    EXPECT_EQ(con::read_line(49), "ab");
    EXPECT_EQ(text(25, 5, 2), "ab");
    EXPECT_EQ(attr_at(25, 5), 0x03);
    EXPECT_EQ(con::screen().col(), 1);
    EXPECT_EQ(con::screen().row(), 6);
}

// Backspace and 127 cut "abX" to "a", and Escape then empties the field, so "RAM" starts again at
// column 10 with blanks behind it.
TEST_F(StdInputTest, LineEditorHandlesBackspaceEscapeAndSpecialKeys) {
    con::gotoxy(10, 3);
    term.type("abX");
    term.press(key::backspace);
    term.press(127);
    term.press(key::up);
    term.press(key::f1 + 4);
    term.type("c\t");
    term.press(key::escape);  // wipes the line typed so far
    term.type("RAM\n");
    EXPECT_EQ(con::read_line(49), "RAM");
    EXPECT_EQ(text(10, 3, 6), "RAM   ");
}

TEST_F(StdInputTest, BackspaceAndDeleteEachEraseOneCharacter) {
    struct Case {
        const char* what;
        std::vector<int> keys;  // Enter follows
        const char* line;
        const char* shown;  // six cells from the field's start
    };
    const int bs = key::backspace, del = 127;
    // Erasing an empty line does nothing and is not owed later: in the last case two erasures
    // empty "ab", two more find nothing, and "c" is still kept.
    const Case cases[] = {
        {"backspace", {'a', 'b', 'X', bs}, "ab", "ab    "},
        {"delete", {'a', 'b', 'X', del}, "ab", "ab    "},
        {"one each", {'a', 'b', 'c', 'd', bs, del}, "ab", "ab    "},
        {"erased then typed", {'a', 'X', del, 'b', 'Y', bs, 'c'}, "abc", "abc   "},
        {"nothing to erase", {bs, del, 'a'}, "a", "a     "},
        {"more erasing than typed", {'a', 'b', bs, bs, bs, del, 'c'}, "c", "c     "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh terminal for each case, since text left on row 3 by the one before would upset
        // the blank cells compared below.
        con::install(term = platform::Headless());
        con::gotoxy(10, 3);
        for (int k : c.keys) term.press(k);
        term.press(key::enter);
        EXPECT_EQ(con::read_line(49), c.line);
        EXPECT_EQ(text(10, 3, 6), c.shown);
        EXPECT_EQ(text(1, 3, 9), std::string(9, ' '));  // nothing before the field is touched
    }
}

TEST_F(StdInputTest, ControlAndHighBytesAreKeptAndShownAsGlyphs) {
    con::gotoxy(1, 2);
    term.type("a\tb\x82\n");
    EXPECT_EQ(con::read_line(49), "a\tb\x82");
    EXPECT_EQ(text(1, 2, 4), "a\tb\x82");  // cells hold the bytes; the renderer draws their glyphs
}

// Of 60 keys 49 are kept, filling columns 25 to 73; the blank at column 74 shows that the surplus
// is not echoed either.
TEST_F(StdInputTest, LineStopsTakingKeysAtItsLength) {
    con::gotoxy(25, 5);
    term.type(std::string(60, 'A') + "\n");
    EXPECT_EQ(con::read_line(49), std::string(49, 'A'));
    EXPECT_EQ(text(25, 5, 50), std::string(49, 'A') + " ");
}

// The screen edge can end a field before its length does: columns 56 to 79 give 24 characters
// although 200 are allowed, and column 80 stays free.
TEST_F(StdInputTest, EchoNeverWrapsPastTheLastColumn) {
    con::gotoxy(56, 3);
    term.type(std::string(40, '1') + "\n");
    EXPECT_EQ(con::read_line(200), std::string(24, '1'));
    EXPECT_EQ(row(4), std::string(80, ' '));
}

// When the queued keys run out, the readers throw platform::Quit. Digits alone are not enough for
// read_int, which needs the Enter that completes the line.
TEST_F(StdInputTest, EndOfInputIsReportedNeverAwaited) {
    EXPECT_THROW(con::read_char(), platform::Quit);
    term.type("12");  // a line that never ends
    short v;
    EXPECT_THROW(con::read_int(v), platform::Quit);
    term.press(key::ctrl_d);
    EXPECT_THROW(con::read_line(49), platform::Quit);
    EXPECT_THROW(con::getkey(), platform::Quit);
}

TEST_F(StdInputTest, CtrlDInsideALineIsIgnored) {
    term.type("ab");
    term.press(key::ctrl_d);
    term.type("c\n");
    EXPECT_EQ(con::read_line(49), "abc");
}
