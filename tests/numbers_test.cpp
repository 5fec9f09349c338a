// Name entry, birth-date entry, the summary and the files they write.
#include <filesystem>
#include <cstring>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "numbers/numbers.h"
#include "numbers_fixture.h"
#include "platform/keydecode.h"
#include "platform/keys.h"
#include "platform/random.h"

namespace {

// The heading that opens Data.txt. Its last 25 characters are the date text with its newline, and
// a later test cuts exactly that many off to put another time in.
const std::string title =
    "\n\t                     \x0e NUMEROLOGY \x14          Wed Mar 10 14:07:09 2004\n";

}  // namespace

// Checks the repeated digit sum: 392 gives 3 + 9 + 2 = 14, then 1 + 4 = 5. Zero and negative input
// give 0, down to the smallest short, which has no positive counterpart in that type.
TEST(Sumof, IsTheDigitalRootAndZeroBelowOne) {
    const std::pair<short, short> cases[] = {{0, 0},  {-5, 0},  {-32768, 0}, {1, 1},   {9, 9},
                                             {10, 1}, {18, 9},  {22, 4},     {27, 9},  {392, 5},
                                             {1980, 9}, {2000, 2}, {32767, 7}};
    for (auto [in, out] : cases) EXPECT_EQ(sumof(in), out) << in;
    // A value that is already a digital root must come back unchanged, so code may reduce a sum
    // twice without harm.
    for (short n = 1; n < 2000; ++n) EXPECT_EQ(sumof(sumof(n)), sumof(n));
}

// Runs through all 256 byte values, so a change to the table cannot let a stray character in.
// Separators count 0 and are accepted, which is a different result from `rejected`.
TEST(Letval, TakesLettersAndFourSeparatorsOnly) {
    // One digit per letter, indexed by distance from A. RAM is therefore 2 + 1 + 4 = 7, the total
    // that many cases below expect.
    const char* values = "12345835112345781234666517";  // A to Z
    for (int c = 0; c < 256; ++c) {
        int expected = rejected;
        if (c >= 'A' && c <= 'Z') expected = values[c - 'A'] - '0';
        if (c >= 'a' && c <= 'z') expected = values[c - 'a'] - '0';
        // The cast keeps bytes from 128 up from reaching letval() as negative values where plain
        // char is signed.
        if (c == ' ' || c == '-' || c == '.' || c == '_') expected = 0;
        EXPECT_EQ(letval(static_cast<unsigned char>(c)), expected) << "byte " << c;
    }
}

// These strings are compared as printed text, so the blank before the comma in "3 ,9." is part of
// what must be kept.
TEST(Relations, ListsAsTheyAreShown) {
    EXPECT_STREQ(relations(3).friendly, "1, 2, 3 ,9.");
    EXPECT_STREQ(relations(5).neutral, "3, 8, 9.");
    EXPECT_STREQ(relations(8).unfavourable, "1, 2, 9.");
}

TEST(Relations, EveryBirthNumberHasItsThreeListsLetterForLetter) {
    // The relations table as the consultation has always shown it, odd spacing included.
    const Relations table[9] = {
        {"1, 2, 3, 9.", "4, 5, 7.", "6, 8."},
        {"1, 2, 5.", "3, 6, 8, 9.", "4, 7."},
        {"1, 2, 3 ,9.", "8.", "4, 5, 6, 7."},
        {"4, 5, 6, 7, 8.", "9.", "1, 2, 3."},
        {"1, 4, 5, 6, 7.", "3, 8, 9.", "2."},
        {"4, 5, 6, 7, 8.", "3, 9.", "1, 2."},
        {"5, 6, 7, 4.", "1, 2, 8, 9.", "3."},
        {"4, 5, 6, 7.", "3, 8.", "1, 2, 9."},
        {"1, 2, 3, 9.", "4, 6, 7, 8.", "5."},
    };
    // Birth numbers run from 1 to 9 while the table counts from 0, hence the subtraction.
    for (int birth = 1; birth <= 9; ++birth) {
        SCOPED_TRACE(birth);
        const Relations& want = table[birth - 1];
        EXPECT_STREQ(relations(birth).friendly, want.friendly);
        EXPECT_STREQ(relations(birth).neutral, want.neutral);
        EXPECT_STREQ(relations(birth).unfavourable, want.unfavourable);
    }
}

