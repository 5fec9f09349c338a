// The lucky-dates blocks against their screens: the place of every line, the
// numbering and indents of both lists, and the dates each point must carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "readings/texts.h"

namespace {

using readings::Line;
using readings::Page;

struct At {
    int col;
    int row;
};

// One point: its first line, then its continuations.
struct Pt {
    std::vector<At> at;
    bool blank_first = false;  // the line opens with a blank before the number
};

struct KeyLayout {
    int key;
    std::vector<Pt> lucky;
    std::vector<Pt> unlucky;
};

// Written from the lucky-dates screen sequence and layout table. Key 1's lists
// sit on two screens of their own, so their rows count from the top each time.
const std::vector<KeyLayout> layout = {
    {1,
     {{{{10, 4}}}, {{{10, 6}}}, {{{10, 8}}}, {{{10, 10}}, true}, {{{10, 12}}}, {{{10, 14}}}},
     {{{{10, 3}}}, {{{10, 5}}}, {{{10, 7}}}, {{{10, 9}}}, {{{10, 11}}}, {{{10, 13}}},
      {{{10, 15}}}}},
    {2, {{{{10, 3}}}, {{{10, 5}}}, {{{10, 7}}}, {{{10, 9}}}}, {{{{10, 14}}}, {{{10, 17}}}}},
    {3, {{{{10, 4}}}, {{{10, 6}}}}, {{{{10, 14}}}, {{{10, 16}}}}},
    {4, {{{{10, 3}, {15, 4}}}, {{{10, 6}, {15, 7}}}}, {{{{10, 14}}}, {{{10, 16}}}}},
    {5, {{{{10, 4}}}, {{{10, 6}}}}, {{{{10, 15}}}}},
    {6, {{{{10, 4}}}, {{{10, 7}}}}, {{{{10, 14}}}, {{{10, 17}}}}},
    {7, {{{{10, 4}}}, {{{10, 7}}}}, {{{{10, 15}}}}},
    {8, {{{{10, 3}}}, {{{10, 5}}}, {{{10, 7}}}, {{{10, 9}}}}, {{{{10, 14}}}, {{{10, 17}}}}},
    {9, {{{{10, 3}}}, {{{10, 5}}}, {{{10, 7}}}}, {{{{10, 14}}}, {{{10, 17}}}}},
};

// What a point must say: every figure in it, in order, and words that name its
// sense (matched in lower case). A remark carries no figure at all.
struct Fact {
    std::vector<int> figures;
    std::vector<std::string_view> words;
};

struct KeyFacts {
    int key;
    std::vector<Fact> lucky;
    std::vector<Fact> unlucky;
};

// Written from the table of facts for the dates reading.
const std::vector<KeyFacts> facts = {
    {1,
     {{{1, 10, 19, 28}, {"lucky"}},
      {{28}, {"not", "last"}},
      {{1}, {"date + month + year = 1", "success"}},
      {{4, 13, 22, 31}, {"important"}},
      {{}, {}},
      {{}, {}}},
     {{{8, 17, 26}, {"unlucky"}},
      {{}, {}},
      {{}, {}},
      {{}, {"journey"}},
      {{26}, {"worst"}},
      {{17}, {}},
      {{8}, {"date + month + year = 8", "unfavourable"}}}},
    {2,
     {{{7, 16, 25}, {"favourable"}},
      {{25}, {"strongest"}},
      {{1, 10, 19, 28}, {"lucky"}},
      {{2, 11, 20, 29}, {"important occasions"}}},
     {{{8, 9, 18, 26}, {"unfavourable"}},
      {{8, 9}, {"date + month + year = 8 or 9", "unfavourable"}}}},
    {3,
     {{{3, 9, 12, 18, 21, 27, 30}, {"favourable"}},
      {{3, 9}, {"important occasions", "marriage"}}},
     {{{6, 15, 24}, {"unfavourable"}},
      {{6}, {"date + month + year = 6", "unfavourable"}}}},
    {4,
     {{{1, 10, 19, 28, 28}, {"favourable", "victory", "not to last"}},
      {{4, 13, 22, 31}, {"important", "without effort", "not to step forward"}}},
     {{{8, 17, 26}, {"unfavourable"}},
      {{7, 6}, {"not good"}}}},
    {5,
     {{{5, 9, 14, 18, 23, 27}, {"favourable"}},
      {{}, {"every day"}}},
     {{{}, {"no unlucky dates"}}}},
    {6,
     {{{6, 15, 24}, {"favourable"}},
      {{9, 18, 27}, {"good"}}},
     {{{3, 12, 21, 30}, {"unfavourable"}},
      {{5, 14, 23}, {"no big decisions"}}}},
    {7,
     {{{2, 11, 20, 29}, {"favourable"}},
      {{1, 10, 19, 28}, {"good"}}},
     {{{7, 8, 16, 17, 26}, {"unfavourable"}}}},
    {8,
     {{{1, 10, 19, 28}, {"favourable"}},
      {{4, 13, 22, 31}, {"good"}},
      {{9, 18, 27}, {"good"}},
      {{9}, {"encouragement"}}},
     {{{8, 17, 26}, {"unfavourable"}},
      {{}, {"travel"}}}},
    {9,
     {{{5, 14, 23, 9, 18, 6, 15, 24, 21, 30}, {"favourable"}},
      {{1, 10}, {"good"}},
      {{27}, {"good"}}},
     {{{2, 11, 20, 29}, {"unfavourable"}},
      {{19}, {"bad thought"}}}},
};

constexpr int last_col = 78;

// Rows strictly inside the box that holds each list.
struct Rows {
    int above;
    int below;
};
Rows lucky_box(int key) { return key == 1 ? Rows{1, 17} : Rows{1, 10}; }
Rows unlucky_box(int key) { return key == 1 ? Rows{1, 17} : Rows{12, 22}; }

const readings::TwoBox& entry(int key) {
    return readings::ldate_text.at(static_cast<std::size_t>(key - 1));
}

std::size_t leading_blanks(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && s[n] == ' ') ++n;
    return n;
}

