// The marriage blocks against their screen layout: one page per Name Number,
// the row of every line, the numbering, the label width and the indents.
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
constexpr int last_col = 78;
constexpr int box_top = 1;
constexpr int marker_row = 19;  // "OVER" stands here, so text ends above it

std::size_t leading_blanks(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && s[n] == ' ') ++n;
    return n;
}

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

        std::vector<int> want_rows;
        for (const Point& p : k.points) want_rows.insert(want_rows.end(), p.begin(), p.end());
        std::vector<int> got_rows;
        for (const Line& l : page) got_rows.push_back(l.row);
        EXPECT_EQ(got_rows, want_rows);

        for (const Line& l : page) {
            EXPECT_EQ(l.col, point_col) << "row " << l.row;
            EXPECT_LE(l.col + static_cast<int>(l.text.size()) - 1, last_col) << "row " << l.row;
            EXPECT_GT(l.row, box_top) << "row " << l.row;
            EXPECT_LT(l.row, marker_row) << "row " << l.row;
        }
    }
}

TEST(MarText, PointsAreNumberedAndContinuationsStandUnderTheText) {
    for (const KeyLayout& k : expected) {
        SCOPED_TRACE("key " + std::to_string(k.key));
        const Page& page = only_page(k.key);

        std::size_t at = 0;
        for (std::size_t p = 0; p < k.points.size(); ++p) {
            const std::string label = std::to_string(p + 1) + "." + std::string(k.blanks, ' ');
            ASSERT_LT(at, page.size()) << "point " << p + 1 << " missing";
            const std::string_view first = page[at++].text;
            EXPECT_EQ(first.substr(0, label.size()), label) << "\"" << first << "\"";
            // The label is followed by words, never by a further blank.
            ASSERT_GT(first.size(), label.size()) << "point " << p + 1 << " has no text";
            EXPECT_NE(first[label.size()], ' ') << "\"" << first << "\"";

            for (std::size_t c = 1; c < k.points[p].size(); ++c) {
                ASSERT_LT(at, page.size()) << "point " << p + 1 << " continuation missing";
                const std::string_view cont = page[at++].text;
                EXPECT_EQ(leading_blanks(cont), label.size()) << "\"" << cont << "\"";
                EXPECT_LT(label.size(), cont.size()) << "empty continuation";
            }
        }
        EXPECT_EQ(at, page.size()) << "lines beyond the listed points";
    }
}

TEST(MarText, TextIsPrintableAsciiAndNoLineIsCopiedAcrossKeys) {
    std::map<std::string, int> seen;  // wording without its label, to the key that has it
    for (const KeyLayout& k : expected) {
        for (const Line& l : only_page(k.key)) {
            for (char ch : l.text)
                EXPECT_TRUE(ch >= 32 && ch <= 126)
                    << "key " << k.key << " row " << l.row << " byte " << int(ch);
            std::string_view body = l.text;
            const std::size_t dot = body.find('.');
            if (leading_blanks(body) == 0 && dot != std::string_view::npos && dot <= 2)
                body.remove_prefix(dot + 1);
            body.remove_prefix(leading_blanks(body));
            const auto [it, fresh] = seen.emplace(std::string(body), k.key);
            EXPECT_TRUE(fresh) << "key " << k.key << " repeats key " << it->second << ": \""
                               << body << "\"";
        }
    }
}

}  // namespace
