// The Windows program, numerology.exe, run under wine in a pseudo-terminal for one
// whole consultation: titles, a refused name, name, date, summary, a reading, the
// stones, the report paged on the monitor, cancel, the closing screen. Keys go in
// through the terminal; the screen is read from the console buffer itself by the
// console reader (conread.exe), since wine's terminal output loses some colours.
// The files it leaves behind must be the same bytes as on Unix.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "consultation_expect.h"
#include "platform/cp437.h"
#include "pty_session.h"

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

// Both values are fixed at compile time. The folder in `build` has to hold the wine prefix,
// `conread.exe` and `numerology.exe`, since every path below starts from it.
const std::string build = NUMEROLOGY_WINE_BUILD;
const std::string wine = NUMEROLOGY_WINE64;

// The program and conread must run with the same environment: processes under wine see each other
// only within one WINEPREFIX, and conread has to find the running `numerology.exe`. TZ is set to
// UTC because the date in the report is later compared as a UTC moment.
std::map<std::string, std::optional<std::string>> wine_env() {
    return {{"WINEPREFIX", build + "/wine"}, {"WINEDEBUG", "-all"}, {"TZ", "UTC"}};
}

struct ConCell {
    // Stays a space when no sample showed a glyph here, which is how `coloured` knows a cell to
    // skip.
    char32_t ch = U' ';
    // Low four bits are the foreground colour, the next four the background.
    int attr = 0;
    bool blink = false;  // shown in some samples and blank in others
};

// The console buffer as conread saw it over a second: each cell's glyph (as shown
// when it was not blanked), attribute, and whether it blinked.
struct ConScreen {
    std::vector<std::vector<ConCell>> rows;  // [row 1..25][col 1..80], 0 unused
    // Counted from 1 like the cells; 0 means conread reported no cursor at all.
    int cursor_col = 0, cursor_row = 0;
    bool cursor_visible = false;
    std::string dump;

    // Throws for a cell outside the buffer instead of reading past it, so a wrong coordinate in a
    // check fails the test.
    const ConCell& at(int col, int row) const { return rows.at(row).at(col); }
    // `len` counts cells, not bytes: a box-drawing character fills one cell but adds three bytes
    // to the result.
    std::string text(int col, int row, int len) const {
        std::string s;
        for (int c = col; c < col + len; ++c) s += platform::cp437::utf8(at(c, row).ch);
        return s;
    }
};

// Runs conread against the program: three samples a quarter second apart, so at
// least two of them fall in different halves of a blink.
ConScreen read_console(const std::string& dir) {
    const std::string out = dir + "/screen.txt";
    // Wine maps drive Z: to the root of the Unix file system, so `/tmp/x/screen.txt` becomes
    // `Z:\tmp\x\screen.txt` for conread.
    std::string windows_path = "Z:" + out;
    for (char& c : windows_path)
        if (c == '/') c = '\\';
    e2e::PipedRun run = e2e::run_piped(
        Launch{.program = wine, .args = {build + "/conread.exe", "numerology.exe", windows_path, "3", "250"},
               .cwd = dir, .env = wine_env()},
        e2e::Stream::null, e2e::Stream::null, 30s);
    ConScreen screen;
    // Not fatal, so a failed run still gives a screen, and the checks after it add their own
    // messages.
    EXPECT_TRUE(run.status.exited && run.status.code == 0) << "conread status " << run.status.code << run.err;
    std::istringstream in(read_file(out));
    // Indexed by sample, row and column, all from 0, while `ConScreen` counts rows and columns
    // from 1.
    std::vector<std::vector<std::vector<std::pair<char32_t, int>>>> samples;
    std::string line;
    while (std::getline(in, line)) {
        // A cursor line opens a new sample, and the lines up to the next one are its rows. The
        // cursor fields are overwritten each time, so the last sample decides them.
        if (line.rfind("cursor ", 0) == 0) {
            int w = 0, h = 0, visible = 0;
            std::sscanf(line.c_str(), "cursor %d %d %d %d %d", &screen.cursor_col, &screen.cursor_row, &visible, &w, &h);
            // The console counts from 0: a reported 24, 4 becomes column 25, row 5, the place the
            // name field is checked for.
            screen.cursor_col += 1;
            screen.cursor_row += 1;
            screen.cursor_visible = visible != 0;
            samples.emplace_back();
            continue;
        }
        // Nothing before the first cursor line belongs to a sample.
        if (samples.empty()) continue;
        std::vector<std::pair<char32_t, int>> cells;
        // Each cell is six hex digits, four for the character and two for the attribute: `25540A`
        // is U+2554 (╔) with attribute 0x0A. The bound drops an incomplete group at the end of a
        // line, such as a lone carriage return.
        for (std::size_t i = 0; i + 6 <= line.size(); i += 6)
            cells.emplace_back(static_cast<char32_t>(std::stoul(line.substr(i, 4), nullptr, 16)),
                               static_cast<int>(std::stoul(line.substr(i + 4, 2), nullptr, 16)));
        samples.back().push_back(cells);
    }
    // One row and one column more than the screen, so that checks can use the same 1-based
    // coordinates as the program's layout.
    screen.rows.assign(26, std::vector<ConCell>(81));
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) {
            ConCell& cell = screen.rows[r][c];
            bool blank_seen = false, glyph_seen = false;
            for (const auto& sample : samples) {
                // A row or column missing from a sample counts neither as blank nor as a glyph, so
                // a short sample cannot make a cell look as if it blinked.
                if (sample.size() < static_cast<std::size_t>(r) || sample[r - 1].size() < static_cast<std::size_t>(c))
                    continue;
                auto [ch, attr] = sample[r - 1][c - 1];
                cell.attr = attr;
                if (ch == U' ') {
                    blank_seen = true;
                } else {
                    glyph_seen = true;
                    // Kept even if a later sample is blank: samples `N`, space, `N` give the glyph
                    // N and a blinking cell, while three spaces leave a steady blank.
                    cell.ch = ch;
                }
            }
            // Text that first appears between two samples would look the same as blinking text,
            // which is why the test lets the screen settle before each reading.
            cell.blink = blank_seen && glyph_seen;
        }
    for (int r = 1; r <= 25; ++r) screen.dump += (r < 10 ? " " : "") + std::to_string(r) + " " + screen.text(1, r, 80) + "\n";
    return screen;
}

