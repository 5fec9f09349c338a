// Checks the data tests of the reading texts share: labels, indents, screen
// bounds and wording rules that every reading keeps alike. Each test still
// writes its own expected layout; these only compare the data against it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "readings/layout.h"
#include "readings/texts.h"

namespace text_checks {

using readings::Keyed;
using readings::Line;
using readings::Page;

// One point: the row of its first line, then the rows of its continuations.
using Point = std::vector<int>;

// The last column a line may reach: the right border stands on column 79, and
// two cells stay clear inside it, as the point columns leave room on the left.
constexpr int last_col = 76;

// Indents and label gaps are blanks, so widths are counted in them.
// The words of a text in lower case, apostrophes kept, for comparing wording.
inline std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> out;
    std::string w;
    for (char c : std::string(text) + " ") {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '\'') {
            w += static_cast<char>(std::tolower(u));
        } else if (!w.empty()) {
            out.push_back(w);
            w.clear();
        }
    }
    return out;
}

inline std::size_t leading_blanks(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && s[n] == ' ') ++n;
    return n;
}

// A label as printed: blanks that right-align it, "N.", then the gap to the text.
inline std::string number_label(int number, std::size_t after = 1, std::size_t before = 0) {
    return std::string(before, ' ') + std::to_string(number) + "." + std::string(after, ' ');
}

// The label's width when the line opens with exactly it and then words, else 0,
// so a wrong number, a wrong gap and a missing text all fail alike.
inline std::size_t label_width(std::string_view s, std::string_view label) {
    if (s.substr(0, label.size()) != label) return 0;
    if (s.size() <= label.size() || s[label.size()] == ' ') return 0;
    return label.size();
}

// Name and date points leave one blank or two after "N."; 0 when neither fits.
inline std::size_t loose_label_width(std::string_view s, int number) {
    return std::max(label_width(s, number_label(number, 1)),
                    label_width(s, number_label(number, 2)));
}

// A continuation stands under its point's first word and still holds text.
inline ::testing::AssertionResult continues_under(std::string_view cont, std::size_t width) {
    if (leading_blanks(cont) == width && cont.size() > width) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "continuation with " << leading_blanks(cont)
                                         << " blanks, want " << width << " and text: \"" << cont
                                         << "\"";
}

// Lines are printed as stored, so one that runs past the last column crowds
// the border or is cut.
inline ::testing::AssertionResult fits_screen(const Line& l) {
    const int end = l.col + static_cast<int>(l.text.size()) - 1;
    if (end <= last_col) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << l.row << " ends at column " << end << ": \""
                                         << l.text << "\"";
}

// A layout written point by point, flattened to compare with a page's rows.
inline std::vector<int> rows_of(const std::vector<Point>& points) {
    std::vector<int> rows;
    for (const Point& p : points) rows.insert(rows.end(), p.begin(), p.end());
    return rows;
}

// The rows a page's lines stand on, in stored order.
inline std::vector<int> rows_of(const Page& lines) {
    std::vector<int> rows;
    for (const Line& l : lines) rows.push_back(l.row);
    return rows;
}

// Labels and indents of a page whose points the test lists row by row; a broken
// point stops only this page. label(text, number) gives the label's width or 0.
template <class LabelWidth>
void check_points(const Page& page, const std::vector<Point>& points, int first_number,
                  LabelWidth label) {
    std::size_t at = 0;
    for (std::size_t p = 0; p < points.size(); ++p) {
        const int number = first_number + static_cast<int>(p);
        ASSERT_LT(at, page.size()) << "point " << number << " missing";
        const std::string_view first = page[at++].text;
        const std::size_t width = label(first, number);
        ASSERT_NE(width, 0u) << "point " << number << ": \"" << first << "\"";
        for (std::size_t c = 1; c < points[p].size(); ++c) {
            ASSERT_LT(at, page.size()) << "point " << number << " continuation missing";
            EXPECT_TRUE(continues_under(page[at++].text, width)) << "point " << number;
        }
    }
    EXPECT_EQ(at, page.size()) << "lines beyond the listed points";
}

