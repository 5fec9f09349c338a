// The readings menu, the page frame and the readings drawn on it.
#include <cstring>
#include <functional>
#include <tuple>
#include <vector>

#include "numbers/numbers.h"
#include "readings/frame.h"
#include "readings/readings.h"
#include "readings/texts.h"
#include "screens_fixture.h"

namespace {

// Runs the readings on a headless terminal: a test sets the customer's numbers in globals, queues
// keys in `term`, calls a reading, then compares the screen, the keys used and, for the stones,
// the report file. The keys have to be typed before the call, and what is left in term.keys or
// counted in key_reads tells how many waits there were. Tests with several cases install a fresh
// Headless for each, so hooks, keys and screen have to be set up again after it. Some expected
// texts come from the readings' own tables and others are literals here, so a change of layout may
// touch both.
class ReadingsTest : public ScreensTest {
protected:
    // Fills the globals the readings take their numbers from. All parameters are short, so a
    // swapped pair still compiles; (8, 26, 8, 5, 5) is Name Number 8 from total 26, fate number 8,
    // and birth number 5 from day 5.
    void customer(short name_number, short total, short fate, short birth, short day) {
        nn1 = name_number;
        nn2 = total;
        dd1 = fate;
        dd2 = birth;
        dd3 = day;
        state = 1;
        std::strcpy(custname, "ASHA DEVI");
    }
    void SetUp() override {
        ScreensTest::SetUp();
        // Total 26 belongs to family 8 and day 5 to family 5, so both the name and the birth-date
        // reading find a block. The menu test also relies on this day for its heading with [ 5 ].
        customer(8, 26, 8, 5, 5);
        // Texts without a colour of their own are expected in 15, so this is set before a reading
        // runs; tests that install a new terminal and check such texts set it again.
        con::textattr(15);
    }
};

using Kinds = std::vector<std::string>;

}  // namespace