::testing::AssertionResult shows(const ConScreen& s, int col, int row, const std::string& want) {
    // Counts characters by skipping UTF-8 continuation bytes (binary 10xxxxxx): "═" is three bytes
    // but one cell.
    int len = 0;
    for (unsigned char c : want)
        if ((c & 0xC0) != 0x80) ++len;
    std::string got = s.text(col, row, len);
    if (got == want) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at column " << col << ", row " << row << " want \"" << want
                                         << "\" but the console holds \"" << got << "\"\n"
                                         << s.dump;
}

// Every visible character of `len` cells is PC colour `fg` on black, blinking or
// not as asked.
::testing::AssertionResult coloured(const ConScreen& s, int col, int row, int len, int fg, bool blink) {
    // Blanks are passed over, so without this count an empty stretch of screen would pass for any
    // colour.
    int visible = 0;
    for (int c = col; c < col + len; ++c) {
        const ConCell& cell = s.at(c, row);
        if (cell.ch == U' ') continue;
        ++visible;
        // Attribute 0x0A is colour 10 on black; 0x1A fails for its background. Blinking is judged
        // from the samples, not from the attribute, so a set top bit fails as a background too.
        if ((cell.attr & 0x0F) != fg || (cell.attr & 0xF0) != 0 || cell.blink != blink)
            return ::testing::AssertionFailure()
                   << "\"" << platform::cp437::utf8(cell.ch) << "\" at column " << c << ", row " << row
                   << " has attribute " << std::hex << cell.attr << (cell.blink ? " blinking" : "") << std::dec
                   << ", want colour " << fg << " on black" << (blink ? " blinking" : "") << "\n"
                   << s.dump;
    }
    if (visible == 0) return ::testing::AssertionFailure() << "nothing at column " << col << ", row " << row << "\n" << s.dump;
    return ::testing::AssertionSuccess();
}

// `plain` is the colour of the frame and the choices, which depends on the screen shown before the
// menu; the title and the prompt have fixed colours.
void check_menu(const ConScreen& s, int plain) {
    EXPECT_TRUE(shows(s, 26, 3, "N  U  M  E  R  O  L  O  G  Y"));
    EXPECT_TRUE(coloured(s, 26, 3, 28, light_green, true));
    EXPECT_TRUE(shows(s, 26, 5, "╔" + repeat("═", 26) + "╗"));
    EXPECT_TRUE(coloured(s, 26, 5, 28, plain, false));
    // Nine choices on every second row, 6 to 22. The text check starts at column 27, just inside
    // the frame, and the colour check one cell later, past the leading space.
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(shows(s, 27, 6 + 2 * i, padded(" " + expect::menu_lines[i], 26))) << "menu line " << i;
        EXPECT_TRUE(coloured(s, 28, 6 + 2 * i, 25, plain, false));
    }
    EXPECT_TRUE(shows(s, 30, 24, "Enter your choice :"));
    EXPECT_TRUE(coloured(s, 30, 24, 19, light_blue, false));
}

}  // namespace