// A name block marks each point by a line without indent, so its points are
// numbered from 1 and counted from the text itself; no line ends in a blank.
inline void check_indented_points(const Page& lines, int points) {
    int number = 0;
    std::size_t width = 0;
    for (const Line& l : lines) {
        EXPECT_TRUE(l.text.empty() || l.text.back() != ' ')
            << "trailing blank: \"" << l.text << "\"";
        if (leading_blanks(l.text) == 0) {
            ++number;
            width = loose_label_width(l.text, number);
            ASSERT_NE(width, 0u) << "point " << number << ": \"" << l.text << "\"";
        } else {
            ASSERT_GT(number, 0) << "block opens with a continuation: \"" << l.text << "\"";
            EXPECT_TRUE(continues_under(l.text, width)) << "point " << number;
        }
    }
    EXPECT_EQ(number, points);
}

// A name block leaves one empty row before each new point and none inside one,
// at one column, all within rows top to bottom.
inline void check_spacing(const Page& lines, int first_row, int col, int points, int top,
                          int bottom) {
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().row, first_row);
    int count = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        const bool starts_point = leading_blanks(l.text) == 0;
        if (starts_point) ++count;
        if (i > 0) {
            EXPECT_EQ(l.row, lines[i - 1].row + (starts_point ? 2 : 1)) << "line " << i;
        }
        EXPECT_EQ(l.col, col) << "row " << l.row;
        EXPECT_TRUE(fits_screen(l));
        EXPECT_GE(l.row, top) << "line " << i;
        EXPECT_LE(l.row, bottom) << "line " << i;
    }
    EXPECT_EQ(count, points);
}

// A paged reading's hand table numbers its points on across each page break,
// from `first`, and counts all of them.
template <class PageLayout>
void check_run_on(const std::vector<PageLayout>& pages, int first, int points_in_all) {
    int next = first;
    for (const PageLayout& p : pages) {
        EXPECT_EQ(p.first_number, next);
        next += static_cast<int>(p.points.size());
    }
    EXPECT_EQ(next - first, points_in_all);
}

// A paged block has the listed pages, each line on its listed row at one column.
template <class PageLayout>
void check_page_rows(const readings::Block& block, const std::vector<PageLayout>& pages, int col) {
    ASSERT_EQ(block.pages.size(), pages.size());
    for (std::size_t pg = 0; pg < pages.size(); ++pg) {
        SCOPED_TRACE("page " + std::to_string(pg + 1));
        EXPECT_EQ(rows_of(block.pages[pg]), rows_of(pages[pg].points));
        for (const Line& l : block.pages[pg]) EXPECT_EQ(l.col, col) << "row " << l.row;
    }
}

// Labels and indents of every page of a paged block; label(page_layout, text,
// number) gives a first line's label width or 0.
template <class PageLayout, class LabelWidth>
void check_page_points(const readings::Block& block, const std::vector<PageLayout>& pages,
                       LabelWidth label) {
    if (block.pages.size() != pages.size()) {
        ADD_FAILURE() << block.pages.size() << " pages";
        return;
    }
    for (std::size_t pg = 0; pg < pages.size(); ++pg) {
        SCOPED_TRACE("page " + std::to_string(pg + 1));
        const PageLayout& want = pages[pg];
        check_points(block.pages[pg], want.points, want.first_number,
                     [&](std::string_view s, int number) { return label(want, s, number); });
    }
}

