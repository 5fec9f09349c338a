// The general-characteristics blocks against their screen layout: pages per
// Fate Number, the row and column of every line, the numbering that runs on
// across a page break and the indent of each continuation line.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "readings/texts.h"

namespace {

using readings::Block;
using readings::Line;
using readings::Page;

// One point: the row of its first line, then the rows of its continuations.
using Point = std::vector<int>;

struct PageLayout {
    int first_number;
    std::vector<Point> points;
};

struct BlockLayout {
    int key;
    int col;
    int points_in_all;
    std::vector<PageLayout> pages;
};

// Written from the layout table of the general reading, Fate Number by number.
const std::vector<BlockLayout> expected = {
    {1, 10, 13, {
        {1, {{3}, {5}, {7}, {9, 10}, {12}, {14, 15}, {17, 18}}},
        {8, {{3}, {5, 6, 7}, {9, 10}, {12}, {14, 15}, {17, 18, 19}}},
    }},
    {2, 10, 10, {
        {1, {{3}, {5}, {7, 8, 9}, {11, 12}, {14, 15}, {17, 18}, {20}}},
        {8, {{3, 4}, {6, 7}, {9}}},
    }},
    {3, 10, 8, {{1, {{3}, {5}, {7}, {9, 10}, {12}, {14}, {16}, {18}}}}},
    {4, 10, 8, {{1, {{3}, {5, 6}, {8}, {10}, {12}, {14}, {16}, {18}}}}},
    {5, 8, 8, {{1, {{3}, {5}, {7}, {9}, {11}, {13}, {15}, {17}}}}},
    {6, 10, 6, {{1, {{3}, {5}, {7}, {9}, {11}, {13}}}}},
    {7, 10, 10, {{1, {{3}, {5}, {7}, {9}, {11}, {13, 14}, {16}, {18}, {20}, {22}}}}},
    {8, 10, 9, {{1, {{3}, {5, 6}, {8}, {10}, {12}, {14}, {16}, {18}, {20}}}}},
    {9, 10, 7, {{1, {{3}, {5}, {7}, {9}, {11}, {13}, {15}}}}},
};

constexpr int last_col = 78;
constexpr int box_top = 1;
constexpr int box_bottom = 24;   // the page foot is written into this border
constexpr int marker_row = 23;   // "* OVER *" after the last page

std::size_t leading_blanks(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && s[n] == ' ') ++n;
    return n;
}

// Width of the label "N. " at the start of a first line, or 0 when the line
// does not start with exactly that label followed by text.
std::size_t label_width(std::string_view s, int number) {
    const std::string label = std::to_string(number) + ". ";
    if (s.substr(0, label.size()) != label) return 0;
    if (s.size() == label.size() || s[label.size()] == ' ') return 0;
    return label.size();
}

const Block& block_for(int key) { return readings::gene_text.at(static_cast<std::size_t>(key - 1)); }

TEST(GeneText, HandTableCoversEveryKeyAndNumbersRunOnAcrossPages) {
    ASSERT_EQ(expected.size(), 9u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const BlockLayout& b = expected[i];
        SCOPED_TRACE("key " + std::to_string(b.key));
        EXPECT_EQ(b.key, static_cast<int>(i + 1));
        int next = 1;
        for (const PageLayout& p : b.pages) {
            EXPECT_EQ(p.first_number, next);
            next += static_cast<int>(p.points.size());
        }
        EXPECT_EQ(next - 1, b.points_in_all);
    }
}

TEST(GeneText, NineBlocksWithTheListedPagesRowsAndColumns) {
    ASSERT_EQ(readings::gene_text.size(), 9u);
    for (const BlockLayout& b : expected) {
        SCOPED_TRACE("key " + std::to_string(b.key));
        const Block& block = block_for(b.key);
        ASSERT_EQ(block.pages.size(), b.pages.size());
        for (std::size_t pg = 0; pg < b.pages.size(); ++pg) {
            SCOPED_TRACE("page " + std::to_string(pg + 1));
            std::vector<int> want_rows;
            for (const Point& p : b.pages[pg].points)
                want_rows.insert(want_rows.end(), p.begin(), p.end());
            std::vector<int> got_rows;
            for (const Line& l : block.pages[pg]) got_rows.push_back(l.row);
            EXPECT_EQ(got_rows, want_rows);
            for (const Line& l : block.pages[pg]) EXPECT_EQ(l.col, b.col) << "row " << l.row;
        }
    }
}