// Two views of one screen work together: the pseudo-terminal tells when a step has arrived, and
// the console buffer then gives the exact glyphs, colours and blinking. Each step waits for its
// text, settles, reads, and only then sends the next key. The waits are fatal because keys sent to
// the wrong screen would make every later failure meaningless.
TEST(WineConsultation, AshaDeviWithARefusedNameTheStonesAndThePager) {
    e2e::TempDir dir;
    // Taken before the program starts, as the lower bound for the date in its report.
    const std::time_t launched = std::time(nullptr);
    PtySession s(Launch{.program = wine, .args = {build + "/numerology.exe"}, .cwd = dir.path(), .env = wine_env()});

    // --- the titles and credits, then name entry
    const std::string name_prompt = "ENTER YOUR FULL NAME WITH INITIAL : ";
    // The long limit covers wine's own start as well as the titles.
    ASSERT_TRUE(s.wait_for([&](const PtySession& p) { return p.text(19, 3, 36) == name_prompt; }, 90s,
                           "the name prompt typed out"));
    // The upper bound for the report's date, which must therefore be taken by the time the prompt
    // is up, not when the report is written.
    const std::time_t prompted = std::time(nullptr);
    s.settle();
    {
        ConScreen c = read_console(dir.path());
        EXPECT_TRUE(shows(c, 1, 1, "╔" + repeat("═", 78) + "╗"));
        EXPECT_TRUE(shows(c, 1, 6, "╚" + repeat("═", 78) + "╝"));
        EXPECT_TRUE(coloured(c, 19, 3, 36, light_cyan, false));
        EXPECT_TRUE(c.cursor_visible);
        EXPECT_EQ(std::pair(c.cursor_col, c.cursor_row), std::pair(25, 5)) << "the cursor in the name field";
    }

    // --- a name with a digit is refused with a blinking message
    s.send("asha 2");
    s.send(e2e::keys::enter);
    ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.contains("ALPHABETS ONLY"); }, 15s, "the refusal"));
    s.settle();
    {
        ConScreen c = read_console(dir.path());
        EXPECT_TRUE(shows(c, 20, 12, " PLEASE GIVE ALPHABETS ONLY "));
        EXPECT_TRUE(coloured(c, 20, 12, 28, light_red, true));
    }
    s.send(" ");
    ASSERT_TRUE(s.wait_for([&](const PtySession& p) { return p.text(19, 3, 36) == name_prompt && !p.contains("ALPHABETS"); },
                           15s, "the name prompt again"));
    s.settle();

    s.send("asha devi");
    // Enter goes out only once the whole name is echoed.
    ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.text(25, 5, 9) == "asha devi"; }, 10s, "the typed name"));
    s.send(e2e::keys::enter);
    ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.contains("Your Good name is          : ASHA DEVI"); }, 15s,
                           "the name in capitals"));
    s.settle(500ms);
    {
        expect::check(read_console(dir.path()), expect::name_question, shows, coloured);
    }
    s.send("N\r");

    // --- birth date
    ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.contains("ENTER DATE OF BIRTH (DD-MM-YYYY) : "); }, 15s,
                           "the date prompt"));
    s.settle();
    s.send("05-03-1980\r");
    ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.text(56, 3, 10) == "05-03-1980"; }, 10s, "the date"));
    s.settle(500ms);
    expect::check(read_console(dir.path()), expect::date_question, shows, coloured);
    s.send("N\r");

    // --- the summary: heading in one colour, the lines in the next
    ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.text(15, 20, 24) == expect::summary.back().second; },
                           10s, "the whole summary"));
    s.settle();
    // Outlives the block below because the first menu is checked against the colour found there.
    int plain = 0;
    {
        ConScreen c = read_console(dir.path());
        EXPECT_TRUE(shows(c, 15, 8, "Mr/Mrs 'ASHA DEVI' your Numbers are :-"));
        // The heading's colour is read from the screen, not assumed. Its range of 1 to 13 keeps it
        // off black and the lines at 14 or less: heading 9 means lines in 10.
        const int heading = c.at(15, 8).attr & 0x0F;
        EXPECT_GE(heading, 1);
        EXPECT_LE(heading, 13);
        EXPECT_TRUE(coloured(c, 15, 8, 38, heading, false));
        for (const auto& [row, text] : expect::summary) {
            EXPECT_TRUE(shows(c, 15, row, text));
            // `size()` counts bytes, so this length is right only for summary lines of one byte
            // per character.
            EXPECT_TRUE(coloured(c, 15, row, static_cast<int>(text.size()), heading + 1, false));
        }
        EXPECT_FALSE(c.cursor_visible) << "the summary hides the cursor";
        plain = heading + 1;
    }

    // --- the menu, then a reading (lucky dates) and back
    s.send(" ");
    ASSERT_TRUE(s.wait_for(menu_ready, 10s, "the readings menu"));
    s.settle();
    {
        SCOPED_TRACE("first menu");
        check_menu(read_console(dir.path()), plain);
    }
    s.send("6\r");
    ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.contains("UNLUCKY DATES"); }, 10s, "the lucky dates"));
    s.settle(500ms);
    s.send(" ");
    ASSERT_TRUE(s.wait_for(menu_ready, 10s, "the menu after the reading"));
    s.settle();

    // --- the stones
    s.send("8\r");
    ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.text(27, 17, 14) == " Metal - GOLD "; }, 10s,
                           "the stones screen"));
    s.settle();
    {
        SCOPED_TRACE("stones");
        expect::check(read_console(dir.path()), expect::stones, shows, coloured);
    }
    s.send(" ");
    ASSERT_TRUE(s.wait_for(menu_ready, 10s, "the menu after the stones"));
    s.settle();
    {
        SCOPED_TRACE("menu after a reading");
        // The menu no longer has the summary's colour after a reading, but white.
        check_menu(read_console(dir.path()), white);
    }
    s.send("9\r");

    // --- delivery: the report paged on the monitor
    const std::string delivery = "Do you want report in ( Printer / Monitor / Cancel )";
    auto delivery_asked = [&](const PtySession& p) { return p.text(14, 13, 52) == delivery; };
    ASSERT_TRUE(s.wait_for(delivery_asked, 10s, "the delivery question"));
    s.settle();
    {
        expect::check(read_console(dir.path()), expect::delivery, shows, coloured);
    }
    s.send("M\r");
    ASSERT_TRUE(s.wait_for_text("-- More --", 10s));
    s.settle();
    {
        ConScreen c = read_console(dir.path());
        bool title = false;
        // The row is not fixed, so every row is searched. In code page 437 the control bytes 0x0E
        // and 0x14 show as ♫ and ¶.
        for (int r = 1; r <= 25; ++r) title = title || c.text(30, r, 14) == "♫ NUMEROLOGY ¶";
        EXPECT_TRUE(title) << "the report's title line, its control bytes as glyphs\n" << c.dump;
    }
    s.send(" ");
    ASSERT_TRUE(s.wait_for_text("* * *", 10s));
    s.settle();
    s.send(" ");
    // Requires the end mark to be gone as well, so a report page still on the screen does not pass
    // for the question.
    ASSERT_TRUE(s.wait_for([&](const PtySession& p) { return delivery_asked(p) && !p.contains("* * *"); }, 10s,
                           "the delivery question again"));

    // --- cancel, no second customer, the closing screen
    s.send("C\r");
    const std::string another = "DO YOU ENTER ANOTHER NAME (Y/N) : ";
    ASSERT_TRUE(s.wait_for([&](const PtySession& p) { return p.text(24, 13, 34) == another; }, 10s,
                           "the next-customer question"));
    s.settle();
    {
        expect::check(read_console(dir.path()), expect::next_customer, shows, coloured);
    }
    s.send("N\r");
    ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.text(79, 18, 1) == "─" && p.text(1, 25, 1) == "─"; },
                           15s, "the two lines of the closing screen"));
    s.settle();
    {
        SCOPED_TRACE("closing screen");
        ConScreen c = read_console(dir.path());
        // A row from 4 to 14 with nothing on it fails too, since `coloured` wants at least one
        // visible character.
        for (int r = 4; r <= 14; ++r) EXPECT_TRUE(coloured(c, 1, r, 80, blue, false)) << "row " << r;
        expect::check(c, expect::closing_contact(), shows, coloured);
    }
    // Checked before the key, so that a program which ended by itself is not taken for one that
    // answered it.
    ASSERT_TRUE(s.running()) << "the closing screen waits for a key";
    s.send(" ");
    ASSERT_TRUE(s.wait_exit(20s));
    ASSERT_TRUE(s.status()->exited);
    EXPECT_EQ(s.status()->code, 0);

    // --- the files, byte for byte as on Unix
    const std::string report = read_file(dir.path() + "/Data.txt");
    const std::string log = read_file(dir.path() + "/numerology.txt");
    const std::string& prefix = expect::report_title_prefix;
    // Fatal because `substr` below throws when the report is shorter than the prefix.
    ASSERT_EQ(report.compare(0, prefix.size(), prefix), 0) << report;
    // The date is 24 characters, the length of `asctime` text such as "Thu Jan  1 00:00:00 1970"
    // without its newline, which is put back for the check.
    const std::string date = report.substr(prefix.size(), 24) + "\n";
    EXPECT_TRUE(utc_moment_between(date, launched, prompted + 1)) << "(the start and just after the prompt)";
    // The same date goes into both expected files, so a log with a different moment from the
    // report's fails, even by one second.
    const std::string day = date.substr(0, date.size() - 1);
    EXPECT_EQ(report, expect::report(day));
    EXPECT_EQ(log, expect::log(day));
}
