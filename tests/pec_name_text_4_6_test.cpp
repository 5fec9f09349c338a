// The name blocks of the Name Numbers 4 to 6 against their screen layout:
// which totals each family holds, the number of points, the first row and the
// column of every block, the spacing of points, numbering and indents.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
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

constexpr int last_col = 78;
// Inside the box drawn from row 1 to row 22.
constexpr int top_text_row = 3;
constexpr int bottom_text_row = 21;

const std::vector<Keyed>& family_table(int family) {
    switch (family) {
        case 4: return readings::pec_name_f4;
        case 5: return readings::pec_name_f5;
        case 6: return readings::pec_name_f6;
    }
    ADD_FAILURE() << "no family " << family << " in this file";
    static const std::vector<Keyed> none;
    return none;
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
    for (int family = 4; family <= 6; ++family) {
        std::vector<int> want;
        for (const BlockLayout& b : expected)
            if (b.family == family) want.push_back(b.total);
        std::vector<int> got;
        for (const Keyed& k : family_table(family)) got.push_back(k.key);
        EXPECT_EQ(got, want) << "family " << family;
    }
}

// One empty row between points, continuations directly below, all inside the box.
TEST(PecNameText46, BlocksStartOnTheirRowAndColumnAndKeepTheSpacing) {
    for (const BlockLayout& b : expected) {
        SCOPED_TRACE("family " + std::to_string(b.family) + " total " + std::to_string(b.total));
        const Keyed* block = find_block(b.family, b.total);
        ASSERT_NE(block, nullptr);
        ASSERT_FALSE(block->lines.empty());
        EXPECT_EQ(block->lines.front().row, b.first_row);

        int points = 0;
        for (std::size_t i = 0; i < block->lines.size(); ++i) {
            const Line& l = block->lines[i];
            const bool starts_point = leading_blanks(l.text) == 0;
            if (starts_point) ++points;
            if (i > 0) {
                const int step = starts_point ? 2 : 1;
                EXPECT_EQ(l.row, block->lines[i - 1].row + step) << "line " << i;
            }
            EXPECT_EQ(l.col, b.col) << "row " << l.row;
            EXPECT_LE(l.col + static_cast<int>(l.text.size()) - 1, last_col) << "row " << l.row;
            EXPECT_GE(l.row, top_text_row) << "line " << i;
            EXPECT_LE(l.row, bottom_text_row) << "line " << i;
        }
        EXPECT_EQ(points, b.points);
    }
}

TEST(PecNameText46, PointsAreNumberedAndContinuationsStandUnderTheText) {
    for (const BlockLayout& b : expected) {
        SCOPED_TRACE("family " + std::to_string(b.family) + " total " + std::to_string(b.total));
        const Keyed* block = find_block(b.family, b.total);
        ASSERT_NE(block, nullptr);

        int number = 0;
        std::size_t width = 0;
        for (const Line& l : block->lines) {
            if (leading_blanks(l.text) == 0) {
                ++number;
                width = label_width(l.text, number);
                ASSERT_NE(width, 0u) << "point " << number << ": \"" << l.text << "\"";
                EXPECT_LT(width, l.text.size()) << "point " << number << " has no text";
                EXPECT_NE(l.text[width], ' ') << "point " << number;
            } else {
                ASSERT_GT(number, 0) << "block opens with a continuation: \"" << l.text << "\"";
                EXPECT_EQ(leading_blanks(l.text), width)
                    << "point " << number << " continuation: \"" << l.text << "\"";
                EXPECT_LT(width, l.text.size()) << "point " << number << " empty continuation";
            }
        }
        EXPECT_EQ(number, b.points);
    }
}

// A point that names a total must name the total of its own block.
TEST(PecNameText46, NamedTotalsMatchTheirBlock) {
    const std::string_view phrase = "adds up to ";
    for (const BlockLayout& b : expected) {
        const Keyed* block = find_block(b.family, b.total);
        ASSERT_NE(block, nullptr) << "total " << b.total;
        for (const Line& l : block->lines) {
            const std::size_t at = l.text.find(phrase);
            if (at == std::string_view::npos) continue;
            std::string digits;
            for (std::size_t i = at + phrase.size();
                 i < l.text.size() && std::isdigit(static_cast<unsigned char>(l.text[i])); ++i)
                digits += l.text[i];
            EXPECT_EQ(digits, std::to_string(b.total))
                << "total " << b.total << " row " << l.row << ": \"" << l.text << "\"";
        }
    }
}

TEST(PecNameText46, TextIsPrintableAsciiAndNoLineIsCopiedAcrossBlocks) {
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
