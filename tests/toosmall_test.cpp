// The message a window smaller than the screen shows: its words, its centring and
// how it is cut to a very small window.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/toosmall.h"

namespace platform {

// Checks the size test and the message for small windows against hand-worked tables. The
// comparison and the printer sit in namespace platform so that argument-dependent lookup finds
// them when EXPECT_EQ compares and prints whole vectors of lines.
bool operator==(const MessageLine& a, const MessageLine& b) {
    return a.row == b.row && a.col == b.col && a.text == b.text;
}

void PrintTo(const MessageLine& l, std::ostream* os) { *os << "{" << l.row << ", " << l.col << ", \"" << l.text << "\"}"; }

}  // namespace platform

using platform::MessageLine;

TEST(TooSmallTest, TheScreenNeedsEightyColumnsAndTwentyFiveRows) {
    EXPECT_FALSE(platform::too_small(80, 25));
    EXPECT_FALSE(platform::too_small(200, 60));
    EXPECT_TRUE(platform::too_small(79, 25));
    EXPECT_TRUE(platform::too_small(80, 24));
    EXPECT_TRUE(platform::too_small(0, 0));
}

TEST(TooSmallTest, TheMessageIsCentredAndCutToTheWindow) {
    struct Case {
        int cols, rows;
        std::vector<MessageLine> lines;
    };
    // Half the spare space, rounded down, goes before the text: 79 columns less 32 characters
    // leaves 47, so column 23. Text wider than the window starts at column 0 and loses its end;
    // one row keeps only the first line.
    const Case cases[] = {
        {79, 25, {{11, 28, "This window is 79 x 25."}, {12, 23, "Please make it at least 80 x 25."}}},
        {80, 24, {{11, 28, "This window is 80 x 24."}, {12, 24, "Please make it at least 80 x 25."}}},
        {33, 3, {{0, 5, "This window is 33 x 3."}, {1, 0, "Please make it at least 80 x 25."}}},
        {20, 10, {{4, 0, "This window is 20 x "}, {5, 0, "Please make it at le"}}},
        {30, 1, {{0, 4, "This window is 30 x 1."}}},
        {0, 0, {}},
        {10, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::too_small_message(c.cols, c.rows), c.lines) << c.cols << " x " << c.rows;
}
