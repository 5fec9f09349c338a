// The body, disease and food blocks against their screen layout: pages per
// Fate Number, the row and column of every line, the numbering (run on across
// the page break, right-aligned where one page asks for it) and the indent of
// each continuation line; and the wording stays with tendencies.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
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

// plain: "8. " like "10. "; aligned: " 8. " above "10. ".
enum class Labels { plain, aligned };

struct PageLayout {
    int first_number;
    Labels labels;
    std::vector<Point> points;
};

struct BlockLayout {
    int key;
    int points_in_all;
    std::vector<PageLayout> pages;
};

constexpr Labels plain = Labels::plain;
constexpr Labels aligned = Labels::aligned;

// Written from the layout table of the body reading, Fate Number by number.
const std::vector<BlockLayout> expected = {
    {1, 10, {
        {1, plain, {{3}, {5}, {7}, {9}, {11}, {13}, {15}}},
        {8, aligned, {{3, 4}, {6}, {8, 9}}},
    }},
    {2, 8, {{1, plain, {{3}, {5}, {7}, {9}, {11}, {13}, {15}, {17, 18}}}}},
    {3, 6, {{1, plain, {{3}, {5}, {7}, {9}, {11}, {13}}}}},
    {4, 5, {{1, plain, {{3}, {5}, {7}, {9}, {11, 12}}}}},
    // Point 4 keeps an empty row 10 between its first line and its continuation.
    {5, 6, {{1, plain, {{3}, {5}, {7}, {9, 11}, {13}, {15}}}}},
    {6, 5, {{1, plain, {{3}, {5}, {7, 8}, {10}, {12, 13}}}}},
    {7, 6, {{1, plain, {{3}, {5}, {7}, {9}, {11}, {13}}}}},
    {8, 7, {{1, plain, {{3}, {5}, {7}, {9, 10}, {12}, {14}, {16}}}}},
    // No point 1 in this block: it opens with point 2.
    {9, 8, {{2, plain, {{3}, {5}, {7}, {9}, {11}, {13}, {15}, {17}}}}},
};

constexpr int point_col = 10;
constexpr int last_col = 78;
constexpr int box_top = 1;
constexpr int foot_row = 18;    // "Press Any Key . . . " before a page break
constexpr int marker_row = 19;  // "* OVER *" after the last page

std::size_t leading_blanks(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && s[n] == ' ') ++n;
    return n;
}

// Width of the expected label at the start of a first line, or 0 when the line
// does not start with exactly that label followed by text.
std::size_t label_width(std::string_view s, int number, Labels labels) {
    std::string label = std::to_string(number) + ". ";
    if (labels == Labels::aligned && number < 10) label.insert(0, " ");
    if (s.substr(0, label.size()) != label) return 0;
    if (s.size() == label.size() || s[label.size()] == ' ') return 0;
    return label.size();
}

const Block& block_for(int key) { return readings::body_text.at(static_cast<std::size_t>(key - 1)); }

TEST(BodyText, HandTableCoversEveryKeyAndNumbersRunOnAcrossPages) {
    ASSERT_EQ(expected.size(), 9u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const BlockLayout& b = expected[i];
        SCOPED_TRACE("key " + std::to_string(b.key));
        EXPECT_EQ(b.key, static_cast<int>(i + 1));
        int next = b.pages.front().first_number;
        int points = 0;
        for (const PageLayout& p : b.pages) {
            EXPECT_EQ(p.first_number, next);
            next += static_cast<int>(p.points.size());
            points += static_cast<int>(p.points.size());
        }
        EXPECT_EQ(points, b.points_in_all);
    }
}

TEST(BodyText, NineBlocksWithTheListedPagesRowsAndColumns) {
    ASSERT_EQ(readings::body_text.size(), 9u);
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
            for (const Line& l : block.pages[pg]) EXPECT_EQ(l.col, point_col) << "row " << l.row;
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
        const std::size_t width = label_width(first, number, want.labels);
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

TEST(BodyText, PointsAreNumberedAndContinuationsStandUnderTheText) {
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

TEST(BodyText, EveryLineFitsInsideTheBoxAboveFootAndMarker) {
    for (const BlockLayout& b : expected) {
        const Block& block = block_for(b.key);
        for (std::size_t pg = 0; pg < block.pages.size(); ++pg) {
            const bool last_page = pg + 1 == block.pages.size();
            const int below = last_page ? marker_row : foot_row;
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

TEST(BodyText, TextIsPrintableAsciiWithoutTrailingBlanksAndNeverRepeated) {
    std::map<std::string, int> seen;  // wording without its label, to the key that has it
    for (int key = 1; key <= 9; ++key) {
        for (const Page& page : block_for(key).pages) {
            for (const Line& l : page) {
                SCOPED_TRACE("key " + std::to_string(key) + " row " + std::to_string(l.row));
                for (char ch : l.text) EXPECT_TRUE(ch >= 32 && ch <= 126) << "byte " << int(ch);
                ASSERT_FALSE(l.text.empty());
                EXPECT_NE(l.text.back(), ' ');

                std::string_view body = l.text;
                body.remove_prefix(leading_blanks(body));
                const std::size_t dot = body.find(". ");
                if (dot != std::string_view::npos && dot <= 2 && leading_blanks(l.text) <= 1)
                    body.remove_prefix(dot + 1);
                body.remove_prefix(leading_blanks(body));
                const auto [it, fresh] = seen.emplace(std::string(body), key);
                EXPECT_TRUE(fresh) << "repeats key " << it->second << ": \"" << body << "\"";
            }
        }
    }
}

// A health reading of this kind may speak of tendencies, never of cures.
TEST(BodyText, WordingMakesNoMedicalPromise) {
    const std::set<std::string> promises = {
        "cure", "cures", "cured", "heal", "heals", "healed", "healing", "guarantee",
        "guarantees", "guaranteed", "prevent", "prevents", "remedy", "remedies",
        "medicine", "medicines", "treatment", "never", "always",
    };
    for (int key = 1; key <= 9; ++key) {
        for (const Page& page : block_for(key).pages) {
            for (const Line& l : page) {
                std::string word;
                for (std::size_t i = 0; i <= l.text.size(); ++i) {
                    const unsigned char ch = i < l.text.size() ? l.text[i] : ' ';
                    if (std::isalpha(ch)) {
                        word += static_cast<char>(std::tolower(ch));
                        continue;
                    }
                    EXPECT_EQ(promises.count(word), 0u)
                        << "key " << key << " row " << l.row << ": \"" << l.text << "\"";
                    word.clear();
                }
            }
        }
    }
}

}  // namespace
