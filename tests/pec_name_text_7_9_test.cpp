// The name blocks of the Name Numbers 7, 8 and 9 against their screen layout:
// which totals each family holds, the column and first row of every block, the
// number of points, the spacing between them and the indent of continuations.
#include <gtest/gtest.h>

#include <map>
#include <set>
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

// Written from the layout table of the name reading, family by family.
const std::vector<BlockLayout> expected = {
    {7, 7, 2, 10, 5},   {7, 16, 2, 10, 8},  {7, 25, 3, 10, 8},  {7, 34, 2, 10, 8},
    {7, 43, 4, 10, 8},  {7, 52, 3, 10, 8},  {7, 61, 3, 10, 8},  {7, 70, 3, 10, 8},
    {7, 79, 2, 10, 8},  {7, 88, 3, 10, 8},  {7, 97, 2, 10, 8},  {7, 106, 4, 10, 8},

    {8, 8, 3, 10, 8},   {8, 17, 3, 10, 8},  {8, 26, 3, 10, 8},  {8, 35, 5, 10, 8},
    {8, 44, 4, 10, 8},  {8, 53, 4, 12, 8},  {8, 62, 5, 10, 8},  {8, 71, 3, 10, 5},
    {8, 80, 3, 10, 8},  {8, 89, 4, 10, 8},  {8, 98, 4, 12, 8},  {8, 107, 3, 10, 5},

    {9, 9, 2, 12, 8},   {9, 18, 4, 10, 8},  {9, 27, 3, 11, 8},  {9, 36, 3, 10, 8},
    {9, 45, 3, 11, 8},  {9, 54, 3, 10, 8},  {9, 63, 2, 12, 8},  {9, 72, 3, 10, 8},
    {9, 81, 2, 12, 8},  {9, 90, 2, 10, 8},  {9, 99, 3, 10, 8},
};

constexpr int top_edge = 1;
constexpr int bottom_edge = 22;

TEST(PecNameText79, HandTableListsEachTotalOnceUnderItsRoot) {
    std::map<int, std::set<int>> totals;
    for (const BlockLayout& b : expected) {
        EXPECT_TRUE(totals[b.family].insert(b.total).second) << "total " << b.total;
        EXPECT_EQ(b.family, (b.total - 1) % 9 + 1) << "total " << b.total;
    }
    // Families 7 and 8 run from the root to the root plus 99, family 9 from 9 to 99.
    EXPECT_EQ(totals[7].size(), 12u);
    EXPECT_EQ(totals[8].size(), 12u);
    EXPECT_EQ(totals[9].size(), 11u);
    EXPECT_EQ(*totals[7].rbegin(), 106);
    EXPECT_EQ(*totals[8].rbegin(), 107);
    EXPECT_EQ(*totals[9].rbegin(), 99);
}

TEST(PecNameText79, EachFamilyHoldsExactlyItsTotalsInAscendingOrder) {
    text_checks::check_family_keys(expected, &BlockLayout::total, text_checks::name_family, 7, 9);
}

TEST(PecNameText79, BlocksStartOnTheirRowAndColumnAndKeepTheSpacingRule) {
    // Text keeps one empty row under the top edge and stays above the bottom one.
    text_checks::check_name_spacing(expected, top_edge + 2, bottom_edge - 1);
}

TEST(PecNameText79, PointsAreNumberedAndContinuationsStandUnderTheText) {
    text_checks::check_name_points(expected);
}

TEST(PecNameText79, BlocksNameTheirOwnTotalAndNoOther) {
    text_checks::check_name_totals(expected);
}

TEST(PecNameText79, NoContinuationIsAWidow) {
    text_checks::check_name_widows(expected);
}

TEST(PecNameText79, TextIsPrintableAsciiAndNoLineIsCopiedAcrossBlocks) {
    text_checks::check_listed_wording(expected, &BlockLayout::total, text_checks::name_family,
                                      "total");
}

}  // namespace