// Every line of a paged block fits the screen below the top border and above
// the rows the page foot (from `foot` down) or, on the last page, the marker
// (from `marker` down) writes.
inline void check_inside_box(const readings::Block& block, int top, int foot, int marker) {
    for (std::size_t pg = 0; pg < block.pages.size(); ++pg) {
        const int below = pg + 1 == block.pages.size() ? marker : foot;
        for (const Line& l : block.pages[pg]) {
            SCOPED_TRACE("page " + std::to_string(pg + 1) + " row " + std::to_string(l.row));
            EXPECT_TRUE(fits_screen(l));
            EXPECT_GT(l.row, top);
            EXPECT_LT(l.row, below);
        }
    }
}

// The name and date families by root, so tests can walk them in a loop.
inline const std::vector<Keyed>& name_family(int family) {
    static const std::vector<const std::vector<Keyed>*> tables = {
        &readings::pec_name_f1, &readings::pec_name_f2, &readings::pec_name_f3,
        &readings::pec_name_f4, &readings::pec_name_f5, &readings::pec_name_f6,
        &readings::pec_name_f7, &readings::pec_name_f8, &readings::pec_name_f9,
    };
    return *tables.at(static_cast<std::size_t>(family - 1));
}

inline const std::vector<Keyed>& date_family(int family) {
    static const std::vector<const std::vector<Keyed>*> tables = {
        &readings::pec_date_f1, &readings::pec_date_f2, &readings::pec_date_f3,
        &readings::pec_date_f4, &readings::pec_date_f5, &readings::pec_date_f6,
        &readings::pec_date_f7, &readings::pec_date_f8, &readings::pec_date_f9,
    };
    return *tables.at(static_cast<std::size_t>(family - 1));
}

// The block kept for a key inside a family, or null: the reader shows nothing then.
inline const Keyed* find_key(const std::vector<Keyed>& family, int key) {
    for (const Keyed& k : family)
        if (k.key == key) return &k;
    return nullptr;
}

// Each family from first to last holds exactly the keys the hand table lists
// under it, in the listed (ascending) order, so none is lost or misfiled.
template <class Row>
void check_family_keys(const std::vector<Row>& expected, int Row::*key,
                       const std::vector<Keyed>& (*family_of)(int), int first, int last) {
    for (int family = first; family <= last; ++family) {
        std::vector<int> want;
        for (const Row& r : expected)
            if (r.family == family) want.push_back(r.*key);
        std::vector<int> got;
        for (const Keyed& k : family_of(family)) got.push_back(k.key);
        EXPECT_EQ(got, want) << "family " << family;
    }
}

// Runs check(row, block) on each block a hand table lists, looked up in its
// family by the row's key; a listed block that is missing fails the test.
template <class Row, class Check>
void for_each_listed(const std::vector<Row>& expected, int Row::*key,
                     const std::vector<Keyed>& (*family_of)(int), std::string_view what,
                     Check check) {
    for (const Row& r : expected) {
        const std::string where = std::string(what) + " " + std::to_string(r.*key);
        SCOPED_TRACE("family " + std::to_string(r.family) + " " + where);
        const Keyed* block = find_key(family_of(r.family), r.*key);
        ASSERT_NE(block, nullptr);
        check(r, *block);
    }
}

// Name hand tables key their rows by total.
template <class Row, class Check>
void for_each_total(const std::vector<Row>& expected, Check check) {
    for_each_listed(expected, &Row::total, name_family, "total", check);
}

// Every listed name block starts on its row and column and keeps the spacing
// rule within rows top to bottom.
template <class Row>
void check_name_spacing(const std::vector<Row>& expected, int top, int bottom) {
    for_each_total(expected, [&](const Row& r, const Keyed& block) {
        check_spacing(block.lines, r.first_row, r.col, r.points, top, bottom);
    });
}

// Every listed name block has its points numbered from 1 and indented.
template <class Row>
void check_name_points(const std::vector<Row>& expected) {
    for_each_total(expected, [](const Row& r, const Keyed& block) {
        check_indented_points(block.lines, r.points);
    });
}

