// The name blocks of Name Numbers 1 to 3 against their screen layout: which
// totals each family holds, the point count, first row and column of every
// block, the spacing of points, the numbering and the indent of continuations.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "readings/texts.h"

namespace {

using readings::Keyed;
using readings::Line;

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

constexpr int last_col = 78;
constexpr int first_inner_row = 3;  // one empty row under the top border
constexpr int last_inner_row = 21;  // the bottom border is row 22

const std::vector<Keyed>& family_table(int family) {
    static const std::vector<const std::vector<Keyed>*> tables = {
        &readings::pec_name_f1, &readings::pec_name_f2, &readings::pec_name_f3,
    };
    return *tables.at(family - 1);
}

const Keyed* find_block(int family, int total) {
    for (const Keyed& k : family_table(family))
        if (k.key == total) return &k;
    return nullptr;
}

std::size_t leading_blanks(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && s[n] == ' ') ++n;
    return n;
}

// Width of the label "N. " or "N.  " at the start of a point's first line, or 0
// when the line does not start with the expected number.
std::size_t label_width(std::string_view s, int number) {
    const std::string num = std::to_string(number) + ".";
    if (s.substr(0, num.size()) != num) return 0;
    const std::size_t blanks = leading_blanks(s.substr(num.size()));
    if (blanks < 1 || blanks > 2) return 0;
    return num.size() + blanks;
}

// A block's lines grouped by point: a line that starts with a blank continues
// the point above it.
std::vector<std::vector<const Line*>> split_points(const Keyed& block) {
    std::vector<std::vector<const Line*>> points;
    for (const Line& l : block.lines) {
        if (points.empty() || leading_blanks(l.text) == 0) points.emplace_back();
        points.back().push_back(&l);
    }
    return points;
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
    for (int family = 1; family <= 3; ++family) {
        std::vector<int> want;
        for (const BlockLayout& b : expected)
            if (b.family == family) want.push_back(b.total);
        std::vector<int> got;
        for (const Keyed& k : family_table(family)) got.push_back(k.key);
        EXPECT_EQ(got, want) << "family " << family;
    }
    // Totals the reading must leave empty.
    for (const auto& [family, total] : std::vector<std::pair<int, int>>{
             {1, 1}, {1, 109}, {2, 2}, {2, 110}, {3, 111}, {1, 11}, {2, 10}, {3, 4}})
        EXPECT_EQ(find_block(family, total), nullptr)
            << "family " << family << " total " << total;
}

TEST(PecNameText13, BlocksStartWhereListedAndKeepOneEmptyRowBetweenPoints) {
    for (const BlockLayout& b : expected) {
        SCOPED_TRACE("total " + std::to_string(b.total));
        const Keyed* block = find_block(b.family, b.total);
        ASSERT_NE(block, nullptr);
        ASSERT_FALSE(block->lines.empty());

        const auto points = split_points(*block);
        EXPECT_EQ(static_cast<int>(points.size()), b.points);
        EXPECT_EQ(block->lines.front().row, b.first_row);

        int expect_row = b.first_row;
        for (std::size_t p = 0; p < points.size(); ++p) {
            for (const Line* l : points[p]) {
                EXPECT_EQ(l->row, expect_row) << "point " << p + 1 << ": \"" << l->text << "\"";
                expect_row = l->row + 1;
            }
            expect_row += 1;  // the empty row before the next point
        }

        for (const Line& l : block->lines) {
            EXPECT_EQ(l.col, b.col) << "row " << l.row;
            EXPECT_GE(l.row, first_inner_row) << "row " << l.row;
            EXPECT_LE(l.row, last_inner_row) << "row " << l.row;
            EXPECT_LE(l.col + static_cast<int>(l.text.size()) - 1, last_col)
                << "row " << l.row << ": \"" << l.text << "\"";
        }
    }
}

TEST(PecNameText13, LargestBlockFillsElevenLinesDownToRowNineteen) {
    const Keyed* block = find_block(1, largest_total);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->lines.size(), largest_lines);
    EXPECT_EQ(block->lines.back().row, largest_last_row);
}

TEST(PecNameText13, PointsAreNumberedAndContinuationsStandUnderTheText) {
    for (const BlockLayout& b : expected) {
        SCOPED_TRACE("total " + std::to_string(b.total));
        const Keyed* block = find_block(b.family, b.total);
        ASSERT_NE(block, nullptr);

        const auto points = split_points(*block);
        for (std::size_t p = 0; p < points.size(); ++p) {
            const int number = static_cast<int>(p + 1);
            const std::string_view first = points[p].front()->text;
            const std::size_t width = label_width(first, number);
            ASSERT_NE(width, 0u) << "point " << number << ": \"" << first << "\"";
            EXPECT_LT(width, first.size()) << "point " << number << " has no text";
            EXPECT_NE(first.back(), ' ') << "point " << number << ": trailing blank";

            for (std::size_t c = 1; c < points[p].size(); ++c) {
                const std::string_view cont = points[p][c]->text;
                EXPECT_EQ(leading_blanks(cont), width)
                    << "point " << number << " continuation: \"" << cont << "\"";
                EXPECT_LT(width, cont.size()) << "point " << number << " empty continuation";
                EXPECT_NE(cont.back(), ' ') << "point " << number << ": trailing blank";
            }
        }
    }
}

TEST(PecNameText13, TextIsPrintableAsciiAndNoLineIsCopiedAcrossBlocks) {
    std::map<std::string, int> seen;  // wording without its label, to the total that has it
    for (const BlockLayout& b : expected) {
        const Keyed* block = find_block(b.family, b.total);
        ASSERT_NE(block, nullptr) << "total " << b.total;
        for (const Line& l : block->lines) {
            for (char ch : l.text)
                EXPECT_TRUE(ch >= 32 && ch <= 126)
                    << "total " << b.total << " row " << l.row << " byte " << int(ch);
            std::string_view body = l.text;
            const std::size_t dot = body.find(". ");
            if (dot != std::string_view::npos && dot <= 2 && leading_blanks(body) == 0)
                body.remove_prefix(dot + 1);
            body.remove_prefix(leading_blanks(body));
            const auto [it, fresh] = seen.emplace(std::string(body), b.total);
            EXPECT_TRUE(fresh) << "total " << b.total << " repeats total " << it->second
                               << ": \"" << body << "\"";
        }
    }
}

}  // namespace