// Width of "N. " at the start of a first line (after the opening blank if the
// point has one), or 0 when the line does not open that way.
std::size_t label_width(std::string_view s, int number, bool blank_first) {
    std::string label = std::to_string(number) + ". ";
    if (blank_first) label.insert(0, " ");
    if (s.substr(0, label.size()) != label) return 0;
    if (s.size() <= label.size() || s[label.size()] == ' ') return 0;
    return label.size();
}

// The words of each point, its lines joined, labels and indents taken off.
// Splits the list by the hand layout, so it only holds when the layout test does.
std::vector<std::string> point_texts(const Page& lines, const std::vector<Pt>& pts) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t p = 0; p < pts.size() && at < lines.size(); ++p) {
        std::string text;
        for (std::size_t c = 0; c < pts[p].at.size() && at < lines.size(); ++c) {
            std::string_view s = lines[at++].text;
            if (c == 0) s.remove_prefix(std::min(s.size(), s.find(". ") + 2));
            s.remove_prefix(leading_blanks(s));
            if (!text.empty()) text += ' ';
            text += s;
        }
        out.push_back(text);
    }
    return out;
}

std::vector<int> figures_in(std::string_view s) {
    std::vector<int> out;
    for (std::size_t i = 0; i < s.size();) {
        if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            int v = 0;
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
                v = v * 10 + (s[i++] - '0');
            out.push_back(v);
        } else {
            ++i;
        }
    }
    return out;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void check_list(const Page& lines, const std::vector<Pt>& pts, Rows box) {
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
            EXPECT_LE(l.col + static_cast<int>(l.text.size()) - 1, last_col)
                << "\"" << l.text << "\"";
            EXPECT_GT(l.row, box.above);
            EXPECT_LT(l.row, box.below);
            if (c == 0) {
                width = label_width(l.text, number, pts[p].blank_first);
                EXPECT_NE(width, 0u) << "\"" << l.text << "\"";
            } else if (l.col == pts[p].at[0].col) {
                // Under the first line's text.
                EXPECT_EQ(leading_blanks(l.text), width) << "\"" << l.text << "\"";
                EXPECT_LT(width, l.text.size()) << "empty continuation";
            } else {
                // Its own column is the indent.
                EXPECT_EQ(leading_blanks(l.text), 0u) << "\"" << l.text << "\"";
                EXPECT_FALSE(l.text.empty());
            }
        }
    }
    EXPECT_EQ(at, lines.size()) << "lines beyond the listed points";
}

