// The screen kit: frames, lines, the two output paths and positions off the screen.
#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "screen/kit.h"

// Draws with the screen kit on the headless screen, then reads the cells back as characters,
// attributes and whole rows. Every test starts from a freshly cleared screen, so a cell nobody
// wrote reads as a space with attribute 15. Positions count from 1, up to column 80 and row 25.
// Argument order differs between calls: frames take top, left, bottom, right, while the printing
// calls and the cell readers take the column before the row.
class KitTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Set before the clear, because clearing fills the cells with the current attribute.
        con::textattr(15);
        con::clrscr();
    }
    char ch(int c, int r) { return static_cast<char>(cell(c, r).ch); }
};

TEST_F(KitTest, DoubleFrameReachesColumnEighty) {
    dbox(1, 1, 6, 80);
    EXPECT_EQ(ch(1, 1), glyph::dtl);
    EXPECT_EQ(ch(80, 1), glyph::dtr);
    EXPECT_EQ(ch(1, 6), glyph::dbl);
    EXPECT_EQ(ch(80, 6), glyph::dbr);
    for (int c = 2; c <= 79; ++c) {
        EXPECT_EQ(ch(c, 1), glyph::dh);
        EXPECT_EQ(ch(c, 6), glyph::dh);
    }
    for (int r = 2; r <= 5; ++r) {
        EXPECT_EQ(ch(1, r), glyph::dv);
        EXPECT_EQ(ch(80, r), glyph::dv);
        EXPECT_EQ(ch(2, r), ' ');  // inside untouched, nothing spilled by the wrap
    }
    EXPECT_EQ(row(7), std::string(80, ' '));
    // The last glyph written was the corner at (80, 6): the cursor wrapped.
    EXPECT_EQ(con::screen().col(), 1);
    EXPECT_EQ(con::screen().row(), 7);
}

TEST_F(KitTest, NarrowAndFlatFramesHaveOnlyCornersWhereEdgesWouldBe) {
    dbox(3, 10, 6, 11);  // two wide: no top or bottom edge pieces
    EXPECT_EQ(text(10, 3, 2), "\xC9\xBB");
    EXPECT_EQ(text(10, 6, 2), "\xC8\xBC");
    EXPECT_EQ(text(10, 4, 2), "\xBA\xBA");
    dbox(10, 20, 11, 25);  // two high: no side pieces
    EXPECT_EQ(text(20, 10, 6), "\xC9\xCD\xCD\xCD\xCD\xBB");
    EXPECT_EQ(text(20, 11, 6), "\xC8\xCD\xCD\xCD\xCD\xBC");
    box(15, 30, 16, 31);
    EXPECT_EQ(text(30, 15, 2), "\xDA\xBF");
    EXPECT_EQ(text(30, 16, 2), "\xC0\xD9");
    // Column 32 is the first cell right of the frame, so a stray edge piece would show up here.
    EXPECT_EQ(ch(32, 15), ' ');
}

TEST_F(KitTest, SingleFrameAndLines) {
    box(2, 2, 5, 8);
    EXPECT_EQ(text(2, 2, 7), "\xDA\xC4\xC4\xC4\xC4\xC4\xBF");
    EXPECT_EQ(text(2, 3, 7), "\xB3     \xB3");
    EXPECT_EQ(text(2, 5, 7), "\xC0\xC4\xC4\xC4\xC4\xC4\xD9");
    hline(10, 5, 9);
    // Reads columns 4 to 10, one more on each side than the line, so an overshoot at either end
    // fails.
    EXPECT_EQ(text(4, 10, 7), " \xC4\xC4\xC4\xC4\xC4 ");
    vline(12, 14, 3);
    for (int r = 12; r <= 14; ++r) EXPECT_EQ(ch(3, r), glyph::v);
    jhline(20, 10, 14);
    EXPECT_EQ(text(10, 20, 5), "\xC3\xC4\xC4\xC4\xB4");
    jvline(16, 19, 40);
    EXPECT_EQ(ch(40, 16), glyph::top_t);
    EXPECT_EQ(ch(40, 17), glyph::v);
    EXPECT_EQ(ch(40, 19), glyph::bottom_t);
    pjoin(50, 22);
    EXPECT_EQ(ch(50, 22), glyph::cross);
}

