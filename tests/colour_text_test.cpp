// The colour blocks against their screen: the place of every line, the numbering
// and indents of both lists, and the colours each point must name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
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
    bool numbered = true;  // false: a lone line opening with one blank, no number
};

using KeyLayout = text_checks::KeyLists<Pt>;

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

using KeyFacts = text_checks::KeyLists<Fact>;

// Written from the table of facts for the colours reading.
const std::vector<KeyFacts> facts = {
    {1,
     {{{"Yellow", "Blue", "Light Blue"}, {"dark or light", "lucky"}},
      {{"Yellow"}, {"most favourable"}}},
     {{{"Black", "Brown"}, {"unlucky"}},
      {{}, {"not even", "border", "clothes"}}}},
    {2,
     {{{"Light Green"}, {"very favourable"}},
      {{}, {"wall", "painted", "encourage"}},
      {{"Light Yellow", "White"}, {"improve"}},
      {{"Green"}, {"clothes", "good"}}},
     {{{"Black", "Red", "Dark Blue"}, {"unlucky"}},
      {{}, {"avoid", "clothes", "paint"}}}},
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
      {{}, {"advice", "avoid"}},
      {{"Dark Red", "Black"}, {"above all"}}}},
    {8,
     {{{"Yellow", "Deep Green"}, {"lucky"}},
      {{"Blue"}, {"good"}}},
     {{{"Black", "Brown", "Red"}, {"other deep colours", "unlucky"}},
      {{"Deep Green", "Blue"}, {"avoid", "exception"}}}},
    {9,
     {{{"Red", "Dark Red", "Blue"}, {"lucky"}},
      {{}, {"red-bordered", "clothes"}}},
     {{{"Light Green"}, {"other light colours", "unlucky"}},
      {{}, {"advice", "avoid"}}}},
};

// Rows strictly inside the two boxes: 1 to 11 above, 13 to 23 below.
constexpr Rows lucky_box{1, 11};
constexpr Rows unlucky_box{13, 23};

// "N. " and its words, or for an unnumbered point one blank and then words.
std::size_t label_width(const Pt& pt, std::string_view s, int number) {
    if (pt.numbered) return text_checks::label_width(s, text_checks::number_label(number));
    if (s.size() > 1 && std::isdigit(static_cast<unsigned char>(s[1]))) return 0;
    return text_checks::label_width(s, " ");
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

TEST(ColourText, EveryFateNumberHasAnEntry) {
    text_checks::check_hand_tables(readings::colour_text.size(), layout, facts);
}

TEST(ColourText, LinesStandWhereTheScreenPrintsThem) {
    const auto box = [](int, bool lucky) { return lucky ? lucky_box : unlucky_box; };
    text_checks::check_lists(readings::colour_text, layout, box, label_width);
}

TEST(ColourText, PointsNameExactlyTheirColoursInOrder) {
    const auto colours = [](const std::string& text, const Fact& want) {
        const std::vector<std::string> named(want.colours.begin(), want.colours.end());
        EXPECT_EQ(colours_in(text), named);
    };
    text_checks::check_all_facts(readings::colour_text, layout, facts, colours);
}

// The unlucky box may warn of shades in general ("other deep colours"); a named
// colour of that shade in the lucky box above must then be named below as the
// exception, in the same words, or the screen calls one colour both lucky and
// unlucky.
TEST(ColourText, GeneralShadesToAvoidLeaveOutTheLuckyOnes) {
    const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> shades = {
        {"deep colours", {"Deep ", "Dark "}},
        {"light colours", {"Light "}},
    };
    for (std::size_t k = 0; k < readings::colour_text.size(); ++k) {
        SCOPED_TRACE("key " + std::to_string(k + 1));
        std::string lucky, unlucky;
        for (const readings::Line& l : readings::colour_text[k].lucky) lucky += std::string(l.text) + " ";
        for (const readings::Line& l : readings::colour_text[k].unlucky) unlucky += std::string(l.text) + " ";
        const std::string low = text_checks::lower(unlucky);
        for (const auto& [general, prefixes] : shades) {
            if (low.find(general) == std::string::npos) continue;
            const std::vector<std::string> below = colours_in(unlucky);
            for (const std::string& colour : colours_in(lucky))
                for (std::string_view prefix : prefixes)
                    if (colour.rfind(prefix, 0) == 0) {
                        EXPECT_NE(std::find(below.begin(), below.end(), colour), below.end())
                            << colour << " is lucky, yet \"" << unlucky << "\"";
                        EXPECT_NE(low.find("except"), std::string::npos) << unlucky;
                    }
        }
    }
}

// A colour is written as the reading names it, capitals included: a bare
// "green" beside "Deep Green" reads as another colour. Lower-case colour words
// may only describe (a red-bordered cloth), joined to the word they describe.
TEST(ColourText, ColourNamesAreNeverWrittenInLowerCase) {
    const std::regex bare(R"((^|[^-\w])(yellow|blue|black|brown|green|white|red|orange|rose|ash)([^-\w]|$))");
    for (int key = 1; key <= 9; ++key)
        text_checks::each_list(readings::colour_text, key, [&](const readings::Page& lines, bool) {
            for (const readings::Line& l : lines)
                EXPECT_FALSE(std::regex_search(std::string(l.text), bare)) << l.text;
        });
}

TEST(ColourText, TextIsPrintableAsciiAndNoLineIsCopied) {
    text_checks::check_two_box_wording(readings::colour_text);
}

}  // namespace