TEST(LdateText, EveryFateNumberHasAnEntry) {
    EXPECT_EQ(readings::ldate_text.size(), 9u);
    ASSERT_EQ(layout.size(), 9u);
    ASSERT_EQ(facts.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(layout[i].key, static_cast<int>(i + 1));
        EXPECT_EQ(facts[i].key, static_cast<int>(i + 1));
        EXPECT_EQ(facts[i].lucky.size(), layout[i].lucky.size()) << "key " << i + 1;
        EXPECT_EQ(facts[i].unlucky.size(), layout[i].unlucky.size()) << "key " << i + 1;
    }
}

TEST(LdateText, LinesStandWhereTheScreensPrintThem) {
    ASSERT_EQ(readings::ldate_text.size(), layout.size());
    for (const KeyLayout& k : layout) {
        SCOPED_TRACE("key " + std::to_string(k.key));
        {
            SCOPED_TRACE("lucky");
            check_list(entry(k.key).lucky, k.lucky, lucky_box(k.key));
        }
        {
            SCOPED_TRACE("unlucky");
            check_list(entry(k.key).unlucky, k.unlucky, unlucky_box(k.key));
        }
    }
}

void check_facts(const Page& lines, const std::vector<Pt>& pts, const std::vector<Fact>& want) {
    const std::vector<std::string> texts = point_texts(lines, pts);
    ASSERT_EQ(texts.size(), want.size());
    for (std::size_t p = 0; p < texts.size(); ++p) {
        SCOPED_TRACE("point " + std::to_string(p + 1) + ": \"" + texts[p] + "\"");
        EXPECT_EQ(figures_in(texts[p]), want[p].figures);
        const std::string low = lower(texts[p]);
        for (std::string_view w : want[p].words)
            EXPECT_NE(low.find(w), std::string::npos) << "missing \"" << w << "\"";
    }
}

TEST(LdateText, PointsCarryExactlyTheirDatesAndSense) {
    ASSERT_EQ(readings::ldate_text.size(), layout.size());
    for (const KeyFacts& k : facts) {
        SCOPED_TRACE("key " + std::to_string(k.key));
        const KeyLayout& lay = layout.at(static_cast<std::size_t>(k.key - 1));
        {
            SCOPED_TRACE("lucky");
            check_facts(entry(k.key).lucky, lay.lucky, k.lucky);
        }
        {
            SCOPED_TRACE("unlucky");
            check_facts(entry(k.key).unlucky, lay.unlucky, k.unlucky);
        }
    }
}

TEST(LdateText, TextIsPrintableAsciiAndNoLineIsCopied) {
    std::map<std::string, std::string> seen;  // wording without its label, to where it stands
    for (int key = 1; key <= 9; ++key) {
        for (const Page* list : {&entry(key).lucky, &entry(key).unlucky}) {
            for (const Line& l : *list) {
                const std::string where = "key " + std::to_string(key) + " row " +
                                          std::to_string(l.row);
                for (char ch : l.text)
                    EXPECT_TRUE(ch >= 32 && ch <= 126) << where << " byte " << int(ch);
                std::string_view body = l.text;
                body.remove_prefix(leading_blanks(body));
                const std::size_t dot = body.find(". ");
                if (dot != std::string_view::npos && dot <= 2) body.remove_prefix(dot + 2);
                const auto [it, fresh] = seen.emplace(std::string(body), where);
                EXPECT_TRUE(fresh) << where << " repeats " << it->second << ": \"" << body << "\"";
            }
        }
    }
}

}  // namespace
