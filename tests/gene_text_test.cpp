// The general-characteristics blocks against their screen layout: pages per
// Fate Number, the row and column of every line, the numbering that runs on
// across a page break and the indent of each continuation line.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "readings/texts.h"
#include "text_checks.h"

namespace {

using readings::Block;
using text_checks::Point;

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

constexpr int box_top = 1;
constexpr int box_bottom = 24;   // the page foot is written into this border
constexpr int marker_row = 23;   // "* OVER *" after the last page

// A first line opens with "N. " and then its words.
std::size_t label_width(const PageLayout&, std::string_view s, int number) {
    return text_checks::label_width(s, text_checks::number_label(number));
}

const Block& block_for(int key) { return readings::gene_text.at(static_cast<std::size_t>(key - 1)); }

TEST(GeneText, HandTableCoversEveryKeyAndNumbersRunOnAcrossPages) {
    ASSERT_EQ(expected.size(), 9u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("key " + std::to_string(expected[i].key));
        EXPECT_EQ(expected[i].key, static_cast<int>(i + 1));
        text_checks::check_run_on(expected[i].pages, 1, expected[i].points_in_all);
    }
}

TEST(GeneText, NineBlocksWithTheListedPagesRowsAndColumns) {
    ASSERT_EQ(readings::gene_text.size(), 9u);
    for (const BlockLayout& b : expected) {
        SCOPED_TRACE("key " + std::to_string(b.key));
        text_checks::check_page_rows(block_for(b.key), b.pages, b.col);
    }
}

TEST(GeneText, PointsAreNumberedAndContinuationsStandUnderTheText) {
    for (const BlockLayout& b : expected) {
        SCOPED_TRACE("key " + std::to_string(b.key));
        text_checks::check_page_points(block_for(b.key), b.pages, label_width);
    }
}

TEST(GeneText, EveryLineFitsInsideTheBoxAboveFootAndMarker) {
    for (const BlockLayout& b : expected) {
        SCOPED_TRACE("key " + std::to_string(b.key));
        text_checks::check_inside_box(block_for(b.key), box_top, box_bottom, marker_row);
    }
}

TEST(GeneText, TextIsPrintableAsciiWithoutTrailingBlanksAndNeverRepeated) {
    text_checks::check_paged_wording(readings::gene_text);
}

}  // namespace
