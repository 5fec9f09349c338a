// The birth-date blocks against their screen layout: which family holds which
// day, the row of every line, the numbering and the indent of each point.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "readings/texts.h"

namespace {

using readings::Keyed;
using readings::Line;

// One point: the row of its first line, then the rows of its continuations.
using Point = std::vector<int>;

struct DayLayout {
    int day;
    int family;
    std::vector<Point> points;
};

// Written from the layout table of the birth-date reading, day by day.
const std::vector<DayLayout> expected = {
    {1, 1, {{10}, {12}, {14, 15}, {17, 18}, {20}}},
    {2, 2, {{12}, {14}, {16}}},
    {3, 3, {{12}, {14}, {16}}},
    {4, 4, {{12}, {14}, {16}}},
    {5, 5, {{11, 12}, {14}, {16}}},
    {6, 6, {{10, 11}, {13}, {15}, {17}}},
    {7, 7, {{10}, {12}, {14}, {16}}},
    {8, 8, {{12}, {14}, {16}}},
    {9, 9, {{12}, {14, 16}}},
    {10, 1, {{10}, {12}, {14}, {16}}},
    {11, 2, {{10}, {12}, {14}, {16}}},
    {12, 3, {{10}, {12}, {14, 15}}},
    {13, 4, {{10}, {12}, {14}, {16}}},
    {14, 5, {{10}, {12}, {14}, {16}, {18}, {20}, {22}}},
    {15, 6, {{12}, {14}, {16}}},
    {16, 7, {{12}, {14}, {16}}},
    {17, 8, {{10}, {12, 13}, {15}, {17}}},
    {18, 9, {{12}, {14}, {16}}},
    {19, 1, {{12}, {14}}},
    {20, 2, {{10}, {12}, {14, 15}}},
    {21, 3, {{12}, {14}, {16}}},
    {22, 4, {{10}, {12}, {14}, {16}}},
    {23, 5, {{11}, {13}, {15, 16}}},
    {24, 6, {{11, 12}, {14}, {16}}},
    {25, 7, {{12}, {14}, {16}}},
    {26, 8, {{10, 11}, {13}, {15, 16}}},
    {27, 9, {{12}, {14}, {16}}},
    {28, 1, {{10}, {12, 13}, {15, 16}}},
    {29, 2, {{10}, {12}, {14, 15}}},
    {30, 3, {{10}, {12}, {14}, {16, 17}}},
    {31, 4, {{12}, {14}, {16}}},
};

constexpr int point_col = 8;
constexpr int last_col = 78;
constexpr int bottom_edge = 22;

// Day 14's last point is the one line allowed over the box's bottom edge.
constexpr int edge_day = 14;

int box_top(int family) { return family == 1 ? 6 : 1; }

const std::vector<Keyed>& family_table(int family) {
    static const std::vector<const std::vector<Keyed>*> tables = {
        &readings::pec_date_f1, &readings::pec_date_f2, &readings::pec_date_f3,
        &readings::pec_date_f4, &readings::pec_date_f5, &readings::pec_date_f6,
        &readings::pec_date_f7, &readings::pec_date_f8, &readings::pec_date_f9,
    };
    return *tables.at(family - 1);
}

const Keyed* find_block(int family, int day) {
    for (const Keyed& k : family_table(family))
        if (k.key == day) return &k;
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

TEST(PecDateText, HandTableCoversEveryDayOnceUnderItsRoot) {
    std::set<int> days;
    for (const DayLayout& d : expected) {
        EXPECT_TRUE(days.insert(d.day).second) << "day " << d.day;
        EXPECT_EQ(d.family, (d.day - 1) % 9 + 1) << "day " << d.day;
    }
    EXPECT_EQ(days.size(), 31u);
    EXPECT_EQ(*days.begin(), 1);
    EXPECT_EQ(*days.rbegin(), 31);
}

TEST(PecDateText, EachFamilyHoldsExactlyItsDaysInAscendingOrder) {
    for (int family = 1; family <= 9; ++family) {
        std::vector<int> want;
        for (const DayLayout& d : expected)
            if (d.family == family) want.push_back(d.day);
        std::vector<int> got;
        for (const Keyed& k : family_table(family)) got.push_back(k.key);
        EXPECT_EQ(got, want) << "family " << family;
    }
}

TEST(PecDateText, LinesStandOnTheListedRowsAtColumnEight) {
    for (const DayLayout& d : expected) {
        SCOPED_TRACE("day " + std::to_string(d.day));
        const Keyed* block = find_block(d.family, d.day);
        ASSERT_NE(block, nullptr);

        std::vector<int> want_rows;
        for (const Point& p : d.points) want_rows.insert(want_rows.end(), p.begin(), p.end());
        std::vector<int> got_rows;
        for (const Line& l : block->lines) got_rows.push_back(l.row);
        EXPECT_EQ(got_rows, want_rows);

        for (const Line& l : block->lines) {
            EXPECT_EQ(l.col, point_col) << "row " << l.row;
            EXPECT_LE(l.col + static_cast<int>(l.text.size()) - 1, last_col) << "row " << l.row;
            const bool on_edge = d.day == edge_day && l.row == bottom_edge &&
                                 &l == &block->lines.back();
            if (!on_edge) {
                EXPECT_GT(l.row, box_top(d.family)) << "row " << l.row;
                EXPECT_LT(l.row, bottom_edge) << "row " << l.row;
            }
        }
    }
}

TEST(PecDateText, PointsAreNumberedAndContinuationsStandUnderTheText) {
    for (const DayLayout& d : expected) {
        SCOPED_TRACE("day " + std::to_string(d.day));
        const Keyed* block = find_block(d.family, d.day);
        ASSERT_NE(block, nullptr);

        std::size_t at = 0;
        for (std::size_t p = 0; p < d.points.size(); ++p) {
            const int number = static_cast<int>(p + 1);
            ASSERT_LT(at, block->lines.size()) << "point " << number << " missing";
            const std::string_view first = block->lines[at++].text;
            const std::size_t width = label_width(first, number);
            ASSERT_NE(width, 0u) << "point " << number << ": \"" << first << "\"";
            EXPECT_LT(width, first.size()) << "point " << number << " has no text";

            for (std::size_t c = 1; c < d.points[p].size(); ++c) {
                ASSERT_LT(at, block->lines.size()) << "point " << number << " continuation missing";
                const std::string_view cont = block->lines[at++].text;
                EXPECT_EQ(leading_blanks(cont), width)
                    << "point " << number << " continuation: \"" << cont << "\"";
                EXPECT_LT(width, cont.size()) << "point " << number << " empty continuation";
            }
        }
        EXPECT_EQ(at, block->lines.size()) << "lines beyond the listed points";
    }
}

TEST(PecDateText, TextIsPrintableAsciiAndNoLineIsCopiedAcrossDays) {
    std::map<std::string, int> seen;  // wording without its label, to the day that has it
    for (const DayLayout& d : expected) {
        const Keyed* block = find_block(d.family, d.day);
        ASSERT_NE(block, nullptr) << "day " << d.day;
        for (const Line& l : block->lines) {
            for (char ch : l.text)
                EXPECT_TRUE(ch >= 32 && ch <= 126)
                    << "day " << d.day << " row " << l.row << " byte " << int(ch);
            std::string_view body = l.text;
            const std::size_t dot = body.find(". ");
            if (dot != std::string_view::npos && dot <= 2 && leading_blanks(body) == 0)
                body.remove_prefix(dot + 1);
            body.remove_prefix(leading_blanks(body));
            const auto [it, fresh] = seen.emplace(std::string(body), d.day);
            EXPECT_TRUE(fresh) << "day " << d.day << " repeats day " << it->second
                               << ": \"" << body << "\"";
        }
    }
}

}  // namespace