// The numbers of two digits or more that a text names, each as a whole word.
inline std::vector<int> numbers_in(std::string_view s) {
    std::vector<int> out;
    for (std::size_t i = 0; i < s.size();) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end]))) ++end;
        if (end - i >= 2) out.push_back(std::stoi(std::string(s.substr(i, end - i))));
        i = end;
    }
    return out;
}

// True when the text holds the number as a whole word, not inside a longer one.
inline bool names_number(std::string_view s, int number) {
    const std::string num = std::to_string(number);
    for (std::size_t at = s.find(num); at != std::string_view::npos; at = s.find(num, at + 1)) {
        const bool digit_before = at > 0 && std::isdigit(static_cast<unsigned char>(s[at - 1]));
        const std::size_t end = at + num.size();
        const bool digit_after = end < s.size() && std::isdigit(static_cast<unsigned char>(s[end]));
        if (!digit_before && !digit_after) return true;
    }
    return false;
}

// Every listed name block names its own total in its first point, so a block
// copied from a neighbour and not reworded shows, and names no other total:
// the customer sees only this block, so "read as 29" would tell them nothing.
template <class Row>
void check_name_totals(const std::vector<Row>& expected) {
    for_each_total(expected, [](const Row& r, const Keyed& block) {
        ASSERT_FALSE(block.lines.empty());
        std::string first(block.lines.front().text);
        for (std::size_t i = 1; i < block.lines.size() && leading_blanks(block.lines[i].text) > 0;
             ++i)
            first += " " + std::string(block.lines[i].text);
        EXPECT_TRUE(names_number(first, r.total)) << "\"" << first << "\"";
        for (const Line& l : block.lines)
            for (int n : numbers_in(l.text))
                EXPECT_EQ(n, r.total) << "row " << l.row << ": \"" << l.text << "\"";
    });
}

// The name screen has room to spare, so no continuation is a widow: each
// carries more than `widow` characters of the sentence.
template <class Row>
void check_name_widows(const std::vector<Row>& expected, std::size_t widow = 20) {
    for_each_total(expected, [&](const Row&, const Keyed& block) {
        for (const Line& l : block.lines) {
            const std::size_t indent = leading_blanks(l.text);
            if (indent == 0) continue;
            EXPECT_GT(l.text.size() - indent, widow) << "row " << l.row << ": \"" << l.text << "\"";
        }
    });
}

// Printable ASCII only: the screen draws the bytes as they stand.
inline ::testing::AssertionResult printable(std::string_view s) {
    for (char ch : s)
        if (ch < 32 || ch > 126)
            return ::testing::AssertionFailure() << "byte " << int(ch) << " in \"" << s << "\"";
    return ::testing::AssertionSuccess();
}

// A line's words without indent or point labels, so a sentence copied under
// another number or indent still reads as a copy.
inline std::string_view wording(std::string_view s) {
    for (;;) {
        s.remove_prefix(leading_blanks(s));
        const std::size_t dot = s.find('.');
        if (dot == std::string_view::npos || dot > 2) return s;
        s.remove_prefix(dot + 1);
    }
}

// Remembers every line of a reading so that none is worded twice across it.
class Wordings {
public:
    // Each line printable, not empty, no trailing blank, and new; `where` names the place.
    void check(const Page& lines, const std::string& where) {
        for (const Line& l : lines) {
            const std::string here = where + " row " + std::to_string(l.row);
            EXPECT_TRUE(printable(l.text)) << here;
            ASSERT_FALSE(l.text.empty()) << here;
            EXPECT_NE(l.text.back(), ' ') << here << ": trailing blank";
            const std::string words(wording(l.text));
            // The doctor's note closes every body block in the same words.
            if (readings::doctor_note.find(words) != std::string_view::npos) continue;
            const auto [it, fresh] = seen_.emplace(words, here);
            EXPECT_TRUE(fresh) << here << " repeats " << it->second << ": \"" << words << "\"";
        }
    }

private:
    std::map<std::string, std::string> seen_;
};

