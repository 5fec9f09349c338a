// The name blocks of the Name Numbers 4 to 6 against their screen layout:
// which totals each family holds, the number of points, the first row and the
// column of every block, the spacing of points, numbering and indents.
#include <gtest/gtest.h>

#include <vector>

#include "readings/texts.h"
#include "text_checks.h"

namespace {

struct BlockLayout {
    int family;
    int total;
    int points;
    int first_row;
    int col;
};

// Written from the layout table of the name reading, total by total.
const std::vector<BlockLayout> expected = {
    {4, 4, 3, 10, 8},   {4, 13, 4, 10, 8},  {4, 22, 4, 10, 8},  {4, 31, 4, 10, 8},
    {4, 40, 3, 10, 8},  {4, 49, 3, 10, 8},  {4, 58, 4, 10, 8},  {4, 67, 4, 10, 8},
    {4, 76, 3, 10, 8},  {4, 85, 4, 10, 8},  {4, 94, 4, 12, 8},  {4, 103, 3, 10, 8},

    {5, 5, 4, 10, 8},   {5, 14, 4, 10, 8},  {5, 23, 3, 10, 8},  {5, 32, 4, 10, 8},
    {5, 41, 3, 10, 8},  {5, 50, 3, 10, 8},  {5, 59, 3, 10, 8},  {5, 68, 3, 10, 8},
    {5, 77, 3, 10, 8},  {5, 86, 3, 10, 8},  {5, 95, 2, 10, 8},  {5, 104, 2, 10, 8},

    {6, 6, 2, 10, 8},   {6, 15, 4, 10, 8},  {6, 24, 2, 10, 8},  {6, 33, 2, 10, 8},
    {6, 42, 3, 10, 8},  {6, 51, 3, 10, 8},  {6, 60, 3, 10, 8},  {6, 69, 4, 10, 8},
    {6, 78, 3, 10, 8},  {6, 87, 2, 10, 8},  {6, 96, 3, 10, 8},  {6, 105, 3, 10, 8},
};

// Inside the box drawn from row 1 to row 22.
constexpr int top_text_row = 3;
constexpr int bottom_text_row = 21;


TEST(PecNameText46, HandTableRunsFromEachRootToRootPlus99) {
    for (int family = 4; family <= 6; ++family) {
        std::vector<int> want;
        for (int t = family; t <= family + 99; t += 9) want.push_back(t);
        std::vector<int> listed;
        for (const BlockLayout& b : expected)
            if (b.family == family) listed.push_back(b.total);
        EXPECT_EQ(listed, want) << "family " << family;
    }
}

TEST(PecNameText46, EachFamilyHoldsExactlyItsTotalsInAscendingOrder) {
    text_checks::check_family_keys(expected, &BlockLayout::total, text_checks::name_family, 4, 6);
}

TEST(PecNameText46, BlocksStartOnTheirRowAndColumnAndKeepTheSpacing) {
    text_checks::check_name_spacing(expected, top_text_row, bottom_text_row);
}

TEST(PecNameText46, PointsAreNumberedAndContinuationsStandUnderTheText) {
    text_checks::check_name_points(expected);
}

TEST(PecNameText46, BlocksNameTheirOwnTotalAndNoOther) {
    text_checks::check_name_totals(expected);
}

TEST(PecNameText46, NoContinuationIsAWidow) {
    text_checks::check_name_widows(expected);
}

TEST(PecNameText46, TextIsPrintableAsciiAndNoLineIsCopiedAcrossBlocks) {
    text_checks::check_listed_wording(expected, &BlockLayout::total, text_checks::name_family,
                                      "total");
}

}  // namespace
