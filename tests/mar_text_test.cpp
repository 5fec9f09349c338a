// The marriage blocks against their screen layout: one page per Name Number,
// the row of every line, the numbering, the label width and the indents.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "readings/texts.h"
#include "text_checks.h"

namespace {

using readings::Line;
using readings::Page;
using text_checks::Point;

struct KeyLayout {
    int key;
    std::size_t blanks;  // blanks after the full stop of each label
    std::vector<Point> points;
};

// Written from the marriage layout table, Name Number by Name Number.
const std::vector<KeyLayout> expected = {
    {1, 1, {{3}, {5}, {7}, {9}, {11, 13}, {15}}},
    {2, 2, {{3}, {5}, {7}, {9}, {11}, {13}, {15}}},
    {3, 1, {{5}, {8}, {11}}},
    {4, 1, {{3, 4}, {7, 8}, {11, 12}, {15, 16}}},
    {5, 1, {{4}, {7}, {10, 11}, {14}}},
    {6, 1, {{4}, {7}, {10}}},
    {7, 1, {{4}, {7}, {10}, {13}}},
    {8, 1, {{4}, {7}, {10}, {13}}},
    {9, 1, {{4}, {7}, {10}}},
};

constexpr int point_col = 10;
constexpr int box_top = 1;
constexpr int marker_row = 19;  // "OVER" stands here, so text ends above it

const Page& only_page(int key) {
    return readings::mar_text.at(static_cast<std::size_t>(key - 1)).pages.at(0);
}

TEST(MarText, NineBlocksOfOnePageEach) {
    ASSERT_EQ(readings::mar_text.size(), 9u);
    for (std::size_t i = 0; i < readings::mar_text.size(); ++i)
        EXPECT_EQ(readings::mar_text[i].pages.size(), 1u) << "key " << i + 1;
}

TEST(MarText, LinesStandOnTheListedRowsAtColumnTen) {
    ASSERT_EQ(readings::mar_text.size(), expected.size());
    for (const KeyLayout& k : expected) {
        SCOPED_TRACE("key " + std::to_string(k.key));
        const Page& page = only_page(k.key);

        EXPECT_EQ(text_checks::rows_of(page), text_checks::rows_of(k.points));

        for (const Line& l : page) {
            EXPECT_EQ(l.col, point_col) << "row " << l.row;
            EXPECT_TRUE(text_checks::fits_screen(l));
            EXPECT_GT(l.row, box_top) << "row " << l.row;
            EXPECT_LT(l.row, marker_row) << "row " << l.row;
        }
    }
}

TEST(MarText, PointsAreNumberedAndContinuationsStandUnderTheText) {
    for (const KeyLayout& k : expected) {
        SCOPED_TRACE("key " + std::to_string(k.key));
        // Every label of a key keeps the same gap, and words follow it at once.
        const auto label = [&](std::string_view s, int number) {
            return text_checks::label_width(s, text_checks::number_label(number, k.blanks));
        };
        text_checks::check_points(only_page(k.key), k.points, 1, label);
    }
}

TEST(MarText, TextIsPrintableAsciiAndNoLineIsCopiedAcrossKeys) {
    text_checks::check_paged_wording(readings::mar_text);
}

}  // namespace
