// The name blocks of Name Numbers 1 to 3 against their screen layout: which
// totals each family holds, the point count, first row and column of every
// block, the spacing of points, the numbering and the indent of continuations.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "readings/texts.h"
#include "text_checks.h"

namespace {

using readings::Keyed;

struct BlockLayout {
    int total;
    int family;
    int points;
    int first_row;
    int col;
};

// Written from the layout table of the name reading, total by total.
const std::vector<BlockLayout> expected = {
    {10, 1, 6, 3, 8},   {19, 1, 5, 3, 8},   {28, 1, 5, 3, 8},   {37, 1, 7, 3, 8},
    {46, 1, 4, 3, 8},   {55, 1, 3, 3, 8},   {64, 1, 5, 3, 8},   {73, 1, 5, 3, 8},
    {82, 1, 5, 3, 8},   {91, 1, 3, 3, 8},   {100, 1, 2, 3, 8},

    {11, 2, 4, 3, 8},   {20, 2, 2, 3, 8},   {29, 2, 4, 3, 8},   {38, 2, 3, 3, 8},
    {47, 2, 4, 10, 8},  {56, 2, 3, 10, 8},  {65, 2, 3, 10, 8},  {74, 2, 3, 10, 8},
    {83, 2, 2, 10, 8},  {92, 2, 2, 10, 8},  {101, 2, 2, 10, 8},

    {3, 3, 2, 10, 8},   {12, 3, 3, 10, 8},  {21, 3, 3, 10, 8},  {30, 3, 2, 10, 8},
    {39, 3, 3, 10, 8},  {48, 3, 3, 10, 8},  {57, 3, 2, 10, 8},  {66, 3, 3, 10, 8},
    {75, 3, 4, 10, 5},  {84, 3, 3, 10, 8},  {93, 3, 3, 10, 8},  {102, 3, 2, 10, 8},
};

// The largest block has a fixed height: 7 points on 11 lines, rows 3 to 19.
constexpr int largest_total = 37;
constexpr std::size_t largest_lines = 11;
constexpr int largest_last_row = 19;

constexpr int first_inner_row = 3;  // one empty row under the top border
constexpr int last_inner_row = 21;  // the bottom border is row 22

const Keyed* find_block(int family, int total) {
    return text_checks::find_key(text_checks::name_family(family), total);
}


TEST(PecNameText13, HandTableListsEachTotalOnceUnderItsRoot) {
    std::map<int, int> seen;
    for (const BlockLayout& b : expected) {
        EXPECT_TRUE(seen.emplace(b.total, b.family).second) << "total " << b.total;
        EXPECT_EQ(b.family, (b.total - 1) % 9 + 1) << "total " << b.total;
    }
    EXPECT_EQ(seen.size(), 34u);
}

TEST(PecNameText13, EachFamilyHoldsExactlyItsTotalsInAscendingOrder) {
    text_checks::check_family_keys(expected, &BlockLayout::total, text_checks::name_family, 1, 3);
    // Totals the reading must leave empty.
    for (const auto& [family, total] : std::vector<std::pair<int, int>>{
             {1, 1}, {1, 109}, {2, 2}, {2, 110}, {3, 111}, {1, 11}, {2, 10}, {3, 4}})
        EXPECT_EQ(find_block(family, total), nullptr)
            << "family " << family << " total " << total;
}

TEST(PecNameText13, BlocksStartWhereListedAndKeepOneEmptyRowBetweenPoints) {
    text_checks::check_name_spacing(expected, first_inner_row, last_inner_row);
}

TEST(PecNameText13, LargestBlockFillsElevenLinesDownToRowNineteen) {
    const Keyed* block = find_block(1, largest_total);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->lines.size(), largest_lines);
    EXPECT_EQ(block->lines.back().row, largest_last_row);
}

TEST(PecNameText13, PointsAreNumberedAndContinuationsStandUnderTheText) {
    text_checks::check_name_points(expected);
}

TEST(PecNameText13, BlocksNameTheirOwnTotalAndNoOther) {
    text_checks::check_name_totals(expected);
}

TEST(PecNameText13, NoContinuationIsAWidow) {
    text_checks::check_name_widows(expected);
}

TEST(PecNameText13, TextIsPrintableAsciiAndNoLineIsCopiedAcrossBlocks) {
    text_checks::check_listed_wording(expected, &BlockLayout::total, text_checks::name_family,
                                      "total");
}

}  // namespace
