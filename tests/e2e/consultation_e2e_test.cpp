// One whole consultation with the real program, in real time, as the operator and
// the customer see it: titles, name, date, summary, menu, the stones, the report
// paged on the monitor, no printing, no second customer, the closing screen. Then
// the two files it leaves behind, byte for byte.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <regex>
#include <string>
#include <vector>

#include "consultation_expect.h"
#include "pty_session.h"
#include "settings.h"

using namespace std::chrono_literals;
using e2e::Launch;
using e2e::PtySession;
using expect::menu_ready;
using expect::padded;
using expect::read_file;
using expect::repeat;
using expect::utc_moment_between;
using namespace expect::pc;

namespace {

// The leading line break sets the screen dump apart from the failure message it is appended to.
std::string dump_of(const PtySession& s) { return "\n" + s.dump(); }

// The text at (col,row) is exactly `want`.
::testing::AssertionResult shows(const PtySession& s, int col, int row, const std::string& want) {
    // Count columns, not bytes: the glyphs are several bytes of UTF-8.
    int len = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so "╔", three bytes long, adds
    // one. This takes each character to fill exactly one cell.
    for (unsigned char c : want)
        if ((c & 0xC0) != 0x80) ++len;
    // Only as many cells as `want` takes are read, so whatever stands to the right goes unnoticed.
    // A caller that needs the rest of a row to be empty must pad `want` with blanks.
    std::string got = s.text(col, row, len);
    if (got == want) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at column " << col << ", row " << row << " want \"" << want
                                         << "\" but the screen shows \"" << got << "\"" << dump_of(s);
}

// Every visible character of `len` cells from (col,row) is in PC colour `fg` on black,
// blinking or not as asked. Blanks carry no colour a user could see.
::testing::AssertionResult coloured(const PtySession& s, int col, int row, int len, int fg, bool blink) {
    // Counted so that a stretch with nothing in it fails instead of passing because no cell was
    // ever compared. Callers therefore leave out rows that are meant to be blank.
    int visible = 0;
    for (int c = col; c < col + len; ++c) {
        e2e::Cell cell = s.cell(c, row);
        if (cell.text == " " || cell.text.empty()) continue;
        ++visible;
        // Both 0 and -1 are accepted as a black background; any other value is a mismatch.
        int bg = e2e::pc_bg(cell);
        if (e2e::pc_fg(cell) != fg || cell.blink != blink || (bg != 0 && bg != -1))
            return ::testing::AssertionFailure()
                   << "\"" << cell.text << "\" at column " << c << ", row " << row << " has colour "
                   << e2e::pc_fg(cell) << " on " << bg << (cell.blink ? " blinking" : "") << ", want " << fg
                   << " on black" << (blink ? " blinking" : "") << dump_of(s);
    }
    if (visible == 0)
        return ::testing::AssertionFailure()
               << "nothing visible at column " << col << ", row " << row << dump_of(s);
    return ::testing::AssertionSuccess();
}

// A double-line frame with these corners and nothing else on its edges.
::testing::AssertionResult double_frame(const PtySession& s, int top, int left, int bottom, int right) {
    // The frame's bounds arrive as row, column, row, column, while this helper and the screen
    // calls take the column first. A failure names the whole frame as well as the one cell that
    // differs.
    auto at = [&](int c, int r, const char* glyph) -> ::testing::AssertionResult {
        if (s.text(c, r, 1) == glyph) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "frame " << top << "," << left << "-" << bottom << ","
                                             << right << ": want " << glyph << " at column " << c
                                             << ", row " << r << ", found \"" << s.text(c, r, 1) << "\""
                                             << dump_of(s);
    };
    // The four corners are read first, and the first wrong one is returned. The edge loops below
    // leave the corners out and stop at their first wrong cell.
    for (auto r : {at(left, top, "╔"), at(right, top, "╗"), at(left, bottom, "╚"), at(right, bottom, "╝")})
        if (!r) return r;
    for (int c = left + 1; c < right; ++c)
        for (int r : {top, bottom})
            if (auto ok = at(c, r, "═"); !ok) return ok;
    for (int r = top + 1; r < bottom; ++r)
        for (int c : {left, right})
            if (auto ok = at(c, r, "║"); !ok) return ok;
    return ::testing::AssertionSuccess();
}

// The readings menu as drawn, its plain lines in `plain` (the colour of the last clear).
void check_menu(const PtySession& s, int plain) {
    // 28 wide, the same as the frame below it, which runs from column 26 to 53.
    const std::string rule(28, '-');
    EXPECT_TRUE(shows(s, 26, 2, rule));
    EXPECT_TRUE(coloured(s, 26, 2, 28, plain, false));
    EXPECT_TRUE(shows(s, 26, 3, "N  U  M  E  R  O  L  O  G  Y"));
    EXPECT_TRUE(coloured(s, 26, 3, 28, light_green, true));
    EXPECT_TRUE(shows(s, 26, 4, rule));
    EXPECT_TRUE(coloured(s, 26, 4, 28, plain, false));
    EXPECT_TRUE(double_frame(s, 5, 26, 23, 53));
    EXPECT_TRUE(coloured(s, 26, 5, 28, plain, false));
    // The nine lines stand on the even rows: row 6 gives index 0, "1. General character", and row
    // 22 gives index 8, "9. Exit". The odd rows between must be blank over all 26 inner columns,
    // 27 to 52.
    for (int r = 6; r <= 22; ++r) {
        bool has_line = r % 2 == 0;
        // The listed lines begin with a blank of their own, so with this one added the digit lands
        // in column 29.
        std::string inside = has_line ? " " + expect::menu_lines[(r - 6) / 2] : "";
        EXPECT_TRUE(shows(s, 27, r, padded(inside, 26))) << "menu row " << r;
        if (has_line) {
            EXPECT_TRUE(coloured(s, 28, r, 25, plain, false));
        }
    }
    EXPECT_TRUE(shows(s, 30, 24, "Enter your choice :"));
    EXPECT_TRUE(coloured(s, 30, 24, 19, light_blue, false));
}

}  // namespace

