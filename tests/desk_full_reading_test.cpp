// The full reading to take home: every point of every reading of the customer, in
// the menu's order, on paper of 80 columns with a form feed before each reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/full_reading.h"
#include "readings/texts.h"
#include "settings.h"

namespace {

using readings::Page;

// Numbers worked out by hand from the letter values and the date rules.
struct Case {
    // Filled by position: name, day, month, year, Name Number, name total, Birth Number, Fate
    // Number. The values bypass make_customer, so a mistake there cannot hide one in the reading.
    desk::Customer who;
    const char* friendly;      // the relations row of the Birth Number
    const char* stone_number;  // the Birth Number's stones and metal
    const char* stone_name;    // the Name Number's
};

// Rows may share an expected text because they share a number: 11 gives 1 + 1 = 2, and 155 gives
// 11 and then 2, so the second and third customers have the same stones for their names.
const Case cases[] = {
    // A 1, S 3, H 5, A 1, D 4, E 5, V 6, I 1 = 26; 5 + 3 + (1980: 9) = 17.
    {{"ASHA DEVI", 5, 3, 1980, 8, 26, 5, 8},
     "Friendly Number     : 1, 4, 5, 6, 7.", "DIAMOND. Metal : SILVER, PLATINUM.",
     "LAPIZ, GRAY OPAL, LABRADORITE, AQUAMARINE. Metal : GOLD."},
    // K 2, A 1, R 2, A 1, N 5 = 11; 1 + 1 + (2006: 8) = 10. Two-page blocks, the
    // two screens of the dates and labels with two blanks.
    {{"KARAN", 1, 1, 2006, 2, 11, 1, 1},
     "Friendly Number     : 1, 2, 3, 9.", "RUBY, YELLO SAPPHIRE, OPAL. Metal : GOLD.",
     "JADE(WHITE, GREEN), MOONSTONE, OPAL. Metal : SILVER, PLATINUM."},
    // A total of 155, past every name block; 5 + 7 + (1964: 2) = 14. The colours
    // hold a line without a number.
    {{"BARBARA WILHELMINA CONSTANCE FEATHERSTONEHAUGH", 14, 7, 1964, 2, 155, 5, 5},
     "Friendly Number     : 1, 4, 5, 6, 7.", "DIAMOND. Metal : SILVER, PLATINUM.",
     "JADE(WHITE, GREEN), MOONSTONE, OPAL. Metal : SILVER, PLATINUM."},
    // P 8, A 1, U 6, L 3 = 18; 4 + 3 + (1955: 2) = 9. The body block without a point 1.
    {{"PAUL", 31, 12, 1955, 9, 18, 4, 9},
     "Friendly Number     : 4, 5, 6, 7, 8.", "BLUE SAPPHIRE(LIGHT), HERSONITE. Metal : GOLD.",
     "CARNNET, CARNOLENE, RED OPAL. Metal : GOLD."},
};

// Makes text comparable whatever its line breaks and indents. Each run of blanks, tabs, line feeds
// and form feeds becomes one blank, so "1.  Two" followed by an indented "and" on the next line
// reads "1. Two and". Blanks at the start vanish, but one at the end may stay.
std::string squeezed(const std::string& s) {
    std::string out;
    for (char c : s) {
        bool blank = c == ' ' || c == '\n' || c == '\f' || c == '\t';
        if (blank) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

// The words of a screen list in order, whatever the rows and indents.
std::string words_of(const std::vector<const Page*>& pages) {
    // The blank put before each line keeps the last word of one row from running into the first
    // word of the next.
    std::string all;
    for (const Page* p : pages)
        for (const readings::Line& l : *p) all += " " + std::string(l.text);
    std::string s = squeezed(all);
    // The pages must hold at least one visible character, since substr throws when there is
    // nothing to find.
    return s.substr(s.find_first_not_of(' '));
}

// The list starts with one sheet and each form feed opens another, so eight form feeds make nine
// sheets. The form feed itself is dropped, which lets a sheet begin with its first printed
// character.
std::vector<std::string> sheets(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\f') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

// Finds the block with exactly this key, or null if the family has none. The pointer leads into
// the family passed in and is good only as long as that lives.
const Page* exact(const std::vector<readings::Keyed>& family, int key) {
    for (const auto& k : family)
        if (k.key == key) return &k.lines;
    return nullptr;
}

// The families are stored from index 0, so n must lie between 1 and 9; nothing here checks it.
const std::vector<readings::Keyed>& name_family(int n) {
    const std::vector<readings::Keyed>* f[] = {&readings::pec_name_f1, &readings::pec_name_f2, &readings::pec_name_f3,
                                               &readings::pec_name_f4, &readings::pec_name_f5, &readings::pec_name_f6,
                                               &readings::pec_name_f7, &readings::pec_name_f8, &readings::pec_name_f9};
    return *f[n - 1];
}

// Takes a Birth Number from 1 to 9, not a day: day 31 is looked up in family 4, as 3 + 1 = 4.
const std::vector<readings::Keyed>& date_family(int n) {
    const std::vector<readings::Keyed>* f[] = {&readings::pec_date_f1, &readings::pec_date_f2, &readings::pec_date_f3,
                                               &readings::pec_date_f4, &readings::pec_date_f5, &readings::pec_date_f6,
                                               &readings::pec_date_f7, &readings::pec_date_f8, &readings::pec_date_f9};
    return *f[n - 1];
}

// Collects the addresses of the pages in the block itself, so the loop must go by reference: the
// address of a copy would be dead after its turn. The block has to outlive the result.
std::vector<const Page*> pages_of(const readings::Block& b) {
    std::vector<const Page*> out;
    for (const Page& p : b.pages) out.push_back(&p);
    return out;
}

class FullReading : public ::testing::TestWithParam<Case> {};

TEST_P(FullReading, HoldsEveryPointOfEveryReadingInTheMenusOrder) {
    const desk::Customer& c = GetParam().who;
    std::vector<std::string> s = sheets(desk::full_reading(c));
    // This stops the test on a wrong count, because the checks below index the sheets up to s[8].
    ASSERT_EQ(s.size(), 9u) << "the summary and eight readings, each after a form feed";
    const char* titles[8] = {"General characteristics", "Body, disease and food", "Marriage life",
                             "Birth-date characteristics", "Name characteristics", "Lucky and unlucky dates",
                             "Lucky and unlucky colours", "Stones and metals"};
    // Sheet 0 is the summary, so title i belongs to sheet i + 1.
    for (int i = 0; i < 8; ++i) {
        std::string title = titles[i];
        // The title must fill a line of its own, with an underline of exactly its length on the
        // next: 13 signs for "Marriage life".
        EXPECT_NE(s[i + 1].find("\n" + title + "\n" + std::string(title.size(), '=') + "\n"), std::string::npos)
            << title;
        EXPECT_EQ(s[i + 1].find(c.name), 0u) << "each sheet names its customer at the top";
    }

    // Only the sheet is squeezed here, so the words looked for must already have single blanks.
    auto holds = [](const std::string& sheet, const std::string& words, const char* what) {
        EXPECT_NE(squeezed(sheet).find(words), std::string::npos) << what << ": " << words;
    };
    // The pages are sought as one unbroken run of words, so a point that is missing, repeated or
    // out of order fails the match. The Fate Number chooses this reading, the body, the dates and
    // the colours; the Name Number chooses the marriage reading.
    holds(s[1], words_of(pages_of(readings::gene_text[c.fate_number - 1])), "general");
    holds(s[2], words_of(pages_of(readings::body_text[c.fate_number - 1])), "body");
    holds(s[3], words_of(pages_of(readings::mar_text[c.name_number - 1])), "marriage");
    const Page* day = exact(date_family(c.birth_number), c.day);
    // words_of follows the pointer, so the test has to stop here if the day has no block.
    ASSERT_NE(day, nullptr);
    holds(s[4], words_of({day}), "birth date");
    // Not every total has a block. For 155 the sheet must say so and name the total, rather than
    // stay empty or borrow another block of the family.
    if (const Page* name = exact(name_family(c.name_number), c.name_total))
        holds(s[5], words_of({name}), "name");
    else
        holds(s[5], "no particular reading for a name whose letters add up to " + std::to_string(c.name_total) + ".",
              "name without a block");
    const auto& dates = readings::ldate_text[c.fate_number - 1];
    // Headings and texts are joined into one string, so nothing else may stand between them and
    // the lucky list must come first.
    holds(s[6], "Lucky dates " + words_of({&dates.lucky}) + " Unlucky dates " + words_of({&dates.unlucky}), "dates");
    const auto& colours = readings::colour_text[c.fate_number - 1];
    holds(s[7], "Lucky colours " + words_of({&colours.lucky}) + " Unlucky colours " + words_of({&colours.unlucky}),
          "colours");
    holds(s[8], std::string("For the Birth Number, ") + std::to_string(c.birth_number) + ": Stones : " +
                    GetParam().stone_number,
          "stones of the Birth Number");
    holds(s[8], std::string("For the Name Number, ") + std::to_string(c.name_number) + ": Stones : " +
                    GetParam().stone_name,
          "stones of the Name Number");
}

TEST_P(FullReading, OpensWithTheSummaryAndEndsWithTheContact) {
    const desk::Customer& c = GetParam().who;
    std::vector<std::string> s = sheets(desk::full_reading(c));
    ASSERT_EQ(s.size(), 9u);
    const std::string& summary = s[0];
    EXPECT_NE(summary.find("NAME : " + c.name + "\n"), std::string::npos);
    EXPECT_NE(summary.find("DOB  : " + std::to_string(c.day) + "/" + std::to_string(c.month) + "/" +
                           std::to_string(c.year) + "\n"),
              std::string::npos);
    // The line break after the digit is part of the match, so a longer number that begins with the
    // same digit would not pass.
    EXPECT_NE(summary.find("Name Number         : " + std::to_string(c.name_number) + "\n"), std::string::npos);
    EXPECT_NE(summary.find("Birth Number        : " + std::to_string(c.birth_number) + "\n"), std::string::npos);
    EXPECT_NE(summary.find("Fate Number         : " + std::to_string(c.fate_number) + "\n"), std::string::npos);
    EXPECT_NE(summary.find(std::string(GetParam().friendly) + "\n"), std::string::npos);
    // The comma closes the number in the same way: a total of 11 is not satisfied by 115.
    EXPECT_NE(summary.find("add up to " + std::to_string(c.name_total) + ","), std::string::npos);

    const std::string& last = s[8];
    for (const char* line : {"Contact:", settings::contact_name, settings::contact_address, settings::contact_phone,
                             settings::contact_email})
        EXPECT_NE(squeezed(last).find(line), std::string::npos) << line;
    EXPECT_NE(last.find("  e-Mail : " + std::string(settings::contact_email) + "\n"), std::string::npos);
    // The closing mark is five characters and a line break, so the last six bytes must be exactly
    // that, with nothing printed after it.
    EXPECT_EQ(last.substr(last.size() - 6), "* * *\n");
}

TEST_P(FullReading, PrintsOnAnyPrinter) {
    std::string text = desk::full_reading(GetParam().who);
    std::size_t start = 0;
    // Walks the text line by line without splitting it into sheets, so that the form feeds are
    // checked along with the rest.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        ASSERT_NE(end, std::string::npos) << "the last line ends too";
        std::string line = text.substr(start, end - start);
        // A form feed at the start of the line counts as one of the 80 bytes.
        EXPECT_LE(line.size(), 80u) << line;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Plain char may be signed, and a byte above 127 would then come out negative. As an
            // unsigned value it fails the range below and is shown by its real number.
            unsigned char b = static_cast<unsigned char>(line[i]);
            if (b == '\f') EXPECT_EQ(i, 0u) << "a form feed starts its line: " << line;
            else EXPECT_TRUE(b >= 32 && b < 127) << "byte " << int(b) << " in " << line;
        }
        // The test for an empty line comes first because back() must not be called on an empty
        // string.
        EXPECT_TRUE(line.empty() || line.back() != ' ') << "trailing blank: " << line;
        start = end + 1;
    }
}

// Runs each of the three parameterised tests above once for each customer, twelve runs in all. The
// prefix gives them the suite name Customers/FullReading, which keeps them apart from the plain
// tests below that use FullReading as their suite name.
INSTANTIATE_TEST_SUITE_P(Customers, FullReading, ::testing::ValuesIn(cases));

// The report's stone lists and metals, as the report spells them, one line each.
TEST(FullReading, NamesTheStonesAndMetalOfEveryNumber) {
    // Row k - 1 belongs to number k, with the stones first and the metal second. The spellings are
    // those the report prints, so a spelling changed there has to be changed here too.
    const char* const by_birth[9][2] = {
        {"RUBY, YELLO SAPPHIRE, OPAL.", "GOLD."},     {"PEARL, CAT'S EYE, TIGERSEYE.", "SILVER, PLATINUM."},
        {"YELLOW SAFFAIRE.", "GOLD."},                {"BLUE SAPPHIRE(LIGHT), HERSONITE.", "GOLD."},
        {"DIAMOND.", "SILVER, PLATINUM."},            {"EMARALD.", "SILVER."},
        {"TIGER EYE, PEARL, CATSEYE.", "SILVER, PLATINUM."},
        {"BLUE SAPPHIRE, BLUE PEARL, BLACK DIAMOND.", "GOLD."},
        {"CORAL.", "GOLD."},
    };
    // The same layout for the Name Number. The lists differ from those of the Birth Number, so a
    // mix-up of the two shows.
    const char* const by_name[9][2] = {
        {"SUN STONE.", "GOLD."},
        {"JADE(WHITE, GREEN), MOONSTONE, OPAL.", "SILVER, PLATINUM."},
        {"AMYLTHIEST, TOPAZ.", "GOLD."},
        {"IOLITE, LAPIZLAZUDI, TARQUARSE, AQUAMARINE, BLACK-PEARL, OPAL.", "GOLD."},
        {"ZIRCON, GREY OPAL.", "SILVER, PLATINUM."},
        {"PEARL, PERIDOT, ONEX AQUAMARINE, ZADE, GREEN OPAL.", "SILVER."},
        {"WHITE ZADE, OPAL, MOON STONE.", "SILVER, PLATINUM."},
        {"LAPIZ, GRAY OPAL, LABRADORITE, AQUAMARINE.", "GOLD."},
        {"CARNNET, CARNOLENE, RED OPAL.", "GOLD."},
    };
    for (int k = 1; k <= 9; ++k) {
        // The name and the date are no matter to the stones: only the two numbers are.
        desk::Customer c{"A", k, 1, 1999, k, k, k, k};
        std::string last = sheets(desk::full_reading(c)).back();
        std::string n = std::to_string(k);
        // Looked for in the unsqueezed sheet, so the line breaks, the indent of two blanks and the
        // aligned colons all count.
        EXPECT_NE(last.find("For the Birth Number, " + n + ":\n  Stones : " + by_birth[k - 1][0] +
                            "\n  Metal  : " + by_birth[k - 1][1] + "\n"),
                  std::string::npos)
            << "Birth Number " << k;
        EXPECT_NE(last.find("For the Name Number, " + n + ":\n  Stones : " + by_name[k - 1][0] +
                            "\n  Metal  : " + by_name[k - 1][1] + "\n"),
                  std::string::npos)
            << "Name Number " << k;
    }
}

TEST(FullReading, APointsLinesBecomeOneParagraph) {
    // The second value of each line is its row. Rows 6 and 8 leave row 7 empty, and that gap must
    // not end the point.
    const Page page = {
        {10, 3, "1.  Two blanks after the label"},
        {10, 4, "    and a line under it."},
        {10, 6, " 9. A label set in by a blank,"},
        {10, 8, "    its line after an empty row."},
        {10, 10, "10. The widest label."},
    };
    // A line that opens with a number and a full stop starts a point, and other lines join the one
    // before with a single blank. The five lines therefore make three points: two lines, two lines
    // and one.
    std::vector<desk::Point> p = desk::points_of({&page});
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].label, "1.");
    EXPECT_EQ(p[0].text, "Two blanks after the label and a line under it.");
    EXPECT_EQ(p[1].label, "9.");
    EXPECT_EQ(p[1].text, "A label set in by a blank, its line after an empty row.");
    EXPECT_EQ(p[2].label, "10.");

    const Page alone = {{10, 17, " A line without a number, set in by a blank."}};
    p = desk::points_of({&alone});
    ASSERT_EQ(p.size(), 1u);
    // The first line opens a point even without a number. Its label stays empty, and the blank in
    // front is dropped from the text.
    EXPECT_EQ(p[0].label, "");
    EXPECT_EQ(p[0].text, "A line without a number, set in by a blank.");

    // Numbering runs on across a page break: page two continues the list.
    const Page one = {{10, 3, "7. The last of page one"}, {10, 4, "   ends here."}};
    // The label makes this a new point, so the last one of page one ends where its own page does,
    // and the numbering goes on from 7 to 8.
    const Page two = {{10, 3, "8. The first of page two."}};
    p = desk::points_of({&one, &two});
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].text, "The last of page one ends here.");
    EXPECT_EQ(p[1].label, "8.");
}

}  // namespace