// One run of name entry: the keys fed in, then the globals, the stored name and the number of
// refusals expected afterwards.
struct NameCase {
    const char* what;
    // After each refused line comes one extra blank, the key that dismisses the message. In
    // "RAM2\n RAM\nN\n" the blank does that, and RAM is then typed afresh.
    std::string keys;  // every line typed, refusal keys included
    // `total` is the sum of the letter values and `number` its digital root: ASHA DEVI gives 10 +
    // 16 = 26, then 2 + 6 = 8.
    short total, number;
    // Null means the stored name is not compared, as for the 49-letter case, where the totals (49
    // times 7 is 343, root 1) and the length check stand in for it.
    const char* stored;
    int refusals;
};

TEST_F(NumbersTest, NameEntryAcceptsLettersAndSeparatorsOnly) {
    const NameCase cases[] = {
        {"plain", "ASHA DEVI\nN\n", 26, 8, "ASHA DEVI", 0},
        {"lower case, Enter accepts", "asha devi\n\n", 26, 8, "ASHA DEVI", 0},
        {"mixed case", "Ram\nn\n", 7, 7, "RAM", 0},
        {"apostrophe", "O'NEIL\n RAM\nN\n", 7, 7, "RAM", 1},
        {"digit", "RAM2\n RAM\nN\n", 7, 7, "RAM", 1},
        {"comma and tab", "A,B\n A\tB\n RAM\nN\n", 7, 7, "RAM", 2},
        {"high byte", "\x82MILE\n RAM\nN\n", 7, 7, "RAM", 1},
        {"separators", "Mary-Ann O.Brien_X\nN\n", 46, 1, "MARY-ANN O.BRIEN_X", 0},
        {"only separators", "...\nN\n   \nN\nRAM\nN\n", 7, 7, "RAM", 0},
        {"empty line", "\nN\nRAM\nN\n", 7, 7, "RAM", 0},
        {"corrected", "ANAND\ny\nSITA\nN\n", 9, 9, "SITA", 0},
        {"49 letters", std::string(49, 'Z') + "\nN\n", 343, 1, nullptr, 0},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigning a fresh console drops the keys, screen and callback of the previous case, so
        // this must come before watch() and type().
        con::install(term = platform::Headless());
        watch(20, 12, " PLEASE GIVE ALPHABETS ONLY ", 0x8C);
        term.type(c.keys);
        name();
        EXPECT_EQ(nn2, c.total);
        EXPECT_EQ(nn1, c.number);
        EXPECT_EQ(seen, c.refusals);
        if (c.stored) {
            EXPECT_STREQ(custname, c.stored);
        }
        // 49 characters is the most the field may store, whatever was typed.
        EXPECT_LE(std::strlen(custname), 49u);
        // An empty queue shows that the entry asked for exactly as many keys as the case supplies.
        // An unexpected extra question or a skipped one would show up here or in the counts.
        EXPECT_TRUE(term.keys.empty());
        finish_report();
        // Refused and corrected entries leave nothing: one title, one name line.
        EXPECT_EQ(slurp("Data.txt"), crlf(title + "\n\n\tNAME : " + custname));
    }
}

