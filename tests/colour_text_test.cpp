// The colour blocks against their screen: the place of every line, the numbering
// and indents of both lists, and the colours each point must name.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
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
    bool numbered = true;  // false: a lone line opening with one blank, no number
};

struct KeyLayout {
    int key;
    std::vector<Pt> lucky;
    std::vector<Pt> unlucky;
};

// Written from the colours layout table.
const std::vector<KeyLayout> layout = {
    {1, {{{{10, 4}}}, {{{10, 7}}}}, {{{{8, 16}}}, {{{8, 19}}}}},
    {2, {{{{10, 3}}}, {{{10, 5}, {10, 6}}}, {{{10, 8}}}, {{{10, 10}}}},
     {{{{10, 16}}}, {{{10, 19}}}}},
    {3, {{{{10, 4}}}, {{{10, 7}}}}, {{{{10, 16}}}, {{{8, 19}}}}},
    {4, {{{{10, 3}}}, {{{10, 6}}}, {{{10, 9}}}}, {{{{10, 16}}}, {{{10, 19}}}}},
    {5, {{{{10, 4}}}, {{{10, 7}}}}, {{{{10, 17}}, false}}},
    {6, {{{{10, 4}, {10, 5}}}}, {{{{10, 16}}}, {{{10, 19}}}}},
    {7, {{{{10, 3}, {10, 4}}}, {{{10, 7}}}}, {{{{10, 15}}}, {{{10, 17}}}, {{{10, 19}}}}},
    {8, {{{{10, 4}}}, {{{10, 7}}}}, {{{{10, 16}}}, {{{10, 19}}}}},
    {9, {{{{10, 4}}}, {{{10, 7}}}}, {{{{10, 16}}}, {{{10, 19}}}}},
};

// What a point must say: every colour it names, in order, and words that give
// its sense (matched in lower case). Shades spoken of in general ("all deep
// colours") are words, not names.
struct Fact {
    std::vector<std::string_view> colours;
    std::vector<std::string_view> words;
};

struct KeyFacts {
    int key;
    std::vector<Fact> lucky;
    std::vector<Fact> unlucky;
};

// Written from the table of facts for the colours reading.
const std::vector<KeyFacts> facts = {
    {1,
     {{{"Yellow", "Blue", "Light Blue"}, {"dark or light", "lucky"}},
      {{"Yellow"}, {"most favourable"}}},
     {{{"Black", "Brown"}, {"unlucky"}},
      {{}, {"not even", "border", "dress"}}}},
    {2,
     {{{"Light Green"}, {"very favourable"}},
      {{}, {"wall", "painted", "encourage"}},
      {{"Light Yellow", "White"}, {"improve"}},
      {{"Green"}, {"dress", "good"}}},
     {{{"Black", "Red", "Dark Blue"}, {"unlucky"}},
      {{}, {"avoid", "dress", "painting"}}}},
    {3,
     {{{"Orange", "Rose", "Reddish", "Light Blue", "Yellow", "Red"}, {"lucky"}},
      {{"Lotus"}, {"very lucky"}}},
     {{{"Dark Blue", "Black", "Deep Green"}, {"unlucky"}},
      {{}, {"advised", "avoid"}}}},
    {4,
     {{{"Light Blue", "Blue"}, {"stripes", "lucky"}},
      {{"Light Blue"}, {"peace"}},
      {{"Yellow"}, {"very lucky"}}},
     {{{"Black", "Brown"}, {"not suit"}},
      {{}, {"avoid"}}}},
    {5,
     {{{"Ash"}, {"very lucky"}},
      {{}, {"silky clothes", "good"}}},
     {{{}, {"avoid", "deep colours"}}}},
    {6,
     {{{"Deep Green", "Deep Blue", "Blue", "Green", "Red"}, {"other", "lucky"}}},
     {{{"White", "Yellow", "Rose"}, {"unlucky"}},
      {{}, {"advised", "avoid"}}}},
    {7,
     {{{"White", "Light Yellow", "Light Green", "Light Blue"}, {"lucky"}},
      {{}, {"all light colours"}}},
     {{{}, {"all deep colours", "unlucky"}},
      {{}, {"advised", "avoid"}},
      {{"Dark Red", "Black"}, {"above all"}}}},
    {8,
     {{{"Yellow", "Deep Green"}, {"lucky"}},
      {{"Blue"}, {"alone"}}},
     {{{"Black", "Brown", "Red"}, {"other deep colours", "unlucky"}},
      {{}, {"avoid"}}}},
    {9,
     {{{"Red", "Dark Red", "Blue"}, {"lucky"}},
      {{}, {"red-bordered", "clothes"}}},
     {{{"Light Green"}, {"other light colours", "unlucky"}},
      {{}, {"advised", "avoid"}}}},
};

constexpr int last_col = 78;

// Rows strictly inside the two boxes: 1 to 11 above, 13 to 23 below.
struct Rows {
    int above;
    int below;
};
constexpr Rows lucky_box{1, 11};
constexpr Rows unlucky_box{13, 23};