// Labels and indents of one page; a broken point stops only this page's check.
void check_points(const Page& page, const PageLayout& want) {
    std::size_t at = 0;
    for (std::size_t p = 0; p < want.points.size(); ++p) {
        const int number = want.first_number + static_cast<int>(p);
        ASSERT_LT(at, page.size()) << "point " << number << " missing";
        const std::string_view first = page[at++].text;
        const std::size_t width = label_width(first, number);
        ASSERT_NE(width, 0u) << "point " << number << ": \"" << first << "\"";

        for (std::size_t c = 1; c < want.points[p].size(); ++c) {
            ASSERT_LT(at, page.size()) << "point " << number << " continuation missing";
            const std::string_view cont = page[at++].text;
            EXPECT_EQ(leading_blanks(cont), width)
                << "point " << number << " continuation: \"" << cont << "\"";
            EXPECT_LT(width, cont.size()) << "point " << number << " empty continuation";
        }
    }
    EXPECT_EQ(at, page.size()) << "lines beyond the listed points";
}

TEST(GeneText, PointsAreNumberedAndContinuationsStandUnderTheText) {
    for (const BlockLayout& b : expected) {
        const Block& block = block_for(b.key);
        if (block.pages.size() != b.pages.size()) {
            ADD_FAILURE() << "key " << b.key << ": " << block.pages.size() << " pages";
            continue;
        }
        for (std::size_t pg = 0; pg < b.pages.size(); ++pg) {
            SCOPED_TRACE("key " + std::to_string(b.key) + " page " + std::to_string(pg + 1));
            check_points(block.pages[pg], b.pages[pg]);
        }
    }
}

TEST(GeneText, EveryLineFitsInsideTheBoxAboveFootAndMarker) {
    for (const BlockLayout& b : expected) {
        const Block& block = block_for(b.key);
        for (std::size_t pg = 0; pg < block.pages.size(); ++pg) {
            const bool last_page = pg + 1 == block.pages.size();
            const int below = last_page ? marker_row : box_bottom;
            for (const Line& l : block.pages[pg]) {
                SCOPED_TRACE("key " + std::to_string(b.key) + " page " + std::to_string(pg + 1) +
                             " row " + std::to_string(l.row));
                EXPECT_LE(l.col + static_cast<int>(l.text.size()) - 1, last_col);
                EXPECT_GT(l.row, box_top);
                EXPECT_LT(l.row, below);
            }
        }
    }
}

TEST(GeneText, TextIsPrintableAsciiWithoutTrailingBlanksAndNeverRepeated) {
    std::map<std::string, int> seen;  // wording without its label, to the key that has it
    for (int key = 1; key <= 9; ++key) {
        for (const Page& page : block_for(key).pages) {
            for (const Line& l : page) {
                SCOPED_TRACE("key " + std::to_string(key) + " row " + std::to_string(l.row));
                for (char ch : l.text) EXPECT_TRUE(ch >= 32 && ch <= 126) << "byte " << int(ch);
                ASSERT_FALSE(l.text.empty());
                EXPECT_NE(l.text.back(), ' ');

                std::string_view body = l.text;
                const std::size_t dot = body.find(". ");
                if (dot != std::string_view::npos && dot <= 2 && leading_blanks(body) == 0)
                    body.remove_prefix(dot + 1);
                body.remove_prefix(leading_blanks(body));
                const auto [it, fresh] = seen.emplace(std::string(body), key);
                EXPECT_TRUE(fresh) << "repeats key " << it->second << ": \"" << body << "\"";
            }
        }
    }
}

}  // namespace
