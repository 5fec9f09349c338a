// The 80 x 25 cell screen: clearing, wrapping, scrolling, 40-column mode, control bytes.
#include <gtest/gtest.h>

#include "platform/textscreen.h"

using platform::TextScreen;

TEST(TextScreen, ClearFillsBlanksInCurrentAttributeAndHomesCursor) {
    TextScreen s;
    s.set_attr(0x1E);
    s.gotoxy(10, 10);
    s.clear();
    EXPECT_EQ(s.col(), 1);
    EXPECT_EQ(s.row(), 1);
    // Rows and columns count from 1. ASSERT stops the test at the first wrong cell, so a broken
    // clear does not report up to 2000 failures.
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) ASSERT_EQ(s.cell(c, r), (platform::Cell{' ', 0x1E}));
}

TEST(TextScreen, MovesOutsideTheScreenAreIgnored) {
    TextScreen s;
    s.gotoxy(5, 7);
    // The pairs go past each edge in turn. A pair with one good half, such as column 1 with row
    // 26, must leave both halves of the cursor alone.
    for (auto [c, r] : {std::pair{0, 1}, {1, 0}, {81, 1}, {1, 26}, {-3, 4}, {0, 0}}) {
        s.gotoxy(c, r);
        EXPECT_EQ(s.col(), 5);
        EXPECT_EQ(s.row(), 7);
    }
    // The bounds are inclusive, so the far corner is still a legal place.
    s.gotoxy(80, 25);
    EXPECT_EQ(s.col(), 80);
    EXPECT_EQ(s.row(), 25);
}

TEST(TextScreen, TwoOutputPathsDifferOnlyInTheAttribute) {
    TextScreen s;
    s.set_attr(0x02);
    s.clear();
    // Changed after the clear, so the cells hold 0x02 while the current attribute is 0x8E. With
    // false the write keeps what the cell holds; with true it stamps the current one.
    s.set_attr(0x8E);
    s.write("ab", false);
    s.write("cd", true);
    EXPECT_EQ(s.cell(1, 1), (platform::Cell{'a', 0x02}));
    EXPECT_EQ(s.cell(2, 1), (platform::Cell{'b', 0x02}));
    EXPECT_EQ(s.cell(3, 1), (platform::Cell{'c', 0x8E}));
    EXPECT_EQ(s.cell(4, 1), (platform::Cell{'d', 0x8E}));
    EXPECT_EQ(s.col(), 5);
}

TEST(TextScreen, LastColumnWrapsAndLastRowScrolls) {
    TextScreen s;
    s.gotoxy(80, 3);
    // The wrap comes with the character itself and does not wait for the next one.
    s.write("X", false);
    EXPECT_EQ(s.col(), 1);
    EXPECT_EQ(s.row(), 4);

    s.gotoxy(1, 1);
    s.write("top", true);
    s.gotoxy(1, 2);
    s.write("second", true);
    s.gotoxy(80, 25);
    s.write("Z", true);  // scrolls: row 2 becomes row 1
    EXPECT_EQ(s.row(), 25);
    EXPECT_EQ(s.col(), 1);
    EXPECT_EQ(s.row_text(1).substr(0, 6), "second");
    // Z lands in row 25, and the wrap after it scrolls the screen, carrying it up to row 24.
    EXPECT_EQ(s.cell(80, 24).ch, 'Z');
    EXPECT_EQ(s.row_text(25), std::string(80, ' '));
}

TEST(TextScreen, FortyColumnModeWrapsAtFortyAndRestoresCursor) {
    TextScreen s;
    // The hidden cursor and the text give the mode change something to undo.
    s.set_cursor_visible(false);
    s.gotoxy(3, 3);
    s.write("old", true);
    s.set_mode(0);
    EXPECT_EQ(s.width(), 40);
    EXPECT_TRUE(s.cursor_visible());
    EXPECT_EQ(s.cell(3, 3).ch, ' ');
    s.gotoxy(41, 1);  // outside the 40-column screen
    EXPECT_EQ(s.col(), 1);
    s.gotoxy(40, 1);
    s.write("A", true);
    EXPECT_EQ(s.col(), 1);
    EXPECT_EQ(s.row(), 2);
    s.set_mode(2);
    EXPECT_EQ(s.width(), 80);
}

TEST(TextScreen, ControlBytesActOnlyThroughPut) {
    TextScreen s;
    s.gotoxy(5, 5);
    // With false the newline still moves the cursor, to column 1 of row 6; put_glyph below stores
    // the same byte as a cell.
    s.write("ab\ncd", false);
    EXPECT_EQ(s.cell(1, 6).ch, 'c');
    s.gotoxy(1, 10);
    s.put_glyph(0x0E, true);
    s.put_glyph(0x14, true);
    s.put_glyph('\n', true);
    EXPECT_EQ(s.row_text(10).substr(0, 3), "\x0E\x14\n");
}
