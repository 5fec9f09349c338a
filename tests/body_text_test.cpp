// The body, disease and food blocks against their screen layout: pages per
// Fate Number, the row and column of every line, the numbering (run on across
// the page break, right-aligned where one page asks for it) and the indent of
// each continuation line; and the wording stays with tendencies.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "readings/texts.h"
#include "text_checks.h"

namespace {

using readings::Block;
using readings::Line;
using readings::Page;
using text_checks::Point;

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
constexpr int box_top = 1;
constexpr int foot_row = 18;    // "Press Any Key . . . " before a page break
constexpr int marker_row = 19;  // "* OVER *" after the last page

// The expected label at the start of a first line, followed by its words.
std::size_t label_width(const PageLayout& page, std::string_view s, int number) {
    const std::size_t before = page.labels == Labels::aligned && number < 10 ? 1 : 0;
    return text_checks::label_width(s, text_checks::number_label(number, 1, before));
}

const Block& block_for(int key) { return readings::body_text.at(static_cast<std::size_t>(key - 1)); }

TEST(BodyText, HandTableCoversEveryKeyAndNumbersRunOnAcrossPages) {
    ASSERT_EQ(expected.size(), 9u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const BlockLayout& b = expected[i];
        SCOPED_TRACE("key " + std::to_string(b.key));
        EXPECT_EQ(b.key, static_cast<int>(i + 1));
        text_checks::check_run_on(b.pages, b.pages.front().first_number, b.points_in_all);
    }
}

TEST(BodyText, NineBlocksWithTheListedPagesRowsAndColumns) {
    ASSERT_EQ(readings::body_text.size(), 9u);
    for (const BlockLayout& b : expected) {
        SCOPED_TRACE("key " + std::to_string(b.key));
        text_checks::check_page_rows(block_for(b.key), b.pages, point_col);
    }
}

TEST(BodyText, PointsAreNumberedAndContinuationsStandUnderTheText) {
    for (const BlockLayout& b : expected) {
        SCOPED_TRACE("key " + std::to_string(b.key));
        text_checks::check_page_points(block_for(b.key), b.pages, label_width);
    }
}

TEST(BodyText, EveryLineFitsInsideTheBoxAboveFootAndMarker) {
    for (const BlockLayout& b : expected) {
        SCOPED_TRACE("key " + std::to_string(b.key));
        text_checks::check_inside_box(block_for(b.key), box_top, foot_row, marker_row);
    }
}

TEST(BodyText, TextIsPrintableAsciiWithoutTrailingBlanksAndNeverRepeated) {
    text_checks::check_paged_wording(readings::body_text);
}

// The doctor's note is the last point of every block, whole and unchanged,
// however its lines break.
TEST(BodyText, EveryBlockEndsWithTheDoctorNote) {
    for (const BlockLayout& b : expected) {
        SCOPED_TRACE("key " + std::to_string(b.key));
        const Page& last = block_for(b.key).pages.back();
        const std::vector<Point>& points = b.pages.back().points;
        ASSERT_FALSE(points.empty());
        const std::size_t lines = points.back().size();
        ASSERT_GE(last.size(), lines);
        std::string text;
        for (std::size_t i = last.size() - lines; i < last.size(); ++i) {
            std::string_view s = last[i].text;
            s.remove_prefix(text.empty() ? s.find(". ") + 2 : text_checks::leading_blanks(s));
            text += (text.empty() ? "" : " ") + std::string(s);
        }
        EXPECT_EQ(text, readings::doctor_note);
    }
}

// A health reading of this kind may speak of tendencies, never of cures.
TEST(BodyText, WordingMakesNoMedicalPromise) {
    const std::set<std::string> promises = {
        "cure", "cures", "cured", "heal", "heals", "healed", "healing", "guarantee",
        "guarantees", "guaranteed", "prevent", "prevents", "remedy", "remedies",
        "medicine", "medicines", "treatment", "never", "always", "restore",
        "restores", "will",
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

// Every health point but the doctor's note says whose word it is: tradition's,
// not the reading's ("is said to", "tradition links", "the old advice").
TEST(BodyText, EveryPointIsToldAsTradition) {
    const std::set<std::string> hedges = {
        "said", "tend", "tends", "thought", "tradition", "linked", "advice", "advised",
        "named", "listed", "counted", "given", "gives", "lists", "old", "lore",
        "recommends", "favours",
    };
    for (int key = 1; key <= 9; ++key) {
        std::vector<std::string> points;
        for (const Page& page : block_for(key).pages)
            for (const Line& l : page) {
                std::string_view s = l.text;
                s.remove_prefix(text_checks::leading_blanks(s));
                const bool first = !s.empty() && std::isdigit(static_cast<unsigned char>(s[0]));
                if (first || points.empty()) points.emplace_back();
                points.back() += " " + text_checks::lower(s) + " ";
            }
        ASSERT_FALSE(points.empty());
        points.pop_back();  // the doctor's note, checked above
        for (const std::string& p : points) {
            bool hedged = false;
            std::string word;
            for (char ch : p) {
                if (std::isalpha(static_cast<unsigned char>(ch))) {
                    word += ch;
                    continue;
                }
                hedged = hedged || hedges.count(word) > 0;
                word.clear();
            }
            EXPECT_TRUE(hedged) << "key " << key << ":" << p;
        }
    }
}

// The tendencies and foods tradition gives each number, in the reading's own
// words (the fruit of the date palm, so "dates" never reads as days).
TEST(BodyText, EachBlockCarriesItsNumbersTendenciesAndFoods) {
    const std::vector<std::vector<std::string_view>> facts = {
        {"heart", "blood", "eyes", "overwork", "oranges", "lemons", "date palm", "raisins",
         "honey", "saffron", "barley", "sunlight", "rest"},
        {"digestion", "stomach", "mood", "cabbage", "lettuce", "cucumber", "melon", "calm",
         "fresh air"},
        {"nerves", "skin", "beetroot", "cherries", "apples", "pomegranate", "pineapple", "nuts",
         "moderate working hours"},
        {"hard to put a name to", "anaemia", "headaches", "back", "spinach", "sage", "greens",
         "rich food", "stimulants"},
        {"strain", "nerves", "sleepless", "carrots", "parsnips", "oats", "hazelnuts", "rest"},
        {"throat", "nose", "lungs", "heart", "beans", "figs", "melons", "apples", "spinach",
         "open air", "walking"},
        {"delicate constitution", "skin", "perspire", "worry", "apples", "grape juice", "lettuce",
         "cucumber", "mushrooms"},
        {"liver", "bile", "rheumatism", "headaches", "teeth", "spinach", "celery", "carrots",
         "vegetarian"},
        {"fevers", "inflammations", "accidents", "cuts", "onions", "garlic", "leeks", "tomatoes",
         "ginger", "rhubarb", "alcohol", "rich food"},
    };
    for (int key = 1; key <= 9; ++key) {
        std::string all;
        for (const Page& page : block_for(key).pages)
            for (const Line& l : page) all += std::string(text_checks::wording(l.text)) + " ";
        EXPECT_TRUE(text_checks::has_words(all, facts.at(static_cast<std::size_t>(key - 1))))
            << "key " << key;
        EXPECT_EQ(text_checks::lower(all).find("dates"), std::string::npos) << "key " << key;
    }
}

}  // namespace