// Each case types a whole session and compares the screens seen, in order. Every session ends with
// the reply 9, which is what makes menu1 return; the lone blank after a choice is the key the
// reading waits for.
TEST_F(ReadingsTest, MenuRepliesPickTheirReadingOrNothing) {
    struct Case {
        const char* typed;
        Kinds screens;
    };
    // Leading blanks and a leading zero still give 9, while 0, 10, -1 and a letter pick nothing
    // and bring no new screen. "3x" counts as 3, so what follows the digits does not spoil the
    // reply.
    const Case cases[] = {
        {"9\n", {"menu"}},
        {"09\n", {"menu"}},
        {"   9\n", {"menu"}},
        {"0\n9\n", {"menu"}},
        {"10\n-1\n9\n", {"menu"}},
        {"3x\n \n9\n", {"menu", "MARRIAGE LIFE", "menu"}},
        {"a\n9\n", {"menu"}},
        // Enter alone on the bottom row scrolls the menu up, as on any console.
        {"\n\n9\n", {"menu", "----------------------------"}},
        {"3\n \nq\n9\n", {"menu", "MARRIAGE LIFE", "menu"}},  // a letter does not repeat the reading
        {"1\n \n9\n", {"menu", "GENERAL CHARACTERISTIC", "menu"}},
        {"2\n \n9\n", {"menu", "BODY_DISEASE AND FOOD-MEDICINE", "menu"}},
        {"4\n \n9\n", {"menu", "PECULIAR CHARACTERISTIC FOR BIRTH_DATE[ 5 ]", "menu"}},
        {"5\n \n9\n", {"menu", "PECULIAR CHARACTERISTIC FOR NAME", "menu"}},
        {"6\n \n9\n", {"menu", "LUCKY DATES", "menu"}},
        {"7\n \n9\n", {"menu", "LUCKY COLORS", "menu"}},
        {"8\n \n9\n", {"menu", "S T O N E", "menu"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Assigning a new Headless empties the keys and the screen, so a case cannot live on what
        // the one before it left. The list in `shown` is not part of the terminal and is cleared
        // separately.
        con::install(term = platform::Headless());
        watch();
        shown.clear();
        term.type(c.typed);
        menu1();
        EXPECT_EQ(shown, c.screens);
        // A key left over would mean that the menu returned before it had read the whole session.
        EXPECT_TRUE(term.keys.empty());
    }
}

// The hook notes the colour of the top rule on each fresh menu: the first drawing goes into
// `first`, later ones into `later`. Both start at -1, so a menu that is never drawn fails the
// comparison.
TEST_F(ReadingsTest, MenuTakesTheSummaryColoursFirstAndWhiteAfterAReading) {
    con::textattr(6);  // as the summary leaves it
    int first = -1, later = -1;
    int draws = 0;
    term.on_present = [&](const platform::TextScreen& s) {
        if (s.row_text(3).find("N  U  M") == std::string::npos) return;
        // The prompt has 19 characters from column 30 and ends at column 48, so column 49 is the
        // first cell after it.
        if (s.cell(49, 24).ch != ' ') return;  // only the fresh drawing, before the reply echoes
        ++draws;
        (draws == 1 ? first : later) = s.cell(26, 2).attr;
        EXPECT_EQ(s.cell(26, 3).attr, 0x8A);
        EXPECT_EQ(s.cell(30, 24).attr, 9);
        // Columns count from 1 but the string from 0, so substr(27) starts at column 28.
        EXPECT_EQ(s.row_text(22).substr(27, 8), " 9. Exit");
        EXPECT_EQ(s.row_text(8).substr(27, 16), " 2. Body-disease");
    };
    term.type("3\n \n9\n");
    menu1();
    EXPECT_EQ(first, 6);
    EXPECT_EQ(later, 15);
}

// Copies every fresh menu while it is on show and compares after menu1 has returned, since the
// reading draws over the screen in between. The first copy is expected in colour 6 and the last in
// 15; lines marked -1 follow that colour, the others keep their own.
TEST_F(ReadingsTest, MenuShowsEveryLineAtItsPlaceAndInItsColour) {
    struct Line {
        int col, row;
        const char* text;
        int attr;  // -1: standard output, the colour of the screen clear
    };
    // Has to be a named string that lives as long as the table below, which keeps only its
    // c_str().
    const std::string rule(28, '-');
    const Line lines[] = {
        {26, 2, rule.c_str(), -1},
        {26, 3, "N  U  M  E  R  O  L  O  G  Y", 0x8A},
        {26, 4, rule.c_str(), -1},
        {28, 6, " 1. General character", -1},
        {28, 8, " 2. Body-disease", -1},
        {28, 10, " 3. Marriage life", -1},
        {28, 12, " 4. Date characteristics ", -1},
        {28, 14, " 5. Name characteristics ", -1},
        {28, 16, " 6. Lucky dates", -1},
        {28, 18, " 7. Colors", -1},
        {28, 20, " 8. Stone", -1},
        {28, 22, " 9. Exit", -1},
        {30, 24, "Enter your choice :", 9},
    };
    // The frame's corners, and the blanks just outside them.
    const std::tuple<int, int, int> frame[] = {
        {26, 5, 0xC9}, {53, 5, 0xBB}, {26, 23, 0xC8}, {53, 23, 0xBC}, {27, 5, 0xCD}, {26, 6, 0xBA},
        {25, 5, ' '},  {54, 5, ' '},  {26, 24, ' '},  {54, 23, ' '},
    };
    std::vector<platform::TextScreen> drawn;
    term.on_present = [&](const platform::TextScreen& s) {
        // The menu drawn, before a reply echoes after the prompt.
        if (s.row_text(3).find("N  U  M") != std::string::npos && s.cell(49, 24).ch == ' ') drawn.push_back(s);
    };
    con::textattr(6);  // as the summary leaves it
    term.type("3\n \n9\n");
    menu1();
    // With fewer than two copies, front() and back() would be the same showing, or undefined on an
    // empty vector, so the test stops here.
    ASSERT_GE(drawn.size(), 2u);
    const std::pair<const platform::TextScreen*, int> showings[] = {{&drawn.front(), 6}, {&drawn.back(), 15}};
    for (auto [screen, clear] : showings) {
        SCOPED_TRACE(clear);
        for (const Line& l : lines) EXPECT_TRUE(shows(*screen, l.col, l.row, l.text, l.attr < 0 ? clear : l.attr));
        for (auto [col, row, ch] : frame) EXPECT_EQ(screen->cell(col, row).ch, ch) << col << ", " << row;
    }
}

// Runs each reading with one blank for every expected page, keeps the screen of each key wait,
// then compares page by page: the box corners and sides, the headings set into the border, and the
// foot or end marker.
TEST_F(ReadingsTest, EveryReadingFramesEachPageWithItsBoxesHeadingsFootAndMarker) {
    struct Text {
        int col, row;
        const char* text;
    };
    struct Box {
        int top, bottom;
        Text heading;  // set into the top border
    };
    struct Page {
        std::vector<Box> boxes;
        std::vector<Text> texts;  // page foot or end marker
    };
    struct Reading {
        const char* what;
        // Sets the globals it needs just before the call, because all the entries share them and
        // an earlier one may have changed them.
        std::function<void()> run;
        std::vector<Page> pages;  // each ends with a key wait
    };
    // The marker stands on the row above the bottom border: row 23 in a box that closes on 24, row
    // 19 in one that closes on 20.
    const Text over_24{35, 23, "* OVER *"}, over_20{35, 19, "* OVER *"};
    // Headings are compared letter by letter, including where they differ between pages or boxes:
    // BODY_DISEASE on the first page but BODY-DISEASE on the second, COLORS above but COLOURS
    // below. Evening out the spelling in the readings alone would fail here.
    std::vector<Reading> readings = {
        {"general, two pages", [] { gene(1); },
         {{{{1, 24, {30, 1, " GENERAL CHARACTERISTIC "}}}, {{45, 24, "Press Any Key to Continue. . . "}}},
          {{{1, 24, {30, 1, " GENERAL CHARACTERISTICS "}}}, {over_24}}}},
        {"general, one page", [] { gene(7); }, {{{{1, 24, {30, 1, " GENERAL CHARACTERISTIC "}}}, {over_24}}}},
        {"body, two pages", [] { dd1 = 1; body(); },
         {{{{1, 20, {25, 1, " BODY_DISEASE AND FOOD-MEDICINE "}}}, {{45, 18, "Press Any Key . . . "}}},
          {{{1, 20, {25, 1, " BODY-DISEASE AND FOOD-MEDICINE "}}}, {over_20}}}},
        {"body, one page", [] { dd1 = 2; body(); },
         {{{{1, 20, {25, 1, " BODY_DISEASE AND FOOD-MEDICINE "}}}, {over_20}}}},
        {"marriage", [] { mar(4); }, {{{{1, 20, {27, 1, " MARRIAGE LIFE "}}}, {{35, 19, "OVER"}}}}},
        {"lucky dates, two screens", [] { dd1 = 1; ldate(); },
         {{{{1, 17, {34, 1, " LUCKY DATES "}}}, {}}, {{{1, 17, {34, 1, " UNLUCKY DATES "}}}, {}}}},
        {"lucky dates, one screen", [] { dd1 = 2; ldate(); },
         {{{{1, 10, {34, 1, " LUCKY DATES "}}, {12, 22, {34, 12, " UNLUCKY DATES "}}}, {}}}},
        {"colours", [] { dd1 = 3; colour(); },
         {{{{1, 11, {35, 1, " LUCKY COLORS "}}, {13, 23, {35, 13, " UNLUCKY COLOURS "}}}, {}}}},
        {"name", [] { nn1 = 1; nn2 = 10; pec_name(); },
         {{{{1, 22, {22, 1, " PECULIAR CHARACTERISTIC FOR NAME "}}}, {}}}},
    };
    // The birth-date families, each by the second day it has: family 1's box starts
    // on row 6, family 4's heading has no leading blank.
    std::string headings[9];
    for (short family = 1; family <= 9; ++family) {
        short day = static_cast<short>(family + 9);
        int top = family == 1 ? 6 : 1;
        // The page table keeps only a pointer to this text, so the string is stored in an array
        // that outlives the loop and never moves its elements. The c_str() of a temporary would
        // dangle by the time the pages are compared.
        headings[family - 1] = std::string(family == 4 ? "" : " ") + "PECULIAR CHARACTERISTIC FOR BIRTH_DATE[ " +
                               std::to_string(day) + " ]";
        // Captured by value, as `family` and `day` are gone when run() is called in the loop
        // further down.
        readings.push_back({"birth date", [=] { dd2 = family; dd3 = day; pec_date(); },
                            {{{{top, 22, {20, top, headings[family - 1].c_str()}}}, {}}}});
    }
    for (const Reading& r : readings) {
        SCOPED_TRACE(r.what);
        con::install(term = platform::Headless());
        con::textattr(15);
        // The screen as it stood at each key wait.
        std::vector<platform::TextScreen> at_key;
        // The number of keys read so far serves as the page index: while it is 0, each present
        // overwrites at_key[0], and after the first key at_key[1] is filled. What remains for a
        // page is thus the last screen presented before its key.
        term.on_present = [&](const platform::TextScreen& s) {
            at_key.resize(static_cast<std::size_t>(term.key_reads) + 1);
            at_key.back() = s;
        };
        term.type(std::string(r.pages.size(), ' '));
        r.run();
        EXPECT_TRUE(term.keys.empty());
        // The loop below indexes at_key by page, so a wrong number of waits ends the test instead
        // of reading past the vector.
        ASSERT_EQ(term.key_reads, static_cast<int>(r.pages.size()));
        for (std::size_t p = 0; p < r.pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            const platform::TextScreen& s = at_key[p];
            for (const Box& b : r.pages[p].boxes) {
                const std::tuple<int, int, int> frame[] = {
                    {1, b.top, 0xC9},  {79, b.top, 0xBB}, {1, b.bottom, 0xC8}, {79, b.bottom, 0xBC},
                    {80, b.top, ' '}, {1, b.top + 1, 0xBA}, {79, b.bottom - 1, 0xBA}};
                for (auto [col, row, ch] : frame) EXPECT_EQ(s.cell(col, row).ch, ch) << col << ", " << row;
                // Rows start at 1, so a box at the very top has no row above it. For a lower box,
                // such as the one from row 12 under a box closing on row 10, this cell proves the
                // gap between the two.
                if (b.top > 1) {
                    EXPECT_EQ(s.cell(1, b.top - 1).ch, ' ') << "above the box";
                }
                if (b.bottom < 25) {
                    EXPECT_EQ(s.cell(1, b.bottom + 1).ch, ' ') << "below the box";
                }
                const Text& h = b.heading;
                EXPECT_TRUE(shows(s, h.col, h.row, h.text, 15));
                // The border goes on at both sides of the heading.
                EXPECT_EQ(s.cell(h.col - 1, h.row).ch, 0xCD);
                // The first cell after the heading: " MARRIAGE LIFE " has 15 characters from
                // column 27, so the border must go on at column 42.
                EXPECT_EQ(s.cell(h.col + static_cast<int>(std::strlen(h.text)), h.row).ch, 0xCD);
            }
            for (const Text& t : r.pages[p].texts) EXPECT_TRUE(shows(s, t.col, t.row, t.text, 15));
        }
    }
}

// Number 0 has no block, yet the page still comes with its box, heading and key wait. The 26
// characters compared are the 24 of the heading and one border cell on each side.
TEST_F(ReadingsTest, EmptyFrameShowsTheHeadingAndTakesOneKey) {
    term.type(" ");
    gene(0);
    EXPECT_EQ(term.key_reads, 1);
    EXPECT_EQ(text(29, 1, 26), "\xCD GENERAL CHARACTERISTIC \xCD");
    EXPECT_EQ(text(35, 23, 8), "        ");  // no end marker
    for (int r = 2; r <= 23; ++r) EXPECT_EQ(text(2, r, 77), std::string(77, ' ')) << r;
}

TEST_F(ReadingsTest, TwoPageBlockTakesTwoKeysWithFootAndLaterHeading) {
    std::vector<std::string> pages;
    // Adds an entry on every present, so the count of two below also fails if a page is presented
    // more than once. Rows 1 and 24 are joined to search the heading and the foot in one string.
    term.on_present = [&](const platform::TextScreen& s) { pages.push_back(s.row_text(1) + s.row_text(24)); };
    term.type("  ");
    gene(1);
    ASSERT_EQ(pages.size(), 2u);
    // The blank and the border after the word set this heading apart from the plural one of the
    // second page.
    EXPECT_NE(pages[0].find(" GENERAL CHARACTERISTIC \xCD"), std::string::npos);
    EXPECT_NE(pages[0].find("Press Any Key to Continue. . . "), std::string::npos);
    EXPECT_NE(pages[1].find(" GENERAL CHARACTERISTICS "), std::string::npos);
    EXPECT_EQ(pages[1].find("Press Any"), std::string::npos);
    // gene() has returned by now, and its last page is still on the screen.
    EXPECT_EQ(text(35, 23, 8), "* OVER *");
    // The second page starts with point 8.
    const readings::Line& first = readings::gene_text[0].pages[1][0];
    EXPECT_EQ(text(first.col, first.row, 3), "8. ");
}

// Takes the expected lines from the readings' own tables, so new wording passes by itself as long
// as it is drawn at the row and column its entry gives.
TEST_F(ReadingsTest, EveryFramedReadingShowsItsBlocksWhereTheDataPutsThem) {
    for (short key = 1; key <= 9; ++key) {
        SCOPED_TRACE(key);
        dd1 = key;
        con::install(term = platform::Headless());
        term.type(std::string(4, ' '));
        body();
        // Only the last page can be compared after the call, as an earlier one has been drawn
        // over.
        const readings::Page& last = readings::body_text[key - 1].pages.back();
        for (const readings::Line& l : last) EXPECT_EQ(text(l.col, l.row, l.text.size()), l.text);
        EXPECT_EQ(text(35, 19, 8), "* OVER *");
        // Four blanks are typed whatever the number of pages, so the rest tells how many were
        // used: a block of two pages leaves 2, a block of one page leaves 3.
        EXPECT_EQ(term.keys.size(), 4 - readings::body_text[key - 1].pages.size());

        con::install(term = platform::Headless());
        term.type(" ");
        mar(key);
        for (const readings::Line& l : readings::mar_text[key - 1].pages[0])
            EXPECT_EQ(text(l.col, l.row, l.text.size()), l.text);
        EXPECT_EQ(text(35, 19, 4), "OVER");
    }
}

// For fate number 1 each list gets a screen of its own, in a box closing on row 17. For fate
// number 5 both stand on one screen and take a single key, in boxes closing on rows 10 and 22.
TEST_F(ReadingsTest, LuckyDatesUseTwoScreensForFateNumberOne) {
    dd1 = 1;
    std::vector<std::string> headings;
    // Fifteen characters from column 34 hold " UNLUCKY DATES " exactly. " LUCKY DATES " has only
    // 13, which is why two border characters follow it in the expected list.
    term.on_present = [&](const platform::TextScreen& s) { headings.push_back(s.row_text(1).substr(33, 15)); };
    term.type("  ");
    ldate();
    EXPECT_EQ(headings, (std::vector<std::string>{" LUCKY DATES \xCD\xCD", " UNLUCKY DATES "}));
    EXPECT_EQ(cell(1, 17).ch, 0xC8);
    for (const readings::Line& l : readings::ldate_text[0].unlucky) EXPECT_EQ(text(l.col, l.row, l.text.size()), l.text);

    con::install(term = platform::Headless());
    dd1 = 5;
    term.type(" ");
    ldate();
    EXPECT_EQ(text(34, 12, 15), " UNLUCKY DATES ");
    EXPECT_EQ(cell(1, 10).ch, 0xC8);
    EXPECT_EQ(cell(1, 22).ch, 0xC8);
    EXPECT_EQ(term.key_reads, 1);
}

TEST_F(ReadingsTest, ColoursDrawTwoBoxesAndTheirLines) {
    dd1 = 3;
    term.type(" ");
    colour();
    EXPECT_EQ(text(35, 1, 14), " LUCKY COLORS ");
    EXPECT_EQ(text(35, 13, 17), " UNLUCKY COLOURS ");
    for (const readings::Line& l : readings::colour_text[2].lucky) EXPECT_EQ(text(l.col, l.row, l.text.size()), l.text);
    for (const readings::Line& l : readings::colour_text[2].unlucky) EXPECT_EQ(text(l.col, l.row, l.text.size()), l.text);

    con::install(term = platform::Headless());
    // The table is indexed by the number less one, so 0 has no entry, and the heading of the
    // second box must not appear.
    dd1 = 0;
    term.type(" ");
    colour();
    EXPECT_EQ(text(35, 13, 17), std::string(17, ' '));
}

// The number picks the family, and the total must then be one of its keys. 109 reduces to 1 but is
// not listed there, and 12 is listed under 3, so asking for it under 4 finds nothing. The heading
// and the key wait come in either case.
TEST_F(ReadingsTest, NameCharacteristicsLookUpTheExactTotal) {
    struct Case {
        short number, total;
        bool block;
    };
    for (Case c : {Case{3, 3, true}, Case{1, 1, false}, Case{1, 100, true}, Case{1, 109, false},
                   Case{8, 107, true}, Case{4, 12, false}}) {
        SCOPED_TRACE(c.total);
        con::install(term = platform::Headless());
        customer(c.number, c.total, 1, 1, 1);
        term.type(" ");
        pec_name();
        EXPECT_EQ(text(22, 1, 34), " PECULIAR CHARACTERISTIC FOR NAME ");
        EXPECT_EQ(term.key_reads, 1);
        bool any = false;
        // Rows 2 to 21 and columns 2 to 78 are the inside of the box, so a single character there
        // counts as a block.
        for (int r = 2; r <= 21; ++r) any |= text(2, r, 77) != std::string(77, ' ');
        EXPECT_EQ(any, c.block);
    }
    con::install(term = platform::Headless());
    // With Name Number 0 no page is shown at all. No key is typed, since none may be read.
    customer(0, 0, 1, 1, 1);
    pec_name();
    EXPECT_EQ(term.key_reads, 0);
}

// The column is that of the first letter: 21 where a blank stands before it at 20, and 20 for
// family 4, whose heading has no such blank. Day 32 has no block in any family but must still get
// its heading and key wait.
TEST_F(ReadingsTest, BirthDateHeadingCarriesTheDay) {
    struct Case {
        short birth, day;
        short top;
        short heading_col;
        const char* heading;
    };
    for (Case c : {Case{1, 1, 6, 21, "PECULIAR CHARACTERISTIC FOR BIRTH_DATE[ 1 ]"},
                   Case{4, 4, 1, 20, "PECULIAR CHARACTERISTIC FOR BIRTH_DATE[ 4 ]"},
                   Case{4, 13, 1, 20, "PECULIAR CHARACTERISTIC FOR BIRTH_DATE[ 13 ]"},
                   Case{4, 22, 1, 20, "PECULIAR CHARACTERISTIC FOR BIRTH_DATE[ 22 ]"},
                   Case{4, 31, 1, 20, "PECULIAR CHARACTERISTIC FOR BIRTH_DATE[ 31 ]"},
                   Case{7, 7, 1, 21, "PECULIAR CHARACTERISTIC FOR BIRTH_DATE[ 7 ]"},
                   Case{5, 32, 1, 21, "PECULIAR CHARACTERISTIC FOR BIRTH_DATE[ 32 ]"}}) {
        SCOPED_TRACE(c.day);
        con::install(term = platform::Headless());
        customer(1, 10, 1, c.birth, c.day);
        term.type(" ");
        pec_date();
        EXPECT_EQ(text(c.heading_col, c.top, std::strlen(c.heading)), c.heading);
        EXPECT_EQ(cell(1, c.top).ch, 0xC9);
        EXPECT_EQ(term.key_reads, 1);
        // Only family 1 leaves row 1 empty, because its box starts on row 6; for the others that
        // row holds the heading.
        if (c.top == 6) {
            EXPECT_EQ(row(1), std::string(80, ' '));
        }
    }
    con::install(term = platform::Headless());
    customer(1, 10, 1, 0, 9);
    pec_date();
    EXPECT_EQ(term.key_reads, 0);
}

// customer() sets state to 1, and the first gem() writes the stones to the report and leaves state
// at 0. The second call shows them again while the file must still hold one copy.
TEST_F(ReadingsTest, StonesShowInColourAndReachTheReportOnce) {
    fpp.open();
    customer(8, 26, 8, 5, 5);
    term.type("  ");
    gem(5, 8);
    EXPECT_EQ(text(38, 5, 11), " S T O N E ");
    EXPECT_EQ(attr_at(38, 5), 0x8C);
    EXPECT_EQ(attr_at(47, 5), 0x8A);
    EXPECT_EQ(text(28, 7, 27), "FAVOURATE GEM FOR NUMBER(5)");
    EXPECT_EQ(text(28, 13, 25), "FAVOURATE GEM FOR NAME(8)");
    EXPECT_EQ(text(27, 10, 9), " DIAMOND ");
    EXPECT_EQ(attr_at(28, 10), 0x8F);
    EXPECT_EQ(text(27, 16, 12), "  AQUAMARINE");
    EXPECT_EQ(attr_at(27, 17), 0x0E);
    EXPECT_EQ(con::attr(), 0x0F);
    EXPECT_EQ(state, 0);
    con::install(term = platform::Headless());
    term.type(" ");
    gem(5, 8);
    // The file is compared only after the close, when everything written has left the buffers.
    fpp.close();
    EXPECT_EQ(slurp("Data.txt"),
              crlf("\n\n\tStone for Number    : DIAMOND. \n\t\t\t      Metal- SILVER, PLATINUM. "
                   "\n\n\tStone for Name      : LAPIZ, GRAY OPAL, LABRADORITE,\n\t\t\t      AQUAMARINE."
                   "\n\t\t\t      Metal- GOLD. \n\n"));
}

namespace {

// The stones tables as the consultation gives them, key 1 to 9: on the screen the
// stone text (two lines for some names), always blinking, in the stone's colour,
// and the metal text in its own; in the report texts of their own.
enum Colour { red = 4, green = 2, light_grey = 7, dark_grey = 8, light_blue = 9, light_green = 10,
              light_cyan = 11, light_red = 12, yellow = 14, white = 15 };
constexpr int blinking = 0x80;

struct OnScreen {
    const char* stone;
    const char* stone2;  // the second line, or none
    Colour stone_colour;
    const char* metal;
    Colour metal_colour;
};
struct InReport {
    const char* stone;
    const char* stone2;  // the second line, or none
    const char* metal;
};

const OnScreen birth_on_screen[9] = {
    /* 1 */ {" RUBY, YELLO SAPPHIRE, OPAL", nullptr, light_red, " Metal - GOLD ", yellow},
    /* 2 */ {" PEARL, CAT'S EYE, TIGERSEYE ", nullptr, white, " Metal - SILVER, PLATINUM", white},
    /* 3 */ {" YELLOW SAFFAIRE", nullptr, yellow, " Metal - GOLD ", yellow},
    /* 4 */ {" BLUE SAPPHIRE(LIGHT), HERSONITE", nullptr, light_cyan, " Metal - GOLD ", yellow},
    /* 5 */ {" DIAMOND ", nullptr, white, " Metal - SILVER, PLATINUM ", white},
    /* 6 */ {" EMARALD ", nullptr, light_green, " Metal - SILVER ", white},
    /* 7 */ {" TIGER EYE, PEARL, CATSEYE ", nullptr, white, " Metal - SILVER, PLATINUM ", white},
    /* 8 */ {" BLUE(SAPPHIRE,PEARL), BLACK DIAMOND", nullptr, light_blue, " Metal - GOLD ", yellow},
    /* 9 */ {" CORAL", nullptr, light_red, " Metal - GOLD ", yellow},
};
const OnScreen name_on_screen[9] = {
    /* 1 */ {" SUN STONE", nullptr, light_red, " Metal - GOLD ", yellow},
    /* 2 */ {" JADE(WHITE,GREEN),MOONSTONE,OPAL", nullptr, white, " Metal - SILVER, PLATINUM ", yellow},
    /* 3 */ {" AMYLTHIEST, TOPAZ ", nullptr, red, " Metal - GOLD ", yellow},
    /* 4 */ {" IOLITE, LAPIZLAZUDI, TARQUARSE,", " AQUAMARINE, BLACK-PEARL, OPAL", dark_grey, " Metal - GOLD ", yellow},
    /* 5 */ {" ZIRCON, GREY OPAL", nullptr, light_grey, " Metal - SILVER, PLATINUM", white},
    /* 6 */ {"PEARL,PERIDOT,ONEXAQUAMARINE,", "ZADE, GREEN OPAL", green, " Metal - SILVER ", white},
    /* 7 */ {" WHITE ZADE, OPAL, MOON STONE ", nullptr, white, " Metal - SILVER, PLATINUM ", white},
    /* 8 */ {" LAPIZ, GRAY OPAL, LABRADORITE,", "  AQUAMARINE", light_grey, " Metal - GOLD ", yellow},
    /* 9 */ {" CARNNET, CARNOLENE, RED OPAL", nullptr, light_red, " Metal - GOLD ", yellow},
};

// Each metal line of the report starts a new line, indented by three tabs and six blanks.
#define METAL "\n\t\t\t      Metal"
const InReport birth_in_report[9] = {
    /* 1 */ {" RUBY, YELLO SAPPHIRE, OPAL. ", nullptr, " " METAL "- GOLD. "},
    /* 2 */ {" PEARL, CAT'S EYE, TIGERSEYE. ", nullptr, METAL "- SILVER, PLATINUM."},
    /* 3 */ {" YELLOW SAFFAIRE. ", nullptr, METAL "- GOLD. "},
    /* 4 */ {" BLUE SAPPHIRE(LIGHT), HERSONITE. ", nullptr, METAL "- GOLD. "},
    /* 5 */ {" DIAMOND. ", nullptr, METAL "- SILVER, PLATINUM. "},
    /* 6 */ {" EMARALD. ", nullptr, METAL "- SILVER. "},
    /* 7 */ {" TIGER EYE, PEARL, CATSEYE. ", nullptr, METAL "- SILVER, PLATINUM. "},
    /* 8 */ {" BLUE SAPPHIRE, BLUE PEARL, BLACK DIAMOND. ", nullptr, METAL "- GOLD. "},
    /* 9 */ {" CORAL. ", nullptr, METAL "- GOLD. "},
};
const InReport name_in_report[9] = {
    /* 1 */ {" SUN STONE.", nullptr, METAL "- GOLD."},
    /* 2 */ {" JADE(WHITE, GREEN), MOONSTONE, OPAL.\n", nullptr, " " METAL " - SILVER, PLATINUM. "},
    /* 3 */ {" AMYLTHIEST, TOPAZ. ", nullptr, METAL "- GOLD. "},
    /* 4 */ {" IOLITE, LAPIZLAZUDI, TARQUARSE,", "\n\t\t\t      AQUAMARINE, BLACK-PEARL, OPAL.", METAL "- GOLD. "},
    /* 5 */ {" ZIRCON, GREY OPAL.", nullptr, METAL "- SILVER, PLATINUM."},
    /* 6 */ {"PEARL, PERIDOT, ONEX AQUAMARINE, ", "\n\t\t\t       ZADE, GREEN OPAL.", METAL "- SILVER. "},
    /* 7 */ {" WHITE ZADE, OPAL, MOON STONE.", nullptr, METAL "- SILVER, PLATINUM. "},
    /* 8 */ {" LAPIZ, GRAY OPAL, LABRADORITE,", "\n\t\t\t      AQUAMARINE.", METAL "- GOLD. "},
    /* 9 */ {" CARNNET, CARNOLENE, RED OPAL.", nullptr, METAL "- GOLD."},
};
#undef METAL

}  // namespace

TEST_F(ReadingsTest, EveryStoneAndMetalShowsInItsColourAndReachesTheReportAsWritten) {
    // Shows `s` at (27, row) in `attr`, the cell after it untouched.
    auto expect_line = [this](int row, const char* s, int attr) {
        EXPECT_TRUE(shows(con::screen(), 27, row, s, attr));
        int after = 27 + static_cast<int>(std::strlen(s));
        EXPECT_EQ(cell(after, row).ch, after == 60 ? 0xBA : ' ') << "row " << row;
    };
    for (short key = 1; key <= 9; ++key) {
        SCOPED_TRACE(key);
        const OnScreen& b = birth_on_screen[key - 1];
        const OnScreen& n = name_on_screen[key - 1];
        con::install(term = platform::Headless());
        con::textattr(15);
        customer(key, 26, 8, key, 5);
        fpp.open();
        term.type(" ");
        gem(key, key);
        fpp.close();
        expect_line(10, b.stone, blinking | b.stone_colour);
        expect_line(11, b.metal, b.metal_colour);
        expect_line(15, n.stone, blinking | n.stone_colour);
        if (n.stone2) {
            expect_line(16, n.stone2, blinking | n.stone_colour);
        } else {
            EXPECT_EQ(text(26, 16, 34), std::string(34, ' '));
        }
        expect_line(17, n.metal, n.metal_colour);
        // The box, its title in five colours and the two headings with their rules.
        const std::tuple<int, int, int> frame[] = {{25, 5, 0xC9}, {60, 5, 0xBB}, {25, 20, 0xC8}, {60, 20, 0xBC},
                                                   {37, 5, 0xCD}, {49, 5, 0xCD}, {61, 5, ' '},  {25, 21, ' '}};
        for (auto [col, row, ch] : frame) EXPECT_EQ(cell(col, row).ch, ch) << col << ", " << row;
        const std::tuple<int, const char*, int> title[] = {
            {38, " S ", 0x8C}, {41, "T ", 0x8D}, {43, "O ", 0x8E}, {45, "N ", 0x8B}, {47, "E ", 0x8A}};
        for (auto [col, piece, attr] : title) EXPECT_TRUE(shows(con::screen(), col, 5, piece, attr));
        const std::string k = std::to_string(key);
        EXPECT_TRUE(shows(con::screen(), 28, 7, "FAVOURATE GEM FOR NUMBER(" + k + ") ", 15));
        EXPECT_TRUE(shows(con::screen(), 28, 8, std::string(27, '-') + " ", 15));
        EXPECT_TRUE(shows(con::screen(), 28, 13, "FAVOURATE GEM FOR NAME(" + k + ") ", 15));
        EXPECT_TRUE(shows(con::screen(), 28, 14, std::string(22, '-') + " ", 15));
        const InReport& br = birth_in_report[key - 1];
        const InReport& nr = name_in_report[key - 1];
        std::string report = std::string("\n\n\tStone for Number    :") + br.stone + br.metal +
                             "\n\n\tStone for Name      :" + nr.stone + (nr.stone2 ? nr.stone2 : "") + nr.metal + "\n\n";
        EXPECT_EQ(slurp("Data.txt"), crlf(report));
    }
}

// The text has 36 characters from column 27 and so reaches column 62: it replaces the side of the
// box at column 60 and goes two cells beyond.
TEST_F(ReadingsTest, BirthNumberEightStoneRunsOverTheBox) {
    term.type(" ");
    gem(8, 2);
    EXPECT_EQ(text(27, 10, 36), " BLUE(SAPPHIRE,PEARL), BLACK DIAMOND");
    EXPECT_EQ(attr_at(27, 17), 0x0E);  // Name Number 2's silver line is yellow
    // Name Number 2 has no second stone line, so row 16 stays empty.
    EXPECT_EQ(text(27, 16, 10), std::string(10, ' '));
}
