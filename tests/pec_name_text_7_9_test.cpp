// The name blocks of the Name Numbers 7, 8 and 9 against their screen layout:
// which totals each family holds, the column and first row of every block, the
// number of points, the spacing between them and the indent of continuations.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "readings/texts.h"

namespace {

using readings::Keyed;
using readings::Line;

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

constexpr int last_col = 78;
constexpr int top_edge = 1;
constexpr int bottom_edge = 22;

const std::vector<Keyed>& family_table(int family) {
    static const std::map<int, const std::vector<Keyed>*> tables = {
        {7, &readings::pec_name_f7},
        {8, &readings::pec_name_f8},
        {9, &readings::pec_name_f9},
    };
    return *tables.at(family);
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

// True when the text holds the number as a whole word, not as part of a longer one.
bool names_number(std::string_view s, int number) {
    const std::string num = std::to_string(number);
    for (std::size_t at = s.find(num); at != std::string_view::npos; at = s.find(num, at + 1)) {
        const bool digit_before = at > 0 && std::isdigit(static_cast<unsigned char>(s[at - 1]));
        const std::size_t end = at + num.size();
        const bool digit_after = end < s.size() && std::isdigit(static_cast<unsigned char>(s[end]));
        if (!digit_before && !digit_after) return true;
    }
    return false;
}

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
    for (int family = 7; family <= 9; ++family) {
        std::vector<int> want;
        for (const BlockLayout& b : expected)
            if (b.family == family) want.push_back(b.total);
        std::vector<int> got;
        for (const Keyed& k : family_table(family)) got.push_back(k.key);
        EXPECT_EQ(got, want) << "family " << family;
    }
}

TEST(PecNameText79, BlocksStartOnTheirRowAndColumnAndKeepTheSpacingRule) {
    for (const BlockLayout& b : expected) {
        SCOPED_TRACE("total " + std::to_string(b.total));
        const Keyed* block = find_block(b.family, b.total);
        ASSERT_NE(block, nullptr);
        ASSERT_FALSE(block->lines.empty());
        EXPECT_EQ(block->lines.front().row, b.first_row);

        int points = 0;
        for (std::size_t i = 0; i < block->lines.size(); ++i) {
            const Line& l = block->lines[i];
            const bool starts_point = leading_blanks(l.text) == 0;
            if (starts_point) ++points;
            EXPECT_EQ(l.col, b.col) << "row " << l.row;
            EXPECT_LE(l.col + static_cast<int>(l.text.size()) - 1, last_col) << "row " << l.row;
            EXPECT_GT(l.row, top_edge + 1) << "row " << l.row;
            EXPECT_LT(l.row, bottom_edge) << "row " << l.row;
            if (i > 0) {
                // A continuation sits on the next row; a new point leaves one empty row.
                const int gap = starts_point ? 2 : 1;
                EXPECT_EQ(l.row, block->lines[i - 1].row + gap) << "line " << i;
            }
        }
        EXPECT_EQ(points, b.points);
    }
}

TEST(PecNameText79, PointsAreNumberedAndContinuationsStandUnderTheText) {
    for (const BlockLayout& b : expected) {
        SCOPED_TRACE("total " + std::to_string(b.total));
        const Keyed* block = find_block(b.family, b.total);
        ASSERT_NE(block, nullptr);

        int number = 0;
        std::size_t width = 0;
        for (const Line& l : block->lines) {
            const std::string_view text = l.text;
            if (leading_blanks(text) == 0) {
                ++number;
                width = label_width(text, number);
                ASSERT_NE(width, 0u) << "point " << number << ": \"" << text << "\"";
                EXPECT_LT(width, text.size()) << "point " << number << " has no text";
            } else {
                ASSERT_GT(number, 0) << "block opens with a continuation: \"" << text << "\"";
                EXPECT_EQ(leading_blanks(text), width)
                    << "point " << number << " continuation: \"" << text << "\"";
                EXPECT_LT(width, text.size()) << "point " << number << " empty continuation";
            }
        }
        EXPECT_EQ(number, b.points);
    }
}

TEST(PecNameText79, FirstPointNamesTheBlocksOwnTotal) {
    // A block copied from a neighbour and not reworded would name the wrong total.
    for (const BlockLayout& b : expected) {
        const Keyed* block = find_block(b.family, b.total);
        ASSERT_NE(block, nullptr) << "total " << b.total;
        ASSERT_FALSE(block->lines.empty()) << "total " << b.total;
        EXPECT_TRUE(names_number(block->lines.front().text, b.total))
            << "total " << b.total << ": \"" << block->lines.front().text << "\"";
    }
}

TEST(PecNameText79, TextIsPrintableAsciiAndNoLineIsCopiedAcrossBlocks) {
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