const readings::TwoBox& entry(int key) {
    return readings::colour_text.at(static_cast<std::size_t>(key - 1));
}

std::size_t leading_blanks(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && s[n] == ' ') ++n;
    return n;
}

// Width of "N. " at the start of a first line, or of the one opening blank of
// an unnumbered line; 0 when the line does not open that way.
std::size_t label_width(std::string_view s, int number, bool numbered) {
    const std::string label = numbered ? std::to_string(number) + ". " : " ";
    if (s.substr(0, label.size()) != label) return 0;
    if (s.size() <= label.size() || s[label.size()] == ' ') return 0;
    if (!numbered && std::isdigit(static_cast<unsigned char>(s[1]))) return 0;
    return label.size();
}

// The words of each point, its lines joined, labels and indents taken off.
std::vector<std::string> point_texts(const Page& lines, const std::vector<Pt>& pts) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t p = 0; p < pts.size() && at < lines.size(); ++p) {
        std::string text;
        for (std::size_t c = 0; c < pts[p].at.size() && at < lines.size(); ++c) {
            std::string_view s = lines[at++].text;
            if (c == 0 && pts[p].numbered) s.remove_prefix(std::min(s.size(), s.find(". ") + 2));
            s.remove_prefix(leading_blanks(s));
            if (!text.empty()) text += ' ';
            text += s;
        }
        out.push_back(text);
    }
    return out;
}

// The capitalised colour names in a text, a shade word joined to the colour
// that follows it ("Light Blue", "Deep Green").
std::vector<std::string> colours_in(std::string_view s) {
    static const std::set<std::string> names = {"Yellow", "Blue",  "Black",   "Brown",
                                                "Green",  "White", "Red",     "Orange",
                                                "Rose",   "Ash",   "Reddish", "Lotus"};
    static const std::set<std::string> shades = {"Light", "Dark", "Deep"};
    std::vector<std::string> words;
    std::string w;
    for (char ch : s) {
        if (std::isalpha(static_cast<unsigned char>(ch))) {
            w += ch;
        } else if (!w.empty()) {
            words.push_back(w);
            w.clear();
        }
    }
    if (!w.empty()) words.push_back(w);

    std::vector<std::string> out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (shades.count(words[i]) && i + 1 < words.size() && names.count(words[i + 1])) {
            out.push_back(words[i] + " " + words[i + 1]);
            ++i;
        } else if (names.count(words[i])) {
            out.push_back(words[i]);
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
                width = label_width(l.text, number, pts[p].numbered);
                EXPECT_NE(width, 0u) << "\"" << l.text << "\"";
            } else {
                EXPECT_EQ(leading_blanks(l.text), width) << "\"" << l.text << "\"";
                EXPECT_LT(width, l.text.size()) << "empty continuation";
            }
        }
    }
    EXPECT_EQ(at, lines.size()) << "lines beyond the listed points";
}

void check_facts(const Page& lines, const std::vector<Pt>& pts, const std::vector<Fact>& want) {
    const std::vector<std::string> texts = point_texts(lines, pts);
    ASSERT_EQ(texts.size(), want.size());
    for (std::size_t p = 0; p < texts.size(); ++p) {
        SCOPED_TRACE("point " + std::to_string(p + 1) + ": \"" + texts[p] + "\"");
        const std::vector<std::string> got = colours_in(texts[p]);
        EXPECT_EQ(got, std::vector<std::string>(want[p].colours.begin(), want[p].colours.end()));
        const std::string low = lower(texts[p]);
        for (std::string_view w : want[p].words)
            EXPECT_NE(low.find(w), std::string::npos) << "missing \"" << w << "\"";
    }
}

TEST(ColourText, EveryFateNumberHasAnEntry) {
    EXPECT_EQ(readings::colour_text.size(), 9u);
    ASSERT_EQ(layout.size(), 9u);
    ASSERT_EQ(facts.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(layout[i].key, static_cast<int>(i + 1));
        EXPECT_EQ(facts[i].key, static_cast<int>(i + 1));
        EXPECT_EQ(facts[i].lucky.size(), layout[i].lucky.size()) << "key " << i + 1;
        EXPECT_EQ(facts[i].unlucky.size(), layout[i].unlucky.size()) << "key " << i + 1;
    }
}

TEST(ColourText, LinesStandWhereTheScreenPrintsThem) {
    ASSERT_EQ(readings::colour_text.size(), layout.size());
    for (const KeyLayout& k : layout) {
        SCOPED_TRACE("key " + std::to_string(k.key));
        {
            SCOPED_TRACE("lucky");
            check_list(entry(k.key).lucky, k.lucky, lucky_box);
        }
        {
            SCOPED_TRACE("unlucky");
            check_list(entry(k.key).unlucky, k.unlucky, unlucky_box);
        }
    }
}

TEST(ColourText, PointsNameExactlyTheirColoursInOrder) {
    ASSERT_EQ(readings::colour_text.size(), layout.size());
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

TEST(ColourText, TextIsPrintableAsciiAndNoLineIsCopied) {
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
