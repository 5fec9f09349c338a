// The lucky-dates blocks against their screens: the place of every line, the
// numbering and indents of both lists, and the dates each point must carry.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "readings/texts.h"
#include "text_checks.h"

namespace {

using text_checks::At;
using text_checks::Rows;

// One point: its first line, then its continuations.
struct Pt {
    std::vector<At> at;
    bool blank_first = false;  // the line opens with a blank before the number
};

using KeyLayout = text_checks::KeyLists<Pt>;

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

using KeyFacts = text_checks::KeyLists<Fact>;

// Written from the table of facts for the dates reading.
const std::vector<KeyFacts> facts = {
    {1,
     {{{1, 10, 19, 28}, {"lucky"}},
      {{28}, {"not", "last"}},
      {{1}, {"full date adds up to", "success"}},
      {{4, 13, 22, 31}, {"important"}},
      {{}, {}},
      {{}, {}}},
     {{{8, 17, 26}, {"unlucky"}},
      {{}, {}},
      {{}, {}},
      {{}, {"journey"}},
      {{26}, {"worst"}},
      {{17}, {}},
      {{8}, {"full date", "adds up to", "avoid"}}}},
    {2,
     {{{7, 16, 25}, {"favourable"}},
      {{25}, {"strongest"}},
      {{1, 10, 19, 28}, {"lucky"}},
      {{2, 11, 20, 29}, {"important occasions"}}},
     {{{8, 9, 18, 26}, {"unfavourable"}},
      {{8, 9}, {"full date", "adds up to", "avoid"}}}},
    {3,
     {{{3, 9, 12, 18, 21, 27, 30}, {"favourable"}},
      {{3, 9}, {"important occasions", "marriage"}}},
     {{{6, 15, 24}, {"unfavourable"}},
      {{6}, {"full date", "adds up to", "avoid"}}}},
    {4,
     {{{1, 10, 19, 28, 28}, {"favourable", "victory", "not last"}},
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

// Rows strictly inside the box that holds each list.
Rows lucky_box(int key) { return key == 1 ? Rows{1, 17} : Rows{1, 10}; }
Rows unlucky_box(int key) { return key == 1 ? Rows{1, 17} : Rows{12, 22}; }

// "N. " and its words, after the opening blank where the point has one.
std::size_t label_width(const Pt& pt, std::string_view s, int number) {
    const std::size_t before = pt.blank_first ? 1 : 0;
    return text_checks::label_width(s, text_checks::number_label(number, 1, before));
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

TEST(LdateText, EveryFateNumberHasAnEntry) {
    text_checks::check_hand_tables(readings::ldate_text.size(), layout, facts);
}

TEST(LdateText, LinesStandWhereTheScreensPrintThem) {
    const auto box = [](int key, bool lucky) { return lucky ? lucky_box(key) : unlucky_box(key); };
    text_checks::check_lists(readings::ldate_text, layout, box, label_width);
}

TEST(LdateText, PointsCarryExactlyTheirDatesAndSense) {
    const auto dates = [](const std::string& text, const Fact& want) {
        EXPECT_EQ(figures_in(text), want.figures);
    };
    text_checks::check_all_facts(readings::ldate_text, layout, facts, dates);
}

// A customer adding 1 + 1 + 2024 gets 2026: every list that rests on the sum
// of a full date also says, in its own box, that the digits are added one by one.
TEST(LdateText, EveryListWithASumSaysHowToAddIt) {
    for (int key = 1; key <= 9; ++key)
        text_checks::each_list(readings::ldate_text, key, [](const readings::Page& lines, bool) {
            std::string all;
            for (const readings::Line& l : lines) all += text_checks::lower(l.text) + " ";
            if (all.find("adds up to") == std::string::npos) return;
            EXPECT_NE(all.find("digit"), std::string::npos) << all;
        });
}

// One form for the same thing across the reading: dates as figures, never
// ordinals; "of any month", never "of every month"; and a sum is never the
// subject of a sentence ("Date + Month + Year = 8 is ...").
TEST(LdateText, TermsKeepOneForm) {
    const std::regex ordinal(R"(\d(st|nd|rd|th)\b)");
    for (int key = 1; key <= 9; ++key)
        text_checks::each_list(readings::ldate_text, key, [&](const readings::Page& lines, bool) {
            for (const readings::Line& l : lines) {
                const std::string text(l.text);
                const std::string low = text_checks::lower(text);
                EXPECT_FALSE(std::regex_search(text, ordinal)) << text;
                EXPECT_EQ(low.find("every month"), std::string::npos) << text;
                EXPECT_EQ(low.find(" = "), std::string::npos) << text;
            }
        });
}

TEST(LdateText, TextIsPrintableAsciiAndNoLineIsCopied) {
    text_checks::check_two_box_wording(readings::ldate_text);
}

}  // namespace
