// The birth-date blocks against their screen layout: which family holds which
// day, the row of every line, the numbering and the indent of each point.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "readings/texts.h"
#include "text_checks.h"

namespace {

using readings::Keyed;
using readings::Line;
using text_checks::Point;

// Checks the stored birth-date blocks against a hand-written table, `expected`, whose entries give
// a day, its family and the rows of its points. The table is first checked on its own, then the
// keys of each family against it, and after that the lines of each block through for_each_day. The
// general rules for rows, labels and wording come from text_checks, while the column, the box
// edges and the exception for day 14 are fixed here. A block that is moved or wrapped anew needs
// the same change in the table.
struct DayLayout {
    int day;
    int family;
    // One inner list for each point, with the rows its lines stand on: day 1's {14, 15} is a
    // single point of two lines.
    std::vector<Point> points;
};

// Written from the layout table of the birth-date reading, day by day.
const std::vector<DayLayout> expected = {
    {1, 1, {{10}, {12}, {14, 15}, {17, 18}, {20}}},
    {2, 2, {{12}, {14}, {16}}},
    {3, 3, {{12}, {14}, {16}}},
    {4, 4, {{12}, {14}, {16}}},
    {5, 5, {{11, 12}, {14}, {16}}},
    {6, 6, {{10, 11}, {13}, {15}, {17}}},
    {7, 7, {{10}, {12}, {14}, {16}}},
    {8, 8, {{12}, {14}, {16}}},
    {9, 9, {{12}, {14, 16}}},
    {10, 1, {{10}, {12}, {14}, {16}}},
    {11, 2, {{10}, {12}, {14}, {16}}},
    {12, 3, {{10}, {12}, {14, 15}}},
    {13, 4, {{10}, {12}, {14}, {16}}},
    {14, 5, {{10}, {12}, {14}, {16}, {18}, {20}, {22}}},
    {15, 6, {{12}, {14}, {16}}},
    {16, 7, {{12}, {14}, {16}}},
    {17, 8, {{10}, {12, 13}, {15}, {17}}},
    {18, 9, {{12}, {14}, {16}}},
    {19, 1, {{12}, {14}}},
    {20, 2, {{10}, {12}, {14, 15}}},
    {21, 3, {{12}, {14}, {16}}},
    {22, 4, {{10}, {12}, {14}, {16}}},
    {23, 5, {{11}, {13}, {15, 16}}},
    {24, 6, {{11, 12}, {14}, {16}}},
    {25, 7, {{12}, {14}, {16}}},
    {26, 8, {{10, 11}, {13}, {15, 16}}},
    {27, 9, {{12}, {14}, {16}}},
    {28, 1, {{10}, {12, 13}, {15, 16}}},
    {29, 2, {{10}, {12}, {14, 15}}},
    {30, 3, {{10}, {12}, {14}, {16, 17}}},
    {31, 4, {{12}, {14}, {16}}},
};

constexpr int point_col = 8;
constexpr int bottom_edge = 22;

// Day 14's last point is the one line allowed over the box's bottom edge.
constexpr int edge_day = 14;

int box_top(int family) { return family == 1 ? 6 : 1; }

// Each listed day's block, found in its family.
template <class Check>
void for_each_day(Check check) {
    text_checks::for_each_listed(expected, &DayLayout::day, text_checks::date_family, "day", check);
}

TEST(PecDateText, HandTableCoversEveryDayOnceUnderItsRoot) {
    std::set<int> days;
    for (const DayLayout& d : expected) {
        EXPECT_TRUE(days.insert(d.day).second) << "day " << d.day;
        // Gives the root in the range 1 to 9: day 29 gives 28 % 9 + 1 = 2, and day 9 gives 8 % 9 +
        // 1 = 9, where a plain day % 9 would give 0.
        EXPECT_EQ(d.family, (d.day - 1) % 9 + 1) << "day " << d.day;
    }
    // 31 different days between 1 and 31 leave no room for a gap.
    EXPECT_EQ(days.size(), 31u);
    EXPECT_EQ(*days.begin(), 1);
    EXPECT_EQ(*days.rbegin(), 31);
}

TEST(PecDateText, EachFamilyHoldsExactlyItsDaysInAscendingOrder) {
    text_checks::check_family_keys(expected, &DayLayout::day, text_checks::date_family, 1, 9);
}

TEST(PecDateText, LinesStandOnTheListedRowsAtColumnEight) {
    for_each_day([](const DayLayout& d, const Keyed& block) {
        EXPECT_EQ(text_checks::rows_of(block.lines), text_checks::rows_of(d.points));
        for (const Line& l : block.lines) {
            EXPECT_EQ(l.col, point_col) << "row " << l.row;
            EXPECT_TRUE(text_checks::fits_screen(l));
            // Comparing addresses keeps the exception to the block's last line. It needs `l` to be
            // a reference into block.lines, as a copy would never match.
            const bool on_edge = d.day == edge_day && l.row == bottom_edge &&
                                 &l == &block.lines.back();
            if (!on_edge) {
                EXPECT_GT(l.row, box_top(d.family)) << "row " << l.row;
                EXPECT_LT(l.row, bottom_edge) << "row " << l.row;
            }
        }
    });
}

TEST(PecDateText, PointsAreNumberedAndContinuationsStandUnderTheText) {
    for_each_day([](const DayLayout& d, const Keyed& block) {
        text_checks::check_points(block.lines, d.points, 1, text_checks::loose_label_width);
    });
}

TEST(PecDateText, TextIsPrintableAsciiAndNoLineIsCopiedAcrossDays) {
    text_checks::check_listed_wording(expected, &DayLayout::day, text_checks::date_family, "day");
}

}  // namespace
