// Phrases and hedges across every reading a customer can be shown. A reading that
// borrows a sentence from another reads as padding when both are on the screen
// (the general and birth-date readings meet whenever the Fate and Birth Numbers
// agree), so no run of eight words may stand in two points anywhere; the lucky
// dates are left out, since their lists of dates repeat by nature. Points speak
// plainly: at most one hedge ("said to", "tends to", ...) in any of them.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "readings/layout.h"
#include "readings/texts.h"
#include "text_checks.h"

namespace {

using readings::Page;

struct Point {
    std::string page;   // reading, key and page
    std::string where;  // the page and the first row, for the failure message
    std::string text;   // its lines joined
};

// The length of a point's label ("N." and its blanks), 0 on a continuation.
std::size_t label_length(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    std::size_t digits = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i == digits || i == s.size() || s[i] != '.') return 0;
    ++i;
    while (i < s.size() && s[i] == ' ') ++i;
    return i;
}

std::string trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return std::string(s);
}

void add_page(std::vector<Point>& out, const Page& page, const std::string& where) {
    for (const auto& line : page) {
        std::size_t label = label_length(line.text);
        if (out.empty() || label || out.back().page != where)
            out.push_back({where, where + " row " + std::to_string(line.row), trimmed(line.text.substr(label))});
        else
            out.back().text += " " + trimmed(line.text);
    }
}

std::vector<Point> every_point() {
    std::vector<Point> points;
    auto blocks = [&](const char* name, const std::vector<readings::Block>& table) {
        for (std::size_t k = 0; k < table.size(); ++k)
            for (std::size_t p = 0; p < table[k].pages.size(); ++p)
                add_page(points, table[k].pages[p],
                         std::string(name) + " key " + std::to_string(k + 1) + " page " +
                             std::to_string(p + 1));
    };
    blocks("general", readings::gene_text);
    blocks("body", readings::body_text);
    blocks("marriage", readings::mar_text);
    for (std::size_t k = 0; k < readings::colour_text.size(); ++k) {
        std::string key = " key " + std::to_string(k + 1);
        add_page(points, readings::colour_text[k].lucky, "colours lucky" + key);
        add_page(points, readings::colour_text[k].unlucky, "colours unlucky" + key);
    }
    auto keyed = [&](const char* name, const std::vector<readings::Keyed>& family) {
        for (const auto& b : family) add_page(points, b.lines, std::string(name) + " " + std::to_string(b.key));
    };
    for (const auto* f : {&readings::pec_name_f1, &readings::pec_name_f2, &readings::pec_name_f3,
                          &readings::pec_name_f4, &readings::pec_name_f5, &readings::pec_name_f6,
                          &readings::pec_name_f7, &readings::pec_name_f8, &readings::pec_name_f9})
        keyed("name total", *f);
    for (const auto* f : {&readings::pec_date_f1, &readings::pec_date_f2, &readings::pec_date_f3,
                          &readings::pec_date_f4, &readings::pec_date_f5, &readings::pec_date_f6,
                          &readings::pec_date_f7, &readings::pec_date_f8, &readings::pec_date_f9})
        keyed("birth day", *f);
    return points;
}

TEST(TextPhrases, NoRunOfEightWordsStandsInTwoPoints) {
    const std::vector<Point> points = every_point();
    ASSERT_GT(points.size(), 600u);  // every reading but the dates was gathered
    std::map<std::string, std::size_t> first;  // phrase -> the point it first stood in
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].text == readings::doctor_note) continue;  // meant to stand in every body block
        std::vector<std::string> w = text_checks::words_of(points[i].text);
        for (std::size_t k = 0; k + 8 <= w.size(); ++k) {
            std::string phrase;
            for (std::size_t j = k; j < k + 8; ++j) phrase += (j > k ? " " : "") + w[j];
            auto [it, fresh] = first.emplace(phrase, i);
            EXPECT_TRUE(fresh || it->second == i)
                << "\"" << phrase << "\" in " << points[it->second].where << " and " << points[i].where;
        }
    }
}