// A name longer than the 49 characters of the field, typed or pasted, is refused
// when Enter is pressed, the whole of it still in the field, and typed again: it
// is never cut to its first 49 characters, whose numbers would not be the
// customer's (the 50 characters of Maria's name give 6, their first 49 give 5).
TEST_F(NumbersTest, NameLongerThanTheFieldIsRefusedAtEnterNeverCut) {
    const std::string maria = "Maria Fernanda de los Angeles Gutierrez Villanueva";
    ASSERT_EQ(maria.size(), 50u);
    // Guards the test's own premise: the last letter of the full name is an A worth 1, so cutting
    // it off changes the root from 6 to 5 and a silent cut would give a wrong number.
    ASSERT_EQ(sumof(check_name_line(maria.substr(0, 49)).total), 5);
    const struct {
        const char* what;
        std::string first, second;
        const char* stored;
    } cases[] = {
        {"typed", maria, "Maria F. de los Angeles Gutierrez Villanueva", "MARIA F. DE LOS ANGELES GUTIERREZ VILLANUEVA"},
        {"pasted, longer than the row", std::string(70, 'A'), "RAM", "RAM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        con::install(term = platform::Headless());
        watch(20, 12, " NAME TOO LONG, PLEASE USE INITIALS ", 0x8C);
        std::string field;
        // The callback set by watch() is copied into `inner` and called first. Replacing it
        // outright would leave `seen` at 0.
        term.on_present = [&, inner = term.on_present](const platform::TextScreen& s) {
            if (inner) inner(s);
            // Keeps the field only from the first screen that shows the refusal, before the next
            // name overwrites it. Offset 24 counts from 0, so the text starts at column 25, where
            // the name is echoed.
            if (field.empty() && s.row_text(12).find("TOO LONG") != std::string::npos) field = s.row_text(5).substr(24);
        };
        term.type(c.first + "\n " + c.second + "\nN\n");
        name();
        EXPECT_EQ(seen, 1);
        // Compares at most 55 characters, since a row of 80 columns has only 56 left from column
        // 25. Maria's 50 are compared in full, the 70 pasted ones up to the 55th.
        EXPECT_EQ(field.substr(0, std::min<std::size_t>(c.first.size(), 55)), c.first.substr(0, 55));
        EXPECT_STREQ(custname, c.stored);
        EXPECT_EQ(nn2, check_name_line(c.second).total);
        EXPECT_EQ(nn1, sumof(nn2));
        EXPECT_TRUE(term.keys.empty());
        finish_report();
        EXPECT_EQ(slurp("Data.txt"), crlf(title + "\n\n\tNAME : " + custname));
    }
}

// What a terminal sends for a name the PC character set cannot hold, through the
// decoder every system shares: the name is refused as José is, never shortened.
TEST_F(NumbersTest, NameWithCharactersThePcLacksIsRefused) {
    struct Case {
        const char* what;
        std::vector<std::string> reads;  // the bytes as they came, read by read
        const char* echo;                // the field when the refusal shows
    };
    const Case cases[] = {
        {"e acute, as today", {"Jos\xC3\xA9"}, "Jos\x82"},  // the PC's own é
        {"L with stroke", {"\xC5\x81ukasz Nowak"}, "?ukasz Nowak"},
        {"emoji", {"John \xF0\x9F\x98\x80"}, "John ?"},
        {"combining diaeresis", {"Zoe\xCC\x88 Smith"}, "Zoe? Smith"},
        {"right-to-left mark", {"John\xE2\x80\x8FSmith"}, "John?Smith"},
        {"invalid bytes", {"Jo\xFF\xFEhn"}, "Jo??hn"},
        {"a letter split across reads", {"\xC5", "\x81ukasz"}, "?ukasz"},
        {"an emoji in four reads", {"Jo", "\xF0", "\x9F\x98", "\x80hn"}, "Jo?hn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        con::install(term = platform::Headless());
        std::string echo;
        // watch() is not used here because the callback must also record the field, so the counter
        // has to be reset by hand.
        seen = 0;
        term.on_present = [&](const platform::TextScreen& s) {
            if (s.row_text(12).substr(19, 28) == " PLEASE GIVE ALPHABETS ONLY " && s.cell(20, 12).attr == 0x8C) {
                // Only the first refusal records the field, cut to the length of the expected echo
                // so that trailing blanks do not count.
                if (seen++ == 0) echo = s.row_text(5).substr(24, std::string(c.echo).size());
            }
        };
        // A new decoder for each case, so that a sequence left half read cannot run into the next
        // one.
        platform::KeyDecoder decoder;
        for (const std::string& r : c.reads) {
            // The keys are drained after every read, as a terminal loop would do. With the reads
            // C5 and then 81, the pair must still become one character and not two invalid bytes.
            decoder.feed(r);
            while (decoder.ready()) term.press(decoder.take());
        }
        term.type("\n RAM\nN\n");  // Enter, the key after the refusal, then a good name
        name();
        EXPECT_EQ(seen, 1);
        EXPECT_EQ(echo, c.echo);
        EXPECT_STREQ(custname, "RAM");
        EXPECT_EQ(nn2, 7);
        finish_report();
        EXPECT_EQ(slurp("Data.txt"), crlf(title + "\n\n\tNAME : RAM"));
    }
}

// A character the PC lacks is no digit and no yes: at the correction question it
// answers no, as any other character does.
TEST_F(NumbersTest, CharacterThePcLacksIsNoYes) {
    term.type("RAM\n");
    // This goes in as a key of its own because no character passed to type() stands for it.
    term.press(key::foreign);
    term.type("\n");
    name();
    EXPECT_STREQ(custname, "RAM");
    // The 39th character, in column 58, is the echoed answer: a question mark here, where a plain
    // no shows N.
    EXPECT_EQ(text(20, 12, 39), "IF ANY CORRECTIONS IN YOUR NAME (Y/N):?");
}

TEST_F(NumbersTest, NameScreenTypesThePromptAndEchoesInCapitals) {
    term.type("ab\nN\n");
    name();
    // 36 prompt characters at 50 ms, each with the 19 Hz tone, then two echoed at 100 ms.
    ASSERT_EQ(term.pauses.size(), 38u);
    for (int i = 0; i < 36; ++i) EXPECT_EQ(term.pauses[i], 50);
    EXPECT_EQ(term.pauses[36], 100);
    // 36 tones for the prompt and one entry that switches the sound off. The exact count also
    // shows that echoing the two letters makes no tone.
    ASSERT_EQ(term.tones.size(), 37u);
    EXPECT_EQ(term.tones[35].hz, 19);
    EXPECT_EQ(term.tones[36].hz, 0);
    // The sound stops at 36 times 50 = 1800 ms, right after the last prompt character.
    EXPECT_EQ(term.tones[36].at_ms, 36 * 50);
    EXPECT_EQ(text(19, 3, 36), "ENTER YOUR FULL NAME WITH INITIAL : ");
    // The echo keeps the case as typed; capitals appear only in the confirmation line on row 9,
    // where the name starts at column 34.
    EXPECT_EQ(attr_at(19, 3), 11);
    EXPECT_EQ(text(25, 5, 2), "ab");
    EXPECT_EQ(attr_at(25, 5), 15);  // echoed in the cleared screen's colours
    EXPECT_EQ(text(5, 9, 31), "Your Good name is          : AB");
    EXPECT_EQ(attr_at(34, 9), 11);
    EXPECT_EQ(text(20, 12, 39), "IF ANY CORRECTIONS IN YOUR NAME (Y/N):N");
    EXPECT_EQ(attr_at(20, 12), 0x8D);
    // The two frames: rows 1 to 6 over columns 1 to 80, rows 7 to 13 over 1 to 79.
    const std::tuple<int, int, int> frames[] = {
        {1, 1, 0xC9}, {80, 1, 0xBB}, {1, 6, 0xC8},  {80, 6, 0xBC},  {2, 1, 0xCD}, {1, 2, 0xBA},
        {1, 7, 0xC9}, {79, 7, 0xBB}, {1, 13, 0xC8}, {79, 13, 0xBC}, {80, 7, ' '}, {1, 14, ' '}};
    // The two blank cells in the list lie just outside the second frame and fail if it is drawn a
    // column too wide or a row too deep.
    for (auto [col, row, ch] : frames) EXPECT_EQ(cell(col, row).ch, ch) << col << ", " << row;
}

TEST_F(NumbersTest, DateScreenTypesItsPromptAndAsksForCorrections) {
    // number() reads the name and name number that name() normally leaves in these globals.
    // Setting them by hand lets the date screen run alone.
    std::strcpy(custname, "RAM");
    nn1 = 7;
    con::textattr(0x1E);  // whatever the screen before left
    // The final blank is the key that leaves the summary, which number() shows after the date is
    // accepted.
    term.type("05-03-1980\nN\n ");
    platform::TextScreen asked;
    // The screen is copied at the moment the answer is visible, because number() goes on to draw
    // the summary over it.
    term.on_present = [&](const platform::TextScreen& s) {
        if (s.row_text(12).find("(Y/N):N") != std::string::npos) asked = s;
    };
    number();
    // 36 prompt characters at 50 ms, each with the 19 Hz tone, then the tone off.
    ASSERT_GE(term.pauses.size(), 36u);
    for (int i = 0; i < 36; ++i) EXPECT_EQ(term.pauses[i], 50);
    ASSERT_GE(term.tones.size(), 37u);
    for (int i = 0; i < 36; ++i) EXPECT_EQ(term.tones[i].hz, 19);
    EXPECT_EQ(term.tones[36].hz, 0);
    EXPECT_EQ(term.tones[36].at_ms, 36 * 50);
    EXPECT_TRUE(shows(asked, 15, 3, " ENTER DATE OF BIRTH (DD-MM-YYYY) : ", 11));
    // The prompt fills columns 15 to 50, yet the date is echoed from column 56, not directly
    // behind it.
    EXPECT_TRUE(shows(asked, 56, 3, "05-03-1980", 15));  // echoed in the cleared screen's colours
    EXPECT_TRUE(shows(asked, 20, 12, "IF ANY CORRECTIONS IN YOUR DATE OF BIRTH (Y/N):", 0x8D));
    // The frame on rows 2 to 4, columns 1 to 79, cleared and drawn in white.
    const std::tuple<int, int, int> frame[] = {{1, 2, 0xC9}, {79, 2, 0xBB}, {1, 4, 0xC8}, {79, 4, 0xBC},
                                               {2, 2, 0xCD}, {1, 3, 0xBA}, {80, 2, ' '}, {1, 5, ' '}, {1, 1, ' '}};
    for (auto [col, row, ch] : frame) {
        EXPECT_EQ(asked.cell(col, row).ch, ch) << col << ", " << row;
        EXPECT_EQ(asked.cell(col, row).attr, 15) << col << ", " << row;
    }
}

// The prompt takes 1800 ms to type out, so a name arriving at 100 ms falls in the middle of it.
// The answer at 5000 ms comes well after.
TEST_F(NumbersTest, KeysTypedDuringThePromptAreKept) {
    term.type("RAM\n", 100);  // arrives while the prompt is still being typed out
    term.type("N\n", 5000);
    name();
    EXPECT_STREQ(custname, "RAM");
}

// One run of date entry with the results expected in the three date globals.
struct DateCase {
    const char* what;
    std::string keys;  // after these, a valid 01-01-2000 and the summary key follow
    int invalid;       // "INVALID DATE" shown this many times
    // The day as typed, its digital root, and the root of the whole date. For 05-03-1980 that is 5
    // + 3 + (1 + 9 + 8 + 0) = 26, which reduces to 8.
    short day, birth, fate;
};

// The cases sit on both sides of each limit: day 31 passes even in February while 32 and 0 fail,
// and 1901 passes while 1900 fails. After a correction the old year must not survive, so "5-3"
// alone is invalid and does not borrow 1980.
TEST_F(NumbersTest, BirthDateEntryFollowsItsRules) {
    const DateCase cases[] = {
        {"leading zeros", "05-03-1980\nN\n", 0, 5, 5, 8},
        {"no zeros", "5-3-1980\n\n", 0, 5, 5, 8},
        {"no month length check", "31-02-1999\nN\n", 0, 31, 4, 7},
        {"year 1901", "15-06-1901\nN\n", 0, 15, 6, 5},
        {"fifth year digit dropped", "05-03-19801\nN\n", 0, 5, 5, 8},
        {"empty lines first", "\n\n05-03-1980\nN\n", 0, 5, 5, 8},
        {"day 32", "32-01-1999\n ", 1, 1, 1, 4},
        {"day 0", "00-01-1999\n ", 1, 1, 1, 4},
        {"month 13", "15-13-1999\n ", 1, 1, 1, 4},
        {"month 0", "15-00-1999\n ", 1, 1, 1, 4},
        {"year 1900", "15-06-1900\n ", 1, 1, 1, 4},
        {"two-digit year", "15-06-80\n ", 1, 1, 1, 4},
        {"slashes", "5/3/1980\n ", 1, 1, 1, 4},
        {"blanks before hyphens", "5 - 3 - 1980\n ", 1, 1, 1, 4},
        {"no year", "5-3\n ", 1, 1, 1, 4},
        {"corrected, then fields start from 0", "05-03-1980\ny\n5-3\n ", 1, 1, 1, 4},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.what);
        con::install(term = platform::Headless());
        watch(30, 15, "INVALID DATE", 0x8C);
        term.type(c.keys);
        // Only a refused case is given the valid date, whose results are day 1, birth 1 and 1 + 1
        // + 2 = 4. An accepted case goes straight on to the summary.
        if (c.invalid) term.type("01-01-2000\nN\n");
        term.type(" ");  // the summary's key
        std::strcpy(custname, "RAM");
        nn1 = 7;
        number();
        EXPECT_EQ(seen, c.invalid);
        EXPECT_EQ(dd3, c.day);
        EXPECT_EQ(dd2, c.birth);
        EXPECT_EQ(dd1, c.fate);
        EXPECT_TRUE(term.keys.empty());
        // The cursor must still be hidden when number() returns, whichever way the date was
        // entered.
        EXPECT_FALSE(con::screen().cursor_visible());
    }
}

TEST_F(NumbersTest, InvalidDateShowsItsFormatHint) {
    term.type("5/3/1980\n");
    term.on_present = [this](const platform::TextScreen&) {
        // The test order matters: `seen` is raised only on screens showing the message, and every
        // such screen after the first returns early, so the keys below are queued once.
        if (text(30, 15, 12) != "INVALID DATE" || seen++) return;
        EXPECT_EQ(text(20, 17, 31), "Date format is -->  DD-MM-YYYY ");
        EXPECT_EQ(attr_at(20, 17), 11);
        // The hint is in two colours. Column 39 is the blank before DD-MM-YYYY, so the second
        // colour is already in force there.
        EXPECT_EQ(attr_at(39, 17), 10);
        EXPECT_EQ(attr_at(30, 15), 0x8C);
        // The valid date is queued only once the message has been seen, so the message cannot be
        // passed over by keys already waiting.
        term.type("01-01-2000\nN\n ");
    };
    number();
    EXPECT_EQ(seen, 1);
}

TEST_F(NumbersTest, SummaryColoursFollowTheSeededGenerator) {
    // Different starting clocks give different seeds, so a fixed colour would not pass all three
    // runs.
    for (long start : {0L, 7000L, 123000L}) {
        SCOPED_TRACE(start);
        con::install(term = platform::Headless());
        term.clock_ms = start;
        std::strcpy(custname, "ASHA DEVI");
        nn1 = 8;
        term.type("05-03-1980\nN\n ");
        number();
        platform::Random r;
        // Repeats the draw with a generator of its own. This matches only while term.now() after
        // the run still equals the value number() seeded with.
        r.seed(static_cast<unsigned>(term.now()));
        int txtno = r.next() % 13;
        // A remainder of 0 becomes 13, so the heading avoids colour 0. The other lines use the
        // next colour up: a draw of 5 gives 5 and 6, a draw of 13 gives 13 and 14.
        if (txtno == 0) txtno = 13;
        EXPECT_EQ(text(15, 8, 38), "Mr/Mrs 'ASHA DEVI' your Numbers are :-");
        EXPECT_EQ(attr_at(15, 8), txtno);
        for (int row : {10, 12, 14, 16, 18, 20}) EXPECT_EQ(attr_at(15, row), txtno + 1);
        EXPECT_EQ(text(15, 14, 48), "Fate Number   : 8 ( also for marriage Matching )");
        // The three lists are those of the birth number, 5 here, and not of the name or fate
        // number, which are both 8.
        EXPECT_EQ(text(15, 16, 36), "Friendly Number     : 1, 4, 5, 6, 7.");
        EXPECT_EQ(text(15, 18, 30), "Nuteral Number      : 3, 8, 9.");
        EXPECT_EQ(text(15, 20, 24), "Unfavourable Number : 2.");
    }
}

TEST_F(NumbersTest, SummaryShowsEveryLineAtItsPlaceOnAWhiteClearedScreen) {
    std::strcpy(custname, "ASHA DEVI");
    nn1 = 8;
    term.type("05-03-1980\nN\n ");
    platform::TextScreen summary;
    term.on_present = [&](const platform::TextScreen& s) {
        // Copies the whole screen so that text, colours and frame can all be checked after
        // number() has returned.
        if (s.row_text(8).find("your Numbers") != std::string::npos) summary = s;
    };
    number();
    platform::Random r;
    r.seed(static_cast<unsigned>(term.now()));
    int heading = r.next() % 13;
    if (heading == 0) heading = 13;
    const int lines = heading + 1;
    const std::tuple<int, const char*, int> rows[] = {
        {8, "Mr/Mrs 'ASHA DEVI' your Numbers are :-", heading},
        {10, "Name Number   : 8 ( for lucky clolrs )", lines},
        {12, "Birth Number  : 5 ( for marriage Matching )", lines},
        {14, "Fate Number   : 8 ( also for marriage Matching )", lines},
        {16, "Friendly Number     : 1, 4, 5, 6, 7.", lines},
        {18, "Nuteral Number      : 3, 8, 9.", lines},
        {20, "Unfavourable Number : 2.", lines},
    };
    for (auto [row, text, attr] : rows) EXPECT_TRUE(shows(summary, 15, row, text, attr));
    // The frame on rows 7 to 21, columns 12 to 68, in the white of the screen clear.
    const std::tuple<int, int, int> frame[] = {{12, 7, 0xC9}, {68, 7, 0xBB}, {12, 21, 0xC8}, {68, 21, 0xBC},
                                               {13, 7, 0xCD}, {12, 8, 0xBA}, {69, 7, ' '},  {12, 22, ' '}};
    for (auto [col, row, ch] : frame) {
        EXPECT_EQ(summary.cell(col, row).ch, ch) << col << ", " << row;
        EXPECT_EQ(summary.cell(col, row).attr, 15) << col << ", " << row;
    }
    // Two cells far outside the frame, to show that the clear set the colour of the whole screen
    // and not just of the box.
    EXPECT_EQ(summary.cell(1, 1).attr, 15);
    EXPECT_EQ(summary.cell(40, 24).attr, 15);
}

TEST_F(NumbersTest, LongNameRunsOverTheFrameAndWraps) {
    std::strcpy(custname, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKL");  // 38 characters
    term.type("05-03-1980\nN\n ");
    number();

    // The heading has 8 characters before the name, 38 in it and 21 after it, 67 in all. Starting
    // at column 15 it ends at column 81, so the final hyphen lands in column 1 of the next row.
    EXPECT_EQ(text(1, 9, 2), "- ");
}

TEST_F(NumbersTest, ReportAndLogBytesForOneCustomer) {
    term.type("asha devi\nN\n05-03-1980\nN\n ");
    name();
    EXPECT_EQ(slurp("numerology.txt"), "");  // nothing until the entry is complete
    number();
    finish_report();
    // Leading zeros of the date are gone in both files, and the report ends right after the last
    // list, without a closing newline.
    EXPECT_EQ(slurp("Data.txt"),
              crlf(title + "\n\n\tNAME : ASHA DEVI\n\tDOB  : 5/3/1980\n"
                           "\n\n\tName Number         : 8"
                           "\n\n\tBirth Number        : 5"
                           "\n\n\tFate Number         : 8"
                           "\n\n\tFriendly Number     : 1, 4, 5, 6, 7."
                           "\n\n\tNuteral Number      : 3, 8, 9."
                           "\n\n\tUnfavourable Number : 2."));
    // The log entry carries the same moment as the report's title, and ends with a rule and a
    // newline so that the next entry starts on its own line.
    EXPECT_EQ(slurp("numerology.txt"),
              crlf("\nDATE : Wed Mar 10 14:07:09 2004\nNAME : ASHA DEVI\nDOB  : 5/3/1980\n"
                   "\t\t\t--------------\n"));
}

TEST_F(NumbersTest, DateTextNamesEveryWeekdayAndMonth) {
    // Moments in UTC, the fixture's zone: each weekday and each month at least once.
    const std::pair<long long, const char*> cases[] = {
        {1073174400LL, "Sun Jan 04 00:00:00 2004\n"}, {1075712707LL, "Mon Feb 02 09:05:07 2004\n"},
        {1078927629LL, "Wed Mar 10 14:07:09 2004\n"}, {1081295999LL, "Tue Apr 06 23:59:59 2004\n"},
        {1083844801LL, "Thu May 06 12:00:01 2004\n"}, {1086310923LL, "Fri Jun 04 01:02:03 2004\n"},
        {1088850030LL, "Sat Jul 03 10:20:30 2004\n"}, {1091336767LL, "Sun Aug 01 05:06:07 2004\n"},
        {936868149LL, "Thu Sep 09 09:09:09 1999\n"},  {1793470800LL, "Sat Oct 31 18:20:00 2026\n"},
        {975542459LL, "Thu Nov 30 00:00:59 2000\n"},  {2145337627LL, "Fri Dec 25 07:07:07 2037\n"},
    };
    // The text is always padded to two digits and ends in a newline, which keeps it at the 25
    // characters the report tests count on.
    for (auto [t, text] : cases) EXPECT_EQ(report::date_text(static_cast<std::time_t>(t)), text) << t;
}

TEST_F(NumbersTest, SecondCustomerEmptiesTheReportAndGrowsTheLog) {
    term.type("RAM\nN\n05-03-1980\nN\n ");
    // The second customer's keys arrive a minute in, so they are not taken as answers to the first
    // one's questions.
    term.type("SITA\nN\n12-12-2012\nN\n ", 60000);
    name();
    number();
    // Taken just before name() starts, because the title must carry the time at which the second
    // entry begins.
    std::string second = report::date_text(term.now());
    name();
    // Read while the report is still open: the first customer's text is already gone and the new
    // heading and name are in place.
    EXPECT_EQ(slurp("Data.txt"), crlf(title.substr(0, title.size() - 25) + second +
                                      "\n\n\tNAME : SITA"));
    number();
    finish_report();
    std::string log = slurp("numerology.txt");
    EXPECT_NE(log.find("NAME : RAM\r\nDOB  : 5/3/1980"), std::string::npos);
    EXPECT_NE(log.find("NAME : SITA\r\nDOB  : 12/12/2012"), std::string::npos);
    EXPECT_LT(log.find("RAM"), log.find("SITA"));
    EXPECT_EQ(slurp("Data.txt").find("RAM"), std::string::npos);
}

TEST_F(NumbersTest, UnopenableReportIsToldAndTheConsultationGoesOn) {
    // A folder in the file's place makes the open fail for any user, which removing write
    // permission would not do for root.
    std::filesystem::create_directory("Data.txt");
    term.type("RAM\nN\n05-03-1980\nN\n ");
    name();
    const std::string told = "Cannot open Data.txt: " + folder_reason();
    // One character more than the message is compared, so trailing text from a longer message
    // would be noticed.
    EXPECT_EQ(text(1, 25, static_cast<int>(told.size()) + 1), told + " ");
    EXPECT_EQ(attr_at(1, 25), 0x0C);
    number();
    EXPECT_NE(slurp("numerology.txt").find("NAME : RAM"), std::string::npos);
    // The next customer tries again.
    std::filesystem::remove("Data.txt");
    term.type("SITA\nN\n");
    name();
    fpp.close();
    EXPECT_NE(slurp("Data.txt").find("NAME : SITA"), std::string::npos);
    // A successful open must also clear the old problem from the bottom row.
    EXPECT_EQ(text(1, 25, 10), "          ");
}

TEST_F(NumbersTest, UnopenableLogIsToldAndTheReportStillWritten) {
    std::filesystem::create_directory("numerology.txt");
    term.type("RAM\nN\n05-03-1980\nN\n ");
    std::string shown;
    term.on_present = [&](const platform::TextScreen& s) {
        // Keeps the first problem shown, since later screens may draw over row 25.
        if (shown.empty() && s.row_text(25)[0] == 'C') shown = s.row_text(25);
    };
    name();
    number();
    fpp.close();
    const std::string told = "Cannot open numerology.txt: " + folder_reason();
    EXPECT_EQ(shown.substr(0, told.size() + 1), told + " ");
    EXPECT_NE(slurp("Data.txt").find("Unfavourable Number : 2."), std::string::npos);
}

TEST_F(NumbersTest, ProblemsJoinWhatFitsOnOneRowAndKeepTheRestInOrder) {
    std::filesystem::create_directory("numerology.txt");
    std::filesystem::create_directory("Data.txt");
    report::Log log;
    log.open();
    log.open();  // the same problem twice is told once
    // The report is opened after the log, yet its problem must be handed out first: the order is
    // by file, not by time.
    report::Report rep;
    rep.open();
    const std::string report_told = "Cannot open Data.txt: " + folder_reason();
    const std::string log_told = "Cannot open numerology.txt: " + folder_reason();
    // The joined text needs both messages and the two characters of "; ". With lengths 30 and 40
    // that is 72, and 71 must give the first message alone and keep the second for the next call.
    const std::size_t one_short = report_told.size() + 2 + log_told.size() - 1;  // of room for both
    EXPECT_EQ(report::take_problem(one_short), report_told);
    EXPECT_EQ(report::take_problem(one_short), log_told);
    EXPECT_EQ(report::take_problem(one_short), "");
    // Taking a problem removes it, so both opens have to fail again before the joined form can be
    // checked.
    rep.open();
    log.open();
    EXPECT_EQ(report::take_problem(200), report_told + "; " + log_told);
}

TEST_F(NumbersTest, ProblemLineLeadsWithTheScreensStateAndFillsTheRowWithProblems) {
    std::filesystem::create_directory("Data.txt");
    report::Report rep;
    rep.open();
    // Lead and problem together fit in the 79 columns of the row.
    const std::string told = "Cannot open Data.txt: " + folder_reason();
    EXPECT_EQ(report::problem_line("The report could not be written yet"),
              "The report could not be written yet; " + told);
    rep.open();
    // A lead that leaves one column too few keeps the problem for the next screen.
    const std::string lead(79 - 2 - told.size() + 1, 'x');
    EXPECT_EQ(report::problem_line(lead), lead);
    // The problem that did not fit is still there for a call without a lead, and the call after
    // that finds nothing.
    EXPECT_EQ(report::problem_line(), told);
    EXPECT_EQ(report::problem_line(), "");
}