TEST_F(KitTest, EachPathKeepsItsOwnAttribute) {
    con::textattr(0x0B);
    con::clrscr();
    // Changed without clearing again: printxy and the frame must still show the 0x0B of the clear,
    // and only cprintxy picks up 0x8C.
    con::textattr(0x8C);
    printxy(5, 5, "std");
    cprintxy(5, 6, "con");
    dbox(8, 1, 10, 10);
    EXPECT_EQ(attr_at(5, 5), 0x0B);
    EXPECT_EQ(attr_at(5, 6), 0x8C);
    EXPECT_EQ(attr_at(1, 8), 0x0B);
}

TEST_F(KitTest, PerCentSignIsShownItself) {
    printxy(1, 1, "100% %s %d");
    cprintxy(1, 2, "%n%%");
    EXPECT_EQ(text(1, 1, 10), "100% %s %d");
    EXPECT_EQ(text(1, 2, 4), "%n%%");
}

TEST_F(KitTest, PositionOutsideTheScreenWritesAtTheCursor) {
    con::gotoxy(7, 7);
    // Column 0 is off the screen, so row 3 is ignored too and the text lands at the cursor.
    printxy(0, 3, "ab");
    EXPECT_EQ(text(7, 7, 2), "ab");
}

TEST_F(KitTest, ProblemOnTheBottomRowLeavesColourAndCursorAsTheyWere) {
    con::textattr(0x1E);
    con::gotoxy(33, 7);
    show_problem("Cannot write Data.txt");
    EXPECT_EQ(row(25).substr(0, 22), "Cannot write Data.txt ");
    EXPECT_EQ(attr_at(1, 25), 0x0C);
    // The message is 21 characters long, so this is its last cell.
    EXPECT_EQ(attr_at(21, 25), 0x0C);
    EXPECT_EQ(con::attr(), 0x1E);
    EXPECT_EQ(con::screen().col(), 33);
    EXPECT_EQ(con::screen().row(), 7);
    // What the screen writes next goes where and how it would have gone.
    con::cput("x");
    EXPECT_EQ(ch(33, 7), 'x');
    EXPECT_EQ(attr_at(33, 7), 0x1E);
}

TEST_F(KitTest, ProblemStopsBeforeTheLastCellAndAnEmptyOneWritesNothing) {
    show_problem(std::string(79, 'p'));
    EXPECT_EQ(row(25), std::string(79, 'p') + " ");
    EXPECT_EQ(attr_at(80, 25), 15);
    // One too long is cut at a word, and says so.
    con::clrscr();
    const std::string words = "Cannot write /home/operator/customers/Data.txt: the disk is full, or the quota is spent";
    show_problem(words);
    // Keeping "quota" would need 78 characters plus three dots, 81 in all, but only 79 fit. Ending
    // at "the" gives 72 plus 3, which is 75.
    const std::string cut = "Cannot write /home/operator/customers/Data.txt: the disk is full, or the...";
    EXPECT_EQ(row(25), cut + std::string(80 - cut.size(), ' '));
    con::clrscr();
    // With no space to cut at, the word itself is split: 76 characters and three dots fill the 79
    // columns.
    show_problem(std::string(100, 'p'));
    EXPECT_EQ(row(25), std::string(76, 'p') + "... ");
    con::clrscr();
    show_problem("");
    // Still the attribute of the clear, not the 0x0C of a message.
    EXPECT_EQ(attr_at(1, 25), 15);
    EXPECT_EQ(row(25), std::string(80, ' '));
}