// The wording checks over every block a hand table lists, across all of them.
template <class Row>
void check_listed_wording(const std::vector<Row>& expected, int Row::*key,
                          const std::vector<Keyed>& (*family_of)(int), std::string_view what) {
    Wordings seen;
    for_each_listed(expected, key, family_of, what, [&](const Row& r, const Keyed& block) {
        seen.check(block.lines, std::string(what) + " " + std::to_string(r.*key));
    });
}

// A key's two lists as the hand tables give them: a layout row or a facts row
// per point.
template <class Row>
struct KeyLists {
    int key;
    std::vector<Row> lucky;
    std::vector<Row> unlucky;
};

// Rows strictly inside the box that holds a list.
struct Rows {
    int above;
    int below;
};

// A line's place on a two-box screen.
struct At {
    int col;
    int row;
};

// Facts are matched without regard to case, as the wording may start a sentence.
inline std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Every word the facts table asks of a point stands in its text.
inline ::testing::AssertionResult has_words(std::string_view text,
                                            const std::vector<std::string_view>& words) {
    const std::string low = lower(text);
    for (std::string_view w : words)
        if (low.find(w) == std::string::npos)
            return ::testing::AssertionFailure() << "missing \"" << w << "\"";
    return ::testing::AssertionSuccess();
}

// The words of each listed point, its lines joined with labels and indents
// taken off; split by the hand layout, so it holds only where that test does.
template <class Pt>
std::vector<std::string> point_texts(const Page& lines, const std::vector<Pt>& pts) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t p = 0; p < pts.size() && at < lines.size(); ++p) {
        std::string text;
        for (std::size_t c = 0; c < pts[p].at.size() && at < lines.size(); ++c) {
            std::string_view s = lines[at++].text;
            s.remove_prefix(leading_blanks(s));
            std::size_t digits = 0;
            while (digits < s.size() && std::isdigit(static_cast<unsigned char>(s[digits])))
                ++digits;
            if (c == 0 && digits > 0 && s.substr(digits, 2) == ". ") s.remove_prefix(digits + 2);
            if (!text.empty()) text += ' ';
            text += s;
        }
        out.push_back(text);
    }
    return out;
}

// Each listed point says what its facts row asks: the names or figures that
// names(text, fact) checks, and every word of fact.words.
template <class Pt, class Fact, class Names>
void check_facts(const Page& lines, const std::vector<Pt>& pts, const std::vector<Fact>& want,
                 Names names) {
    const std::vector<std::string> texts = point_texts(lines, pts);
    ASSERT_EQ(texts.size(), want.size());
    for (std::size_t p = 0; p < texts.size(); ++p) {
        SCOPED_TRACE("point " + std::to_string(p + 1) + ": \"" + texts[p] + "\"");
        names(texts[p], want[p]);
        EXPECT_TRUE(has_words(texts[p], want[p].words));
    }
}

// One two-box list against its hand layout: place, box, label and indents.
// label(pt, text, number) gives the first line's label width or 0; a
// continuation in its point's column stands under the text, one elsewhere has
// its own column as indent.
template <class Pt, class LabelWidth>
void check_list(const Page& lines, const std::vector<Pt>& pts, Rows box, LabelWidth label) {
    std::size_t at = 0;
    for (std::size_t p = 0; p < pts.size(); ++p) {
        const int number = static_cast<int>(p + 1);
        SCOPED_TRACE("point " + std::to_string(number));
        std::size_t width = 0;
        for (std::size_t c = 0; c < pts[p].at.size(); ++c) {
            ASSERT_LT(at, lines.size()) << "line " << c << " missing";
            const Line& l = lines[at++];
            EXPECT_EQ(l.col, pts[p].at[c].col) << "\"" << l.text << "\"";
            EXPECT_EQ(l.row, pts[p].at[c].row) << "\"" << l.text << "\"";
            EXPECT_TRUE(fits_screen(l));
            EXPECT_GT(l.row, box.above);
            EXPECT_LT(l.row, box.below);
            if (c == 0) {
                width = label(pts[p], l.text, number);
                EXPECT_NE(width, 0u) << "\"" << l.text << "\"";
            } else if (l.col == pts[p].at[0].col) {
                EXPECT_TRUE(continues_under(l.text, width));
            } else {
                EXPECT_TRUE(continues_under(l.text, 0));
            }
        }
    }
    EXPECT_EQ(at, lines.size()) << "lines beyond the listed points";
}

