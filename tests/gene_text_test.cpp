// The general-characteristics blocks against their screen layout: pages per
// Fate Number, the row and column of every line, the numbering that runs on
// across a page break and the indent of each continuation line.
#include <gtest/gtest.h>

#include <algorithm>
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

// The days of the week tradition gives each number, the chief day first.
const std::vector<std::vector<std::string>> weekdays = {
    {"Sunday", "Monday"},
    {"Monday", "Sunday", "Friday"},
    {"Thursday", "Tuesday", "Friday"},
    {"Saturday", "Sunday", "Monday"},
    {"Wednesday", "Friday"},
    {"Friday", "Tuesday", "Thursday"},
    {"Monday", "Sunday"},
    {"Saturday", "Sunday", "Monday"},
    {"Tuesday", "Thursday", "Friday"},
};

// The weekdays a text names, each once, in the order they first appear.
std::vector<std::string> days_in(const std::string& text) {
    static const std::vector<std::string> names = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                                   "Friday", "Saturday", "Sunday"};
    std::vector<std::pair<std::size_t, std::string>> found;
    for (const std::string& d : names)
        if (const std::size_t at = text.find(d); at != std::string::npos) found.emplace_back(at, d);
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (const auto& f : found) out.push_back(f.second);
    return out;
}

std::string all_text(const std::vector<readings::Page>& pages) {
    std::string text;
    for (const readings::Page& page : pages)
        for (const readings::Line& l : page) text += std::string(l.text) + " ";
    return text;
}

// The general block names exactly its number's days, the chief one first; the
// other readings chosen by the Fate Number name none that is not among them.
TEST(GeneText, WeekdaysAreTheTraditionalOnesOfEachNumber) {
    ASSERT_EQ(readings::gene_text.size(), weekdays.size());
    for (std::size_t k = 0; k < weekdays.size(); ++k) {
        SCOPED_TRACE("key " + std::to_string(k + 1));
        EXPECT_EQ(days_in(all_text(readings::gene_text[k].pages)), weekdays[k]);
        const std::string others =
            all_text(readings::body_text.at(k).pages) +
            all_text({readings::ldate_text.at(k).lucky, readings::ldate_text.at(k).unlucky}) +
            all_text({readings::colour_text.at(k).lucky, readings::colour_text.at(k).unlucky});
        for (const std::string& d : days_in(others))
            EXPECT_NE(std::find(weekdays[k].begin(), weekdays[k].end(), d), weekdays[k].end()) << d;
    }
}

TEST(GeneText, TextIsPrintableAsciiWithoutTrailingBlanksAndNeverRepeated) {
    text_checks::check_paged_wording(readings::gene_text);
}

}  // namespace
