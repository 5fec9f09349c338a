// What one customer reads together: the general, body, dates and colours
// blocks of their Fate Number, the marriage and name blocks of their Name
// Number, and the block of their day of birth. Read side by side, on screen
// or printed, a phrase met twice reads as padding, so no run of five words
// may stand in two points that can reach the same customer.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "readings/texts.h"
#include "text_checks.h"

namespace {

using readings::Page;

// What chooses a block for a customer: the Fate Number, the Name Number or the day.
enum class By { fate, name, day };

struct Point {
    std::string reading;
    int block;  // the key of the block within its reading
    By by;
    int number;  // the customer number the block is chosen by
    std::string where;
    std::vector<std::string> words;
};

// A line that opens with "N." starts a point; the first line of a list does too.
bool starts_point(std::string_view s) {
    s.remove_prefix(text_checks::leading_blanks(s));
    std::size_t digits = 0;
    while (digits < s.size() && std::isdigit(static_cast<unsigned char>(s[digits]))) ++digits;
    return digits > 0 && digits < s.size() && s[digits] == '.';
}

struct Gather {
    std::vector<Point> points;

    void page(const Page& lines, const std::string& reading, int block, By by, int number) {
        bool first = true;
        for (const readings::Line& l : lines) {
            std::string_view s = l.text;
            if (first || starts_point(s)) {
                if (readings::doctor_note.find(text_checks::wording(s)) == 0) return;
                points.push_back({reading, block, by, number,
                                  reading + " " + std::to_string(block) + " row " + std::to_string(l.row),
                                  {}});
                s = text_checks::wording(s);
            }
            first = false;
            for (std::string& w : text_checks::words_of(s)) points.back().words.push_back(std::move(w));
        }
    }
};

// Two points reach one customer when they stand in one block, or in blocks of
// two readings that the customer's numbers can choose together.
bool meet(const Point& a, const Point& b) {
    if (a.reading == b.reading) return a.block == b.block;
    if (a.by == b.by && a.by != By::day) return a.number == b.number;
    return true;
}

std::vector<Point> every_point() {
    Gather g;
    for (int k = 1; k <= 9; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        for (const Page& p : readings::gene_text.at(i).pages) g.page(p, "general", k, By::fate, k);
        for (const Page& p : readings::body_text.at(i).pages) g.page(p, "body", k, By::fate, k);
        g.page(readings::ldate_text.at(i).lucky, "lucky dates", k, By::fate, k);
        g.page(readings::ldate_text.at(i).unlucky, "unlucky dates", k, By::fate, k);
        g.page(readings::colour_text.at(i).lucky, "lucky colours", k, By::fate, k);
        g.page(readings::colour_text.at(i).unlucky, "unlucky colours", k, By::fate, k);
        for (const Page& p : readings::mar_text.at(i).pages) g.page(p, "marriage", k, By::name, k);
        for (const readings::Keyed& b : text_checks::name_family(k))
            g.page(b.lines, "name total", b.key, By::name, k);
        for (const readings::Keyed& b : text_checks::date_family(k))
            g.page(b.lines, "birth day", b.key, By::day, b.key);
    }
    return g.points;
}

TEST(CustomerText, NoRunOfFiveWordsReachesOneCustomerTwice) {
    constexpr std::size_t run = 5;
    const std::vector<Point> points = every_point();
    ASSERT_GT(points.size(), 650u);  // every reading was gathered
    std::map<std::string, std::vector<std::size_t>> seen;  // phrase -> points it stands in
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::vector<std::string>& w = points[i].words;
        for (std::size_t k = 0; k + run <= w.size(); ++k) {
            std::string phrase;
            for (std::size_t j = k; j < k + run; ++j) phrase += (j > k ? " " : "") + w[j];
            std::vector<std::size_t>& at = seen[phrase];
            for (std::size_t before : at)
                EXPECT_FALSE(before != i && meet(points[before], points[i]))
                    << "\"" << phrase << "\" in " << points[before].where << " and " << points[i].where;
            if (at.empty() || at.back() != i) at.push_back(i);
        }
    }
}

// The gathering itself: points split at labels, the doctor's note is left out,
// and blocks meet only as one customer's numbers can choose them.
TEST(CustomerText, PointsSplitAtLabelsAndMeetAsCustomersDo) {
    Gather g;
    g.page({{8, 3, "1. A first point that"}, {8, 4, "   carries on here."}, {8, 6, "2. Another."}},
           "general", 3, By::fate, 3);
    ASSERT_EQ(g.points.size(), 2u);
    EXPECT_EQ(g.points[0].words.size(), 7u);
    EXPECT_EQ(g.points[1].words, std::vector<std::string>{"another"});

    const Point fate3{"general", 3, By::fate, 3, "", {}};
    const Point body3{"body", 3, By::fate, 3, "", {}};
    const Point body4{"body", 4, By::fate, 4, "", {}};
    const Point name21{"name total", 21, By::name, 3, "", {}};
    const Point mar4{"marriage", 4, By::name, 4, "", {}};
    const Point day17{"birth day", 17, By::day, 17, "", {}};
    const Point day26{"birth day", 26, By::day, 26, "", {}};
    EXPECT_TRUE(meet(fate3, body3));
    EXPECT_FALSE(meet(fate3, body4));
    EXPECT_FALSE(meet(name21, mar4));
    EXPECT_TRUE(meet(mar4, body4));
    EXPECT_TRUE(meet(day17, name21));
    EXPECT_FALSE(meet(day17, day26));
    EXPECT_TRUE(meet(day17, day17));
}

// The first words of each block of a reading, lower case, as many as asked.
std::vector<std::string> openings(const std::vector<Point>& points, const std::string& reading,
                                  std::size_t count) {
    std::vector<std::string> out;
    int block = -1;
    for (const Point& p : points) {
        if (p.reading != reading || p.block == block) continue;
        block = p.block;
        std::string first;
        for (std::size_t i = 0; i < count && i < p.words.size(); ++i)
            first += (i ? " " : "") + p.words[i];
        out.push_back(first);
    }
    return out;
}

// No formula opens a reading: the first two words of a block are shared by at
// most a third of its blocks, and every block speaks to the customer as "you"
// rather than of "people of this number" or "people born on" a day.
TEST(CustomerText, BlocksOpenInTheirOwnWordsAndSpeakToTheReader) {
    const std::vector<Point> points = every_point();
    for (const char* reading : {"general", "body", "marriage", "birth day"}) {
        SCOPED_TRACE(reading);
        const std::vector<std::string> firsts = openings(points, reading, 2);
        ASSERT_GE(firsts.size(), 9u);
        std::map<std::string, std::size_t> count;
        for (const std::string& f : firsts) ++count[f];
        for (const auto& [words, n] : count) EXPECT_LE(n * 3, firsts.size()) << "\"" << words << "\"";
    }
    for (const Point& p : points) {
        if (p.reading == "name total") continue;
        std::string text;
        for (const std::string& w : p.words) text += w + " ";
        for (const char* third : {"people of this number", "people born on", "those born on"})
            EXPECT_EQ(text.find(third), std::string::npos) << p.where;
    }
}

}  // namespace