TEST(TextPhrases, NoPointCarriesMoreThanOneHedge) {
    const std::regex hedge(R"(\b(said to|it is said|is said|are said|tends? to|thought to|believed to)\b)",
                           std::regex::icase);
    for (const Point& p : every_point()) {
        auto n = std::distance(std::sregex_iterator(p.text.begin(), p.text.end(), hedge), std::sregex_iterator());
        EXPECT_LE(n, 1) << p.where << ": " << p.text;
    }
}

// Five words in a row read twice by one customer read as padding. A customer
// opens one name block beside the block of their day of birth, the general,
// body, colour and dates readings of their Fate Number and the marriage reading
// of their Name Number. Fate and day may be anything, so a name block shares no
// run of five words with any of those readings, with its own family's marriage
// block, or with itself.
TEST(TextPhrases, ANameBlockSharesNoFiveWordsWithWhatItsReaderOpens) {
    std::vector<Point> points = every_point();
    for (std::size_t k = 0; k < readings::ldate_text.size(); ++k) {
        std::string key = " key " + std::to_string(k + 1);
        add_page(points, readings::ldate_text[k].lucky, "dates lucky" + key);
        add_page(points, readings::ldate_text[k].unlucky, "dates unlucky" + key);
    }
    auto runs = [](const std::string& text) {
        std::vector<std::string> w = text_checks::words_of(text), out;
        for (std::size_t k = 0; k + 5 <= w.size(); ++k) {
            std::string phrase;
            for (std::size_t j = k; j < k + 5; ++j) phrase += (j > k ? " " : "") + w[j];
            out.push_back(phrase);
        }
        return out;
    };
    const std::string name = "name total ", marriage = "marriage key ";
    std::map<std::string, std::vector<std::size_t>> elsewhere;  // phrase -> points outside names
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].page.rfind(name, 0) != 0)
            for (const std::string& r : runs(points[i].text)) elsewhere[r].push_back(i);
    std::map<std::string, std::string> in_block;  // phrase -> where it stood in this block
    std::string block;
    for (const Point& p : points) {
        if (p.page.rfind(name, 0) != 0) continue;
        if (p.page != block) in_block.clear(), block = p.page;
        const int family = (std::stoi(p.page.substr(name.size())) - 1) % 9 + 1;
        for (const std::string& r : runs(p.text)) {
            auto [it, fresh] = in_block.emplace(r, p.where);
            EXPECT_TRUE(fresh || it->second == p.where)
                << "\"" << r << "\" twice in " << block;
            auto other = elsewhere.find(r);
            if (other == elsewhere.end()) continue;
            for (std::size_t i : other->second) {
                const std::string& page = points[i].page;
                if (page.rfind(marriage, 0) == 0 &&
                    std::stoi(page.substr(marriage.size())) != family)
                    continue;  // another Name Number's marriage block
                ADD_FAILURE() << "\"" << r << "\" in " << p.where << " and " << points[i].where;
            }
        }
    }
}

// Name blocks tell what tradition holds; they promise nothing and keep clear
// of the words a book read whole wears out.
TEST(TextPhrases, NameBlocksMakeNoPromisesAndAvoidWornWords) {
    const std::regex banned(
        R"((promises? (you|a|an|the)|brings? success|guarantees?|will (bring|be|come|find|make|win)|restores?|quiet(ly)?|carr(y|ies) you|comes naturally|runs deep|weighs?|for you\.))",
        std::regex::icase);
    for (const Point& p : every_point()) {
        if (p.page.rfind("name total ", 0) != 0) continue;
        std::smatch m;
        EXPECT_FALSE(std::regex_search(p.text, m, banned)) << p.where << ": \"" << m.str() << "\" in " << p.text;
    }
}

// The gathering itself: a continuation belongs to the point above it; a new label
// or a new page starts a point of its own.
TEST(TextPhrases, ContinuationsJoinTheirPoint) {
    std::vector<Point> points;
    add_page(points, {{8, 3, "1. A first point that"}, {8, 4, "   carries on here."}, {8, 6, "2. Another."}}, "t");
    add_page(points, {{8, 3, "the next page"}}, "u");
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].text, "A first point that carries on here.");
    EXPECT_EQ(text_checks::words_of(points[0].text).size(), 7u);
    EXPECT_EQ(points[1].text, "Another.");
    EXPECT_EQ(points[2].text, "the next page");
}

}  // namespace