// The hand tables of a two-box reading run key 1 to 9 in order and give facts
// for exactly the points they lay out.
template <class Layout, class Facts>
void check_hand_tables(std::size_t stored, const std::vector<Layout>& layout,
                       const std::vector<Facts>& facts) {
    EXPECT_EQ(stored, 9u);
    ASSERT_EQ(layout.size(), 9u);
    ASSERT_EQ(facts.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(layout[i].key, static_cast<int>(i + 1));
        EXPECT_EQ(facts[i].key, static_cast<int>(i + 1));
        EXPECT_EQ(facts[i].lucky.size(), layout[i].lucky.size()) << "key " << i + 1;
        EXPECT_EQ(facts[i].unlucky.size(), layout[i].unlucky.size()) << "key " << i + 1;
    }
}

// Runs check(lines, lucky) on a key's lucky list and then on its unlucky one,
// each named in failures.
template <class Check>
void each_list(const std::vector<readings::TwoBox>& entries, int key, Check check) {
    SCOPED_TRACE("key " + std::to_string(key));
    const readings::TwoBox& entry = entries.at(static_cast<std::size_t>(key - 1));
    {
        SCOPED_TRACE("lucky");
        check(entry.lucky, true);
    }
    {
        SCOPED_TRACE("unlucky");
        check(entry.unlucky, false);
    }
}

// Both lists of every key against the hand layout; box(key, lucky) gives the
// rows inside the list's box.
template <class KeyLayout, class Box, class LabelWidth>
void check_lists(const std::vector<readings::TwoBox>& entries,
                 const std::vector<KeyLayout>& layout, Box box, LabelWidth label) {
    ASSERT_EQ(entries.size(), layout.size());
    for (const KeyLayout& k : layout)
        each_list(entries, k.key, [&](const Page& lines, bool lucky) {
            check_list(lines, lucky ? k.lucky : k.unlucky, box(k.key, lucky), label);
        });
}

// Both lists of every key against the facts table, split by the hand layout.
template <class KeyLayout, class KeyFacts, class Names>
void check_all_facts(const std::vector<readings::TwoBox>& entries,
                     const std::vector<KeyLayout>& layout, const std::vector<KeyFacts>& facts,
                     Names names) {
    ASSERT_EQ(entries.size(), layout.size());
    for (const KeyFacts& k : facts) {
        const KeyLayout& lay = layout.at(static_cast<std::size_t>(k.key - 1));
        each_list(entries, k.key, [&](const Page& lines, bool lucky) {
            check_facts(lines, lucky ? lay.lucky : lay.unlucky, lucky ? k.lucky : k.unlucky,
                        names);
        });
    }
}

// Every line of a paged reading passes the wording checks, across all keys.
inline void check_paged_wording(const std::vector<readings::Block>& blocks) {
    Wordings seen;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        for (const Page& page : blocks[i].pages) seen.check(page, "key " + std::to_string(i + 1));
}

// Every line of a two-box reading passes the wording checks, across all keys.
inline void check_two_box_wording(const std::vector<readings::TwoBox>& entries) {
    Wordings seen;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string key = "key " + std::to_string(i + 1);
        seen.check(entries[i].lucky, key);
        seen.check(entries[i].unlucky, key);
    }
}

}  // namespace text_checks