// The steps form one chain: every key is sent only after the screen it answers has been seen.
// Those waits are ASSERTs, since nothing after a missed screen would mean anything; most looks at
// a screen are EXPECTs, so one run can report several differences.
TEST(Consultation, AshaDeviWithTheStonesPagedOnTheMonitorThenClosing) {
    e2e::TempDir dir;
    // Taken before the program starts, so it is the earliest second the report's date may show.
    const std::time_t launched = std::time(nullptr);
    // The zone must be UTC because the expected date text is built with gmtime_r. The temporary
    // working directory is where the two output files are read back at the end.
    PtySession s(Launch{.program = NUMEROLOGY_PROGRAM, .cwd = dir.path(), .env = {{"TZ", "UTC"}}});

    // --- name entry, after the titles and credits (about 24 s)
    const std::string name_prompt = "ENTER YOUR FULL NAME WITH INITIAL : ";
    ASSERT_TRUE(s.wait_for(
        [&](const PtySession& p) {
            // The finished text alone does not show that the field is ready, so the cursor must
            // also have moved into it before anything is typed.
            return p.text(19, 3, 36) == name_prompt && p.cursor() == std::pair{25, 5};
        },
        60s, "the name prompt typed out and the cursor in the name field"));
    // Taken once the prompt has been seen, so it is the latest second the report's date may show.
    // Reading it any later would only loosen that check.
    const std::time_t prompted = std::time(nullptr);
    EXPECT_TRUE(double_frame(s, 1, 1, 6, 80));
    EXPECT_TRUE(coloured(s, 19, 3, 36, light_cyan, false));

    s.send("asha devi");
    // The field echoes the name as typed, in small letters; the capitals are checked on the
    // question that follows. Enter waits until all nine characters have arrived.
    ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.text(25, 5, 9) == "asha devi"; }, 10s,
                           "the typed name in the field"));
    s.send(e2e::keys::enter);
    const std::string name_question = "IF ANY CORRECTIONS IN YOUR NAME (Y/N):";
    ASSERT_TRUE(s.wait_for([&](const PtySession& p) { return p.text(20, 12, 38) == name_question; }, 15s,
                           "the name correction question"));
    EXPECT_TRUE(double_frame(s, 7, 1, 13, 79));
    expect::check(s, expect::name_question, shows, coloured);
    s.send("N\r");

    // --- birth-date entry
    const std::string date_prompt = " ENTER DATE OF BIRTH (DD-MM-YYYY) : ";
    ASSERT_TRUE(s.wait_for(
        [&](const PtySession& p) {
            return p.text(15, 3, 36) == date_prompt && p.cursor() == std::pair{56, 3};
        },
        15s, "the date prompt typed out and the cursor after it"));
    EXPECT_TRUE(double_frame(s, 2, 1, 4, 79));
    s.send("05-03-1980\r");
    const std::string date_question = "IF ANY CORRECTIONS IN YOUR DATE OF BIRTH (Y/N):";
    ASSERT_TRUE(s.wait_for([&](const PtySession& p) { return p.text(20, 12, 47) == date_question; }, 10s,
                           "the date correction question"));
    expect::check(s, expect::date_question, shows, coloured);
    s.send("N\r");

    // --- the number summary: heading in one colour, the lines below in the next
    const std::string heading = "Mr/Mrs 'ASHA DEVI' your Numbers are :-";
    const auto& summary = expect::summary;
    // The last summary line, on row 20, is awaited because the lines above it are checked next. It
    // starts in column 15: the inside of the frame begins at 13 and each line is indented by two.
    ASSERT_TRUE(s.wait_for([&](const PtySession& p) { return p.text(15, 20, 24) == summary.back().second; },
                           10s, "the whole summary"));
    s.settle();
    EXPECT_TRUE(double_frame(s, 7, 12, 21, 68));
    EXPECT_TRUE(coloured(s, 12, 7, 57, white, false)) << "the frame is drawn in the colour of the clear";
    EXPECT_TRUE(shows(s, 13, 8, padded("  " + heading, 55)));
    // The heading's colour is not fixed, so it is read from its first letter and the lines below
    // must have the next number: a heading in 11 needs lines in 12. The limits 1 to 13 keep both
    // colours clear of black (0) and white (15).
    const int c = e2e::pc_fg(s.cell(15, 8));
    ASSERT_GE(c, 1) << "heading colour" << dump_of(s);
    ASSERT_LE(c, 13) << "heading colour" << dump_of(s);
    EXPECT_TRUE(coloured(s, 15, 8, int(heading.size()), c, false));
    // Rows without a summary entry, such as 9 and 11, must be blank across the 55 inner columns.
    // Their colour is not checked, since `coloured` fails where nothing is visible.
    for (int r = 9; r <= 20; ++r) {
        std::string line;
        for (const auto& [row, text] : summary)
            if (row == r) line = text;
        EXPECT_TRUE(shows(s, 13, r, padded(line.empty() ? "" : "  " + line, 55))) << "summary row " << r;
        if (!line.empty()) {
            EXPECT_TRUE(coloured(s, 15, r, int(line.size()), c + 1, false));
        }
    }
    EXPECT_FALSE(s.cursor_visible()) << "the summary hides the cursor";

    // --- the menu, first drawn in the colour the summary left for its clear
    s.send(" ");
    ASSERT_TRUE(s.wait_for(menu_ready, 10s, "the readings menu"));
    s.settle();
    {
        SCOPED_TRACE("first menu");
        // The summary's colour carries over: with a heading in 11, the plain lines here are in 12.
        // After a reading the same check expects white instead.
        check_menu(s, c + 1);
    }

    // --- the stones for Birth Number 5 and Name Number 8
    s.send("8\r");
    ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.text(27, 17, 14) == " Metal - GOLD "; }, 10s,
                           "the stones screen"));
    s.settle();
    {
        SCOPED_TRACE("stones");
        expect::check(s, expect::stones, shows, coloured);
        // `double_frame` would fail here because the title interrupts the top edge. The top and
        // bottom rows, 5 and 20, are among the expected pieces, so only the sides between them are
        // left to check.
        for (int r = 6; r <= 19; ++r) {
            EXPECT_TRUE(shows(s, 25, r, "║")) << "row " << r;
            EXPECT_TRUE(shows(s, 60, r, "║")) << "row " << r;
        }
    }

    // --- back at the menu, now drawn in white; then leave it
    s.send(" ");
    ASSERT_TRUE(s.wait_for(menu_ready, 10s, "the menu after the stones"));
    s.settle();
    {
        SCOPED_TRACE("menu after a reading");
        check_menu(s, white);
    }
    s.send("9\r");

    // --- delivery: page the report on the monitor
    const std::string delivery = "Do you want report in ( Printer / Monitor / Cancel )";
    // Used three times: to wait for the question, to show it stays away while the report's end is
    // on screen, and to wait for its return.
    auto delivery_asked = [&](const PtySession& p) { return p.text(14, 13, 52) == delivery; };
    ASSERT_TRUE(s.wait_for(delivery_asked, 10s, "the delivery question"));
    s.settle();
    expect::check(s, expect::delivery, shows, coloured);
    s.send("M\r");
    ASSERT_TRUE(s.wait_for_text("-- More --", 10s));
    s.settle();
    // Tab, 21 blanks, SO as ♫, the title, DC4 as ¶, 10 blanks, then the date text.
    const auto title_at = s.find("♫ NUMEROLOGY ¶");
    ASSERT_TRUE(title_at.has_value()) << "the report's title line on the first screenful" << dump_of(s);
    // The tab leads to column 9 and 21 blanks fill 9 to 29, so ♫ stands in 30. The title's 14
    // cells end with ¶ in 43, ten blanks follow, and the date starts in 54.
    EXPECT_EQ(title_at->first, 30) << dump_of(s);
    // The lines below are found relative to the title, so the check does not depend on how far
    // down the pager puts it.
    const int title_row = title_at->second;
    EXPECT_TRUE(shows(s, 1, title_row, std::string(29, ' ')));
    // Kept now, while the first page is still up, to be compared with the date in the file once
    // the program has ended.
    const std::string shown_date = s.text(54, title_row, 24);
    EXPECT_TRUE(shows(s, 43, title_row, "¶" + std::string(10, ' ')));
    EXPECT_TRUE(shows(s, 9, title_row + 3, "NAME : ASHA DEVI"));
    // The date was typed as 05-03-1980; the report drops the leading zeros.
    EXPECT_TRUE(shows(s, 9, title_row + 4, "DOB  : 5/3/1980"));
    // The end mark must not be on this page, or waiting for it after the key would not prove that
    // the pager moved on.
    EXPECT_FALSE(s.contains("* * *")) << "the end of the report came before the prompt" << dump_of(s);
    s.send(" ");
    ASSERT_TRUE(s.wait_for_text("* * *", 10s));
    s.settle();
    EXPECT_FALSE(s.contains("-- More --")) << dump_of(s);
    EXPECT_TRUE(s.contains("e-Mail : " + std::string(settings::contact_email))) << dump_of(s);
    EXPECT_FALSE(delivery_asked(s)) << "the question came back before the key" << dump_of(s);
    s.send(" ");
    ASSERT_TRUE(s.wait_for(
        [&](const PtySession& p) { return delivery_asked(p) && !p.contains("* * *"); }, 10s,
        "the delivery question again"));

    // --- cancel, and no second customer
    s.send("C\r");
    const std::string another = "DO YOU ENTER ANOTHER NAME (Y/N) : ";
    ASSERT_TRUE(s.wait_for([&](const PtySession& p) { return p.text(24, 13, 34) == another; }, 10s,
                           "the next-customer question"));
    s.settle();
    expect::check(s, expect::next_customer, shows, coloured);
    s.send("N\r");

    // --- the closing screen, once both lines have swept across
    ASSERT_TRUE(s.wait_for(
        [](const PtySession& p) { return p.text(79, 18, 1) == "─" && p.text(1, 25, 1) == "─"; }, 15s,
        "the two lines of the closing screen"));
    s.settle();
    {
        SCOPED_TRACE("closing screen");
        // The left copies fall, the right ones rise, the diagonal crosses: a large N.
        std::vector<std::string> rows(26, std::string(80, ' '));
        // `rows` is indexed by screen row, with entry 0 unused, and columns count from 1, hence
        // the `col - 1`. Replacing ten characters with ten keeps each row 80 long.
        auto put = [&](int col, int row) { rows[row].replace(col - 1, 10, "NUMEROLOGY"); };
        // With i = 1 the left copy is on row 4 and the right one on row 14; with i = 11 they have
        // changed places.
        for (int i = 1; i <= 11; ++i) {
            put(20, i + 3);
            put(50, 15 - i);
        }
        // The diagonal is built from both ends: one half goes from column 30, row 4, down to
        // column 35, row 9, and the other from column 40, row 14, up to the same place.
        for (int i = 1; i <= 6; ++i) {
            put(29 + i, 3 + i);
            put(41 - i, 15 - i);
        }
        // Rows 1 to 3 and 15 to 17 must be blank, so the colour is checked only on rows 4 to 14.
        for (int r = 1; r <= 17; ++r) {
            EXPECT_TRUE(shows(s, 1, r, rows[r])) << "row " << r;
            if (r >= 4 && r <= 14) {
                EXPECT_TRUE(coloured(s, 1, r, 80, blue, false));
            }
        }
        expect::check(s, expect::closing_contact(), shows, coloured);
        EXPECT_TRUE(shows(s, 1, 25, repeat("─", 79) + " "));
        EXPECT_TRUE(shows(s, 1, 21, padded(settings::contact_name, 80)));
        EXPECT_TRUE(shows(s, 1, 22, padded(settings::contact_address, 80)));
    }
    // Checked before the key is sent, so that the exit below can be put down to the key.
    ASSERT_TRUE(s.running()) << "the closing screen waits for a key";
    s.send(" ");
    ASSERT_TRUE(s.wait_exit(10s));
    ASSERT_TRUE(s.status()->exited);
    EXPECT_EQ(s.status()->code, 0);
    EXPECT_TRUE(s.terminal_restored());

    // --- the files: the date is the moment name entry began, in the child's zone
    const std::string report = read_file(dir.path() + "/Data.txt");
    const std::string log = read_file(dir.path() + "/numerology.txt");
    const std::string& title_prefix = expect::report_title_prefix;
    // This has to stop the test on a mismatch: `substr` below throws if the report is shorter than
    // the prefix.
    ASSERT_EQ(report.compare(0, title_prefix.size(), title_prefix), 0) << report;
    // The line break is added because the UTC text it is compared with ends in one; `day` takes it
    // off again for the expected files.
    const std::string date = report.substr(title_prefix.size(), 24) + "\n";
    EXPECT_TRUE(std::regex_match(date, std::regex("(Sun|Mon|Tue|Wed|Thu|Fri|Sat) "
                                                  "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                                                  "[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}\n")))
        << date;
    EXPECT_TRUE(utc_moment_between(date, launched, prompted)) << "(the start and the name prompt)";
    EXPECT_EQ(shown_date + "\n", date) << "the pager shows the date of the file";

    const std::string day = date.substr(0, date.size() - 1);
    // The expected files are filled in with the date taken from the report itself, so these
    // comparisons cannot catch a wrong moment; the check against `launched` and `prompted` does
    // that. They do require the log to carry the same date as the report wherever its expected
    // text has one.
    EXPECT_EQ(report, expect::report(day));
    EXPECT_EQ(log, expect::log(day));
}
