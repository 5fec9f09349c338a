// The program under rough handling: stopped at every screen, crashed, suspended,
// resized, run in a plain C locale or on terminals with few or no colours, given a
// folder where its data file should be, and fed keyboard garbage. Each run has to
// sit through half a minute of title screens, so the runs of a table go side by
// side on their own threads (the programs spend that time waiting).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "john_smith.h"
#include "pty_session.h"

using namespace std::chrono_literals;
using e2e::Launch;
using e2e::PtySession;
using std::chrono::milliseconds;
using namespace john_smith;

#if defined(__has_feature)
#define NUMEROLOGY_HAS_FEATURE(x) __has_feature(x)
#else
#define NUMEROLOGY_HAS_FEATURE(x) 0
#endif

namespace {

// The screens of a consultation, in the order they come.
enum class Stage { titles, name, date, summary, menu, reading, delivery, report, another, closing };

const char* stage_name(Stage s) {
    switch (s) {
    case Stage::titles: return "titles";
    case Stage::name: return "name entry";
    case Stage::date: return "date entry";
    case Stage::summary: return "summary";
    case Stage::menu: return "menu";
    case Stage::reading: return "reading";
    case Stage::delivery: return "delivery question";
    case Stage::report: return "report on the screen";
    case Stage::another: return "next customer question";
    case Stage::closing: return "closing screen";
    }
    return "?";
}

constexpr std::string_view closing_text = " Any doubt contact :";

Launch program(const e2e::TempDir& dir, std::map<std::string, std::optional<std::string>> env = {}) {
    return Launch{.program = NUMEROLOGY_PROGRAM, .cwd = dir.path(), .env = std::move(env)};
}

// Returns false to end the drive at this screen (the program still waits there).
using Visit = std::function<bool(PtySession&, Stage)>;

struct Route {
    bool monitor = false;  // look at the report on the screen before cancelling
};

// Drives one consultation from the titles to the end, calling `visit` at every
// screen once the program waits on it. It answers John Smith, 15-08-1985, reads
// the general characteristics once and leaves.
::testing::AssertionResult drive(PtySession& s, const Visit& visit, Route route = {}) {
#define STEP(expr)                   \
    do {                             \
        auto step_result = (expr);   \
        if (!step_result) return step_result; \
    } while (0)
    auto ok = ::testing::AssertionSuccess;

    // The credits, once their row of arrows is complete.
    STEP(s.wait_for([](const PtySession& p) { return p.text40(12, 4, 15) == "program done by"; }, 40s,
                    "the credits"));
    STEP(s.wait_for([](const PtySession& p) { return p.text40(26, 6, 1) != " "; }, 10s, "the arrows of the credits"));
    if (!visit(s, Stage::titles)) return ok();

    STEP(ready(s, name_prompt, through_titles));
    if (!visit(s, Stage::name)) return ok();
    s.send("John Smith\r");
    STEP(ready(s, name_check, next_screen));
    s.send("n\r");

    STEP(ready(s, date_prompt, next_screen));
    if (!visit(s, Stage::date)) return ok();
    s.send("15-08-1985\r");
    STEP(ready(s, date_check, next_screen));
    s.send("n\r");

    STEP(ready(s, summary_head, next_screen));
    if (!visit(s, Stage::summary)) return ok();
    s.send(" ");

    STEP(ready(s, menu_prompt, next_screen));
    if (!visit(s, Stage::menu)) return ok();
    s.send("1\r");
    STEP(ready(s, reading_head, next_screen));
    if (!visit(s, Stage::reading)) return ok();
    for (int page = 0; page < 10 && !s.contains("* OVER *"); ++page) {
        s.send(" ");
        s.settle(400ms, 5s);
    }
    if (!s.contains("* OVER *")) return ::testing::AssertionFailure() << "the reading never ends\n" << s.dump();
    s.send(" ");
    STEP(ready(s, menu_prompt, next_screen));
    s.send("9\r");

    STEP(ready(s, delivery_prompt, next_screen));
    if (!visit(s, Stage::delivery)) return ok();
    if (route.monitor) {
        s.send("m\r");
        s.settle(400ms, 5s);
        bool seen_more = false;
        for (int page = 0; page < 20 && !s.contains("* * *"); ++page) {
            if (s.contains("-- More --") && !seen_more) {
                seen_more = true;
                if (!visit(s, Stage::report)) return ok();
            }
            s.send(" ");
            s.settle(400ms, 5s);
        }
        if (!s.contains("* * *")) return ::testing::AssertionFailure() << "the report never ends\n" << s.dump();
        if (!seen_more) return ::testing::AssertionFailure() << "the report fits one screen\n" << s.dump();
        s.send(" ");
        STEP(ready(s, delivery_prompt, next_screen));
    }
    s.send("c\r");

    STEP(ready(s, another_prompt, next_screen));
    if (!visit(s, Stage::another)) return ok();
    s.send("n\r");

    STEP(ready(s, closing_text, next_screen));
    if (!visit(s, Stage::closing)) return ok();
    s.send(" ");
    STEP(s.wait_exit(10s));
    if (!s.status()->exited || s.status()->code != 0)
        return ::testing::AssertionFailure() << "the program did not end well\n" << s.dump();
    return ok();
#undef STEP
}

// Runs every case on its own thread and waits for all.
template <class Case, class Fn>
void side_by_side(const std::vector<Case>& cases, Fn fn) {
    std::vector<std::thread> threads;
    for (const Case& c : cases) threads.emplace_back([&c, &fn] { fn(c); });
    for (std::thread& t : threads) t.join();
}

// A crash must not leave a core file behind in the customer's folder.
void no_core_files() {
    rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ---- what the screen may show ---------------------------------------------------

// Every cell is something to look at: no control characters, no replacement marks
// for bytes the terminal could not read.
::testing::AssertionResult only_glyphs(const PtySession& s) {
    for (int r = 1; r <= s.rows(); ++r)
        for (int c = 1; c <= s.cols(); ++c) {
            const std::string t = s.cell(c, r).text;
            bool bad = t.empty() || t == "\xEF\xBF\xBD";
            for (unsigned char b : t) bad = bad || b < 0x20 || b == 0x7F;
            // C1 controls (U+0080..U+009F) are C2 80 .. C2 9F in UTF-8.
            if (t.size() == 2 && static_cast<unsigned char>(t[0]) == 0xC2 &&
                static_cast<unsigned char>(t[1]) < 0xA0)
                bad = true;
            if (bad) return ::testing::AssertionFailure() << "cell (" << c << "," << r << ") holds an unreadable character\n" << s.dump();
        }
    return ::testing::AssertionSuccess();
}

// How frames may look: the PC's double lines where the character set has them,
// else the terminal's line-drawing set (shown by libvterm as single lines) or ASCII.
enum class Frames { double_lines, fallback };

struct FrameGlyphs {
    std::set<std::string> corner, horizontal, vertical;
};

FrameGlyphs frame_glyphs(Frames f) {
    if (f == Frames::double_lines) return {{"╔", "╗", "╚", "╝"}, {"═"}, {"║"}};
    return {{"┌", "┐", "└", "┘", "+"}, {"─", "-"}, {"│", "|"}};
}

::testing::AssertionResult framed(const PtySession& s, Frames f, int r1, int c1, int r2, int c2) {
    FrameGlyphs g = frame_glyphs(f);
    struct Spot {
        int col, row;
        const std::set<std::string>* allowed;
    };
    const Spot spots[] = {{c1, r1, &g.corner},         {c2, r1, &g.corner},     {c1, r2, &g.corner},
                          {c2, r2, &g.corner},         {c1 + 1, r1, &g.horizontal}, {c2 - 1, r2, &g.horizontal},
                          {(c1 + c2) / 2, r2, &g.horizontal}, {c1, r1 + 1, &g.vertical}, {c2, r2 - 1, &g.vertical}};
    for (const Spot& p : spots) {
        std::string t = s.cell(p.col, p.row).text;
        if (!p.allowed->count(t))
            return ::testing::AssertionFailure() << "frame cell (" << p.col << "," << p.row << ") shows '" << t
                                                 << "'\n" << s.dump();
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult text_at(const PtySession& s, int col, int row, std::string_view want) {
    std::string got = s.text(col, row, static_cast<int>(want.size()));
    if (got == want) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at (" << col << "," << row << ") expected '" << want << "', found '"
                                         << got << "'\n" << s.dump();
}

// Each screen with its texts where the program puts them, and its frames.
void check_legible(const PtySession& s, Stage st, Frames f) {
    SCOPED_TRACE(stage_name(st));
    EXPECT_TRUE(only_glyphs(s));
    switch (st) {
    case Stage::titles: {
        // 40 columns: the credits and their row of arrows, all one glyph.
        EXPECT_EQ(s.text40(12, 4, 15), "program done by") << s.dump();
        std::string arrows = s.text40(12, 6, 15);
        std::string first = s.cell(23, 6).text;
        EXPECT_NE(first, " ") << s.dump();
        std::string same;
        for (int i = 0; i < 15; ++i) same += first;
        EXPECT_EQ(arrows, same) << s.dump();
        if (f == Frames::double_lines) EXPECT_EQ(first, "↔");
        else EXPECT_EQ(first.size(), 1u) << "not an ASCII stand-in: " << first;
        break;
    }
    case Stage::name:
        EXPECT_TRUE(text_at(s, 19, 3, name_prompt));
        EXPECT_TRUE(framed(s, f, 1, 1, 6, 80));
        break;
    case Stage::date:
        EXPECT_TRUE(text_at(s, 16, 3, date_prompt));
        EXPECT_TRUE(framed(s, f, 2, 1, 4, 79));
        break;
    case Stage::summary:
        EXPECT_TRUE(text_at(s, 15, 8, summary_head));
        EXPECT_TRUE(text_at(s, 15, 10, "Name Number   : "));
        EXPECT_TRUE(framed(s, f, 7, 12, 21, 68));
        break;
    case Stage::menu:
        EXPECT_TRUE(text_at(s, 26, 3, "N  U  M  E  R  O  L  O  G  Y"));
        EXPECT_TRUE(text_at(s, 28, 6, " 1. General character"));
        EXPECT_TRUE(text_at(s, 28, 22, " 9. Exit"));
        EXPECT_TRUE(text_at(s, 30, 24, menu_prompt));
        EXPECT_TRUE(framed(s, f, 5, 26, 23, 53));
        break;
    case Stage::reading:
        EXPECT_TRUE(text_at(s, 30, 1, reading_head));
        EXPECT_TRUE(framed(s, f, 1, 1, 24, 79));
        break;
    case Stage::delivery:
        EXPECT_TRUE(text_at(s, 14, 13, delivery_prompt));
        break;
    case Stage::report:
        EXPECT_TRUE(text_at(s, 1, 25, "-- More --"));
        break;
    case Stage::another:
        EXPECT_TRUE(text_at(s, 24, 13, another_prompt));
        break;
    case Stage::closing: {
        EXPECT_TRUE(text_at(s, 1, 19, closing_text));
        // Single lines, which every character set can show in some form.
        std::set<std::string> rule = f == Frames::double_lines ? std::set<std::string>{"─"}
                                                               : std::set<std::string>{"─", "-"};
        for (int c : {1, 40, 79}) EXPECT_TRUE(rule.count(s.cell(c, 18).text)) << c << "\n" << s.dump();
        break;
    }
    }
}

// The bytes a program wrote hold nothing but text, line ends, backspaces and
// escape sequences that place the cursor, set the pen, switch the line set or the
// cursor: no bell, no title, no device string, no raw control byte. A whole run
// also sets up and restores the terminal (modes, alternate screen, window title
// saved); what is echoed to keys may not.
enum class Output { whole_run, echo };

::testing::AssertionResult tame_output(std::string_view out, bool ascii_only, Output part) {
    auto fail = [&](std::size_t at, const char* what) {
        std::size_t from = at < 20 ? 0 : at - 20;
        std::string around;
        for (char c : out.substr(from, 40)) {
            unsigned char b = static_cast<unsigned char>(c);
            if (b < 0x20 || b >= 0x7F) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", b);
                around += hex;
            } else {
                around += c;
            }
        }
        return ::testing::AssertionFailure() << what << " at byte " << at << ": " << around;
    };
    bool setup = part == Output::whole_run;
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(out[i]);
        if (b >= 0x80) {
            if (ascii_only) return fail(i, "a byte beyond ASCII");
            continue;
        }
        if (b == '\r' || b == '\n' || b == '\b' || b == '\t' || (b >= 0x20 && b < 0x7F)) continue;
        if (setup && (b == 0x0E || b == 0x0F)) continue;  // shift to and from the line set
        if (b != 0x1B) return fail(i, "a raw control byte");
        if (i + 1 >= out.size()) return fail(i, "a cut escape sequence");
        char kind = out[i + 1];
        if (kind == '(' || kind == ')') {  // character set: ASCII or line drawing
            if (i + 2 >= out.size() || (out[i + 2] != 'B' && out[i + 2] != '0')) return fail(i, "an odd character set");
            i += 2;
            continue;
        }
        if (kind == '7' || kind == '8' || kind == '=' || kind == '>' || kind == 'M') {
            i += 1;
            continue;
        }
        if (kind != '[') return fail(i, "an unexpected escape sequence");
        std::size_t j = i + 2;
        bool priv = j < out.size() && out[j] == '?';
        if (priv) ++j;
        std::size_t params = j;
        while (j < out.size() && ((out[j] >= '0' && out[j] <= '9') || out[j] == ';')) ++j;
        if (j >= out.size()) return fail(i, "a cut control sequence");
        char final = out[j];
        std::string_view p = out.substr(params, j - params);
        if (priv) {
            // Only the cursor may be switched on and off, and its blinking.
            if (final != 'h' && final != 'l') return fail(i, "an odd private sequence");
            if (!setup && p != "25" && p != "12;25" && p != "12") return fail(i, "a private mode change");
        } else if (setup && final == 't' && p == "22;0;0") {
            // The window title saved on entry (restored on exit: 23;0;0).
        } else if (setup && final == 't' && p == "23;0;0") {
        } else if ((final == 'h' || final == 'l') && p == "4") {
            // Insert mode, which ncurses may use to fill the last cell.
        } else if (std::string_view("@ABCDEFGHJKLMPSTXZ`abdefmr").find(final) == std::string_view::npos) {
            return fail(i, "an unexpected control sequence");
        }
        i = j;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// ---- stopped at every screen --------------------------------------------------------

// Wherever the consultation stands, Ctrl-C ends it with status 130 and a crash kills
// it by its signal, and either way the terminal comes back as it was found.
TEST(Robust, EveryScreenGivesTheTerminalBackWhenStoppedOrCrashed) {
    no_core_files();
    struct Case {
        Stage at;
        const char* typed;  // half an answer typed first, if any
        int signal;         // 0: Ctrl-C from the keyboard
    };
    const std::vector<Case> cases = {
        {Stage::titles, nullptr, 0},   {Stage::name, "Jo", 0},        {Stage::date, "15-0", 0},
        {Stage::summary, nullptr, 0},  {Stage::menu, nullptr, 0},     {Stage::reading, nullptr, 0},
        {Stage::delivery, nullptr, 0}, {Stage::another, nullptr, 0},  {Stage::closing, nullptr, 0},
        {Stage::titles, nullptr, SIGSEGV}, {Stage::name, "Jo", SIGABRT}, {Stage::menu, nullptr, SIGSEGV},
        {Stage::reading, nullptr, SIGABRT},
    };
    side_by_side(cases, [](const Case& c) {
        SCOPED_TRACE(std::string(stage_name(c.at)) + (c.signal ? ", " + std::string(strsignal(c.signal)) : ", Ctrl-C"));
        e2e::TempDir dir;
        PtySession s(program(dir));
        bool reached = false;
        auto result = drive(s, [&](PtySession& p, Stage st) {
            if (st != c.at) return true;
            reached = true;
            if (c.typed) {
                p.send(c.typed);
                EXPECT_TRUE(p.wait_for_text(c.typed, 5s));
            }
            if (c.signal) p.kill(c.signal);
            else p.send(e2e::keys::ctrl_c);
            return false;
        });
        ASSERT_TRUE(result);
        ASSERT_TRUE(reached);
        ASSERT_TRUE(s.wait_exit(10s));
        EXPECT_TRUE(s.terminal_restored());
        e2e::ExitStatus st = *s.status();
        if (c.signal) {
            EXPECT_FALSE(st.exited) << "exit code " << st.code;
            EXPECT_EQ(st.signal, c.signal);
        } else {
            EXPECT_TRUE(st.exited) << "killed by signal " << st.signal;
            EXPECT_EQ(st.code, 130);
        }
    });
}

// ---- suspended, resized -------------------------------------------------------------

// At the menu: Ctrl-Z hands the terminal back and stops; SIGCONT (what fg sends)
// brings the menu back whole. A larger window shows it intact; one below 80x25 shows
// a message instead and drops what is typed blind; back at 80x25 the menu returns
// and still answers.
TEST(Robust, MenuSurvivesSuspendAndResize) {
    e2e::TempDir dir;
    Launch job = program(dir);
    job.job = true;  // a shell's job: the stop holds until it is continued
    PtySession s(job);
    std::string menu;
    ASSERT_TRUE(drive(s, [&](PtySession& p, Stage st) {
        if (st != Stage::menu) return true;
        menu = p.screen_text();
        return false;
    }));
    check_legible(s, Stage::menu, Frames::double_lines);

    {
        SCOPED_TRACE("Ctrl-Z and fg");
        int entries = s.alt_screen_entries();
        s.send(e2e::keys::ctrl_z);
        ASSERT_TRUE(s.wait_stopped(10s));
        EXPECT_TRUE(s.terminal_restored()) << "while stopped";
        EXPECT_FALSE(s.contains(menu_prompt)) << "the menu stayed on the shell's screen";
        std::size_t before = s.bytes_received();
        s.kill(SIGCONT);
        ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.contains(menu_prompt); }, 10s, "the menu again"));
        s.settle(400ms, 5s);
        // Entering the alternate screen again starts it blank: all of it was redrawn.
        EXPECT_EQ(s.alt_screen_entries(), entries + 1);
        EXPECT_GT(s.bytes_received() - before, 200u) << "too little output for a redraw";
        EXPECT_EQ(s.screen_text(), menu) << s.dump();
        termios running = s.termios_now();
        EXPECT_FALSE(running.c_lflag & (ECHO | ICANON)) << "line modes back on after resume";
    }

    auto menu_in_corner = [&](const PtySession& p) {
        std::string want, got;
        std::size_t at = 0;
        for (int r = 1; r <= 25; ++r) {
            std::size_t nl = menu.find('\n', at);
            want += menu.substr(at, nl - at) + "\n";
            at = nl + 1;
            got += p.text(1, r, 80) + "\n";
        }
        return want == got;
    };
    {
        SCOPED_TRACE("larger window");
        s.resize(100, 30);
        s.settle(400ms, 5s);
        EXPECT_TRUE(menu_in_corner(s)) << s.dump();
        EXPECT_TRUE(only_glyphs(s));
    }
    {
        SCOPED_TRACE("window too small");
        s.resize(60, 20);
        ASSERT_TRUE(s.wait_for_text("80 x 25", 10s));
        s.settle(400ms, 5s);
        EXPECT_FALSE(s.contains(menu_prompt)) << s.dump();
        s.resize(70, 30);  // wide enough in one way only
        ASSERT_TRUE(s.wait_for_text("This window is 70 x 30", 10s));
        s.send("5\r");     // typed blind: must not choose anything
        s.settle(400ms, 5s);
        EXPECT_TRUE(s.running());
        s.resize(80, 25);
        ASSERT_TRUE(s.wait_for_text(menu_prompt, 10s));
        s.settle(400ms, 5s);
        EXPECT_EQ(s.screen_text(), menu) << s.dump();
    }
    s.send("1\r");
    ASSERT_TRUE(s.wait_for_text(reading_head, 10s)) << "the menu does not answer after the resize";
    EXPECT_FALSE(s.contains("NAME CHARACTERISTIC")) << "a key typed blind was taken";
    s.send(e2e::keys::ctrl_c);
    ASSERT_TRUE(s.wait_exit(10s));
    EXPECT_TRUE(s.terminal_restored());
}

// ---- plain locales, few colours -------------------------------------------------------

// Every screen stays readable without UTF-8 and on terminals with 8 or no colours:
// texts where they belong, frames from the line set or ASCII, nothing raw; the
// bright colours turn bold and a coloured background reverse where colours lack.
TEST(Robust, EveryScreenLegibleInPlainLocalesAndPoorTerminals) {
    struct Case {
        const char* what;
        std::map<std::string, std::optional<std::string>> env;
        Frames frames;
        int palette;  // colours the terminal has: 16, 8 or 0
    };
    const std::vector<Case> cases = {
        {"UTF-8, 256 colours", {}, Frames::double_lines, 16},
        {"LANG=C", {{"LANG", "C"}, {"LC_ALL", std::nullopt}}, Frames::fallback, 16},
        {"LC_ALL=C over a UTF-8 LANG", {{"LC_ALL", "C"}}, Frames::fallback, 16},
        {"TERM=xterm, LANG=C", {{"TERM", "xterm"}, {"LANG", "C"}, {"LC_ALL", "C"}}, Frames::fallback, 8},
        {"TERM=xterm, UTF-8", {{"TERM", "xterm"}}, Frames::double_lines, 8},
        {"TERM=vt100, LANG=C", {{"TERM", "vt100"}, {"LANG", "C"}, {"LC_ALL", "C"}}, Frames::fallback, 0},
        {"TERM=vt100, UTF-8", {{"TERM", "vt100"}}, Frames::double_lines, 0},
    };
    side_by_side(cases, [](const Case& c) {
        SCOPED_TRACE(c.what);
        e2e::TempDir dir;
        PtySession s(program(dir, c.env));
        std::set<Stage> seen;
        auto result = drive(
            s,
            [&](PtySession& p, Stage st) {
                seen.insert(st);
                check_legible(p, st, c.frames);
                if (st == Stage::menu) {
                    SCOPED_TRACE("menu colours");
                    e2e::Cell title = p.cell(26, 3);    // light green, blinking
                    e2e::Cell prompt = p.cell(30, 24);  // light blue
                    EXPECT_TRUE(title.blink);
                    EXPECT_FALSE(title.reverse);
                    if (c.palette == 16) {
                        EXPECT_EQ(e2e::pc_fg(title), 10);
                        EXPECT_EQ(e2e::pc_fg(prompt), 9);
                    } else if (c.palette == 8) {
                        EXPECT_EQ(e2e::pc_fg(title), 2);
                        EXPECT_TRUE(title.bold);
                        EXPECT_EQ(e2e::pc_fg(prompt), 1);
                        EXPECT_TRUE(prompt.bold);
                    } else {
                        EXPECT_EQ(e2e::pc_fg(title), -1);
                        EXPECT_TRUE(title.bold);
                        EXPECT_TRUE(prompt.bold);
                        EXPECT_FALSE(prompt.reverse);
                    }
                }
                if (st == Stage::report) {
                    SCOPED_TRACE("report pager colours");
                    e2e::Cell more = p.cell(1, 25);  // black on light grey
                    if (c.palette) {
                        EXPECT_EQ(e2e::pc_bg(more), 7);
                        EXPECT_EQ(e2e::pc_fg(more), 0);
                    } else {
                        EXPECT_TRUE(more.reverse);
                    }
                }
                return true;
            },
            Route{.monitor = true});
        ASSERT_TRUE(result);
        EXPECT_EQ(seen.size(), 10u) << "not every screen was seen";
        EXPECT_TRUE(s.terminal_restored());
        bool plain = c.frames == Frames::fallback;
        EXPECT_TRUE(tame_output(s.output(), plain, Output::whole_run));
        EXPECT_EQ(s.bells(), 0);
    });
}

// ---- the data file ---------------------------------------------------------------------

// A folder in the place of Data.txt is told on the name screen's bottom row, and the
// consultation goes on.
TEST(Robust, DataFileThatIsAFolderIsToldAndTheConsultationGoesOn) {
    e2e::TempDir dir;
    ASSERT_EQ(mkdir((dir.path() + "/Data.txt").c_str(), 0755), 0);
    PtySession s(program(dir));
    bool told = false;
    ASSERT_TRUE(drive(s, [&](PtySession& p, Stage st) {
        if (st == Stage::name) {
            told = true;
            EXPECT_TRUE(text_at(p, 1, 25, "Cannot open Data.txt: Is a directory"));
            EXPECT_TRUE(text_at(p, 19, 3, name_prompt));
        }
        if (st == Stage::summary) {
            EXPECT_TRUE(text_at(p, 15, 8, summary_head));
            p.send(e2e::keys::ctrl_c);
            return false;
        }
        return true;
    }));
    EXPECT_TRUE(told);
    ASSERT_TRUE(s.wait_exit(10s));
    EXPECT_EQ(s.status()->code, 130);
    EXPECT_TRUE(s.terminal_restored());
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/Data.txt"));
    EXPECT_NE(read_file(dir.path() + "/numerology.txt").find("JOHN SMITH"), std::string::npos);
}

// A FIFO in the place of the report and a log that is a symbolic link: nothing
// blocks, both are told on the bottom row, nothing is written through the link,
// and at delivery the report is said to be unavailable instead of being shown.
TEST(Robust, HostileFilesAreRefusedAndNoReportIsDelivered) {
    e2e::TempDir dir;
    ASSERT_EQ(mkfifo((dir.path() + "/Data.txt").c_str(), 0644), 0);
    std::ofstream(dir.path() + "/target.txt", std::ios::binary) << "not the log\n";
    std::filesystem::create_symlink("target.txt", dir.path() + "/numerology.txt");
    PtySession s(program(dir));
    std::vector<std::string> bottom;
    ASSERT_TRUE(drive(s, [&](PtySession& p, Stage st) {
        if (st != Stage::titles) bottom.push_back(p.row(25));
        if (st == Stage::delivery) {
            EXPECT_TRUE(text_at(p, 1, 25, "This customer's report could not be written completely"));
            p.send("m\r");
            EXPECT_TRUE(p.wait_for_text("The report is not available.", next_screen));
            EXPECT_FALSE(p.contains("-- More --"));
            p.send(" ");
            EXPECT_TRUE(ready(p, delivery_prompt, next_screen));
            p.send("p\r");
            EXPECT_TRUE(p.wait_for_text("The report is not available.", next_screen));
            p.send(" ");
            EXPECT_TRUE(ready(p, another_prompt, next_screen));
            p.send("y\r");
            EXPECT_TRUE(ready(p, name_prompt, next_screen));
            p.send(e2e::keys::ctrl_c);
            return false;
        }
        return true;
    }));
    ASSERT_TRUE(s.wait_exit(10s));
    EXPECT_EQ(s.status()->code, 130);
    EXPECT_TRUE(s.terminal_restored());
    ASSERT_FALSE(bottom.empty());
    EXPECT_EQ(bottom[0].rfind("Cannot open Data.txt: Not a regular file", 0), 0u) << bottom[0];
    bool log_told = std::any_of(bottom.begin(), bottom.end(), [](const std::string& r) {
        return r.find("Cannot open numerology.txt: Is a symbolic link") != std::string::npos;
    });
    EXPECT_TRUE(log_told);
    EXPECT_EQ(read_file(dir.path() + "/target.txt"), "not the log\n");
    EXPECT_TRUE(std::filesystem::is_fifo(dir.path() + "/Data.txt"));
}

// Two consultations in one folder: the one that started first keeps the report; the
// second says so on its bottom row, goes on without a report and still logs.
TEST(Robust, SecondConsultationInTheFolderLeavesTheReportAlone) {
    e2e::TempDir dir;
    PtySession first(program(dir));
    bool second_ran = false;
    ASSERT_TRUE(drive(first, [&](PtySession&, Stage st) {
        if (st != Stage::name) return true;
        // The first one holds the report from its name screen on.
        PtySession second(program(dir));
        EXPECT_TRUE(drive(second, [&](PtySession& p, Stage st2) {
            if (st2 == Stage::name) {
                EXPECT_TRUE(text_at(p, 1, 25, "Data.txt is in use by another consultation in this folder"));
            }
            if (st2 == Stage::delivery) {
                EXPECT_TRUE(text_at(p, 1, 25, "This customer's report could not be written completely"));
            }
            return true;
        }));
        second_ran = true;
        EXPECT_EQ(read_file(dir.path() + "/Data.txt").find("JOHN SMITH"), std::string::npos);
        return true;
    }, Route{.monitor = true}));
    EXPECT_TRUE(second_ran);
    std::string data = read_file(dir.path() + "/Data.txt");
    EXPECT_NE(data.find("NAME : JOHN SMITH"), std::string::npos);
    EXPECT_EQ(data.find("NAME : JOHN SMITH", data.find("NAME : JOHN SMITH") + 1), std::string::npos);
    std::string log = read_file(dir.path() + "/numerology.txt");
    std::size_t one = log.find("NAME : JOHN SMITH");
    ASSERT_NE(one, std::string::npos);
    EXPECT_NE(log.find("NAME : JOHN SMITH", one + 1), std::string::npos);  // both logged
}

// ---- delivery -------------------------------------------------------------------------

// Another file is moved over Data.txt while the delivery question waits. The pager
// shows John Smith's report and the question says the file is another now; the
// print command (one that records what it was given) prints John Smith's report,
// runs without the terminal, with standard input from the null device, and what
// is typed while it runs answers no question. What it writes shows as text of the
// locale: a cent sign in UTF-8 as the PC's, a tab as blanks to the next stop.
TEST(Robust, DeliveryGivesThisCustomersReportAndPrintingHasNoTerminal) {
    e2e::TempDir dir;
    const std::string home = dir.path();
    std::filesystem::create_directory(home + "/bin");
    const std::string lp = home + "/bin/lp";
    std::ofstream(lp) << "#!/bin/sh\n"
                         "cat \"$1\" > \"$HOME/printed.txt\"\n"
                         "if (exec 3</dev/tty) 2>/dev/null; then echo tty; else echo none; fi > \"$HOME/lp.tty\"\n"
                         "if [ -t 0 ]; then echo tty; else echo none; fi > \"$HOME/lp.stdin\"\n"
                         "printf 'lp:\\tJohn Smith, \\302\\242 5\\n'\n"
                         "touch \"$HOME/lp.started\"\n"
                         "i=0; while [ ! -e \"$HOME/lp.go\" ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n";
    std::filesystem::permissions(lp, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    PtySession s(program(dir, {{"PATH", home + "/bin:" + (path ? path : "/usr/bin:/bin")}}));
    ASSERT_TRUE(reach(s, Stop::delivery));

    std::ofstream(home + "/other.txt", std::ios::binary) << "\r\n\tNAME : SOMEONE ELSE\r\n";
    std::filesystem::rename(home + "/other.txt", home + "/Data.txt");
    s.send("m\r");
    ASSERT_TRUE(s.wait_for_text("NAME : JOHN SMITH", next_screen));
    EXPECT_FALSE(s.contains("SOMEONE ELSE"));
    s.send(" ");  // "-- More --"
    ASSERT_TRUE(s.wait_for_text("* * *", next_screen));
    s.send(" ");
    ASSERT_TRUE(ready(s, delivery_prompt, next_screen));
    EXPECT_TRUE(text_at(s, 1, 25, "Data.txt in the folder is now another file; M and P give this customer's report"))
        << s.dump();

    s.send("p\r");
    ASSERT_TRUE(s.wait_for([&](const PtySession&) { return std::filesystem::exists(home + "/lp.started"); },
                           next_screen, "the print command"));
    s.send("y\r");  // typed while it runs: not an answer to the next question
    s.pump(200ms);
    std::ofstream(home + "/lp.go") << "";
    ASSERT_TRUE(ready(s, "Press any key to go on.", next_screen));
    EXPECT_TRUE(s.contains("lp:     John Smith, \u00a2 5")) << s.dump();
    s.send(" ");
    ASSERT_TRUE(ready(s, another_prompt, next_screen));
    s.settle(1s, 5s);
    EXPECT_TRUE(s.contains(another_prompt)) << s.dump();
    EXPECT_FALSE(s.contains(name_prompt)) << s.dump();
    s.send("n\r");
    ASSERT_TRUE(ready(s, closing_text, next_screen));
    s.send(" ");
    ASSERT_TRUE(s.wait_exit(10s));
    EXPECT_EQ(s.status()->code, 0);
    EXPECT_TRUE(s.terminal_restored());

    std::string printed = read_file(home + "/printed.txt");
    EXPECT_NE(printed.find("NAME : JOHN SMITH"), std::string::npos) << printed;
    EXPECT_NE(printed.find("* * *"), std::string::npos);
    EXPECT_EQ(printed.find("SOMEONE ELSE"), std::string::npos);
    EXPECT_EQ(read_file(home + "/lp.tty"), "none\n") << "the print command has the terminal";
    EXPECT_EQ(read_file(home + "/lp.stdin"), "none\n");
    EXPECT_EQ(read_file(home + "/Data.txt"), "\r\n\tNAME : SOMEONE ELSE\r\n");  // left alone
}

// ---- keyboard garbage -----------------------------------------------------------------

// Keys and bytes of every kind at the name prompt: the keys that are no characters
// leave the name alone, nothing typed reaches the terminal as it was typed, nothing
// rings or switches the terminal, and a refused name is written nowhere.
TEST(Robust, GarbageAtTheNamePromptIsHarmless) {
    e2e::TempDir dir;
    PtySession s(program(dir));
    std::string keys_only, garbage_echo;
    std::size_t from = 0, to = 0;
    auto result = drive(s, [&](PtySession& p, Stage st) {
        if (st == Stage::name) {
            from = p.bytes_received();
            // Keys that send no character.
            p.send("BADNAME");
            for (std::string_view k : {e2e::keys::up, e2e::keys::down, e2e::keys::left, e2e::keys::right,
                                       e2e::keys::home, e2e::keys::end, e2e::keys::insert, e2e::keys::del,
                                       e2e::keys::page_up, e2e::keys::page_down, std::string_view("\x1bOA"),
                                       std::string_view("\x1b[1;5C"), std::string_view("\x1b[15;2~")})
                p.send(k);
            for (int f = 1; f <= 12; ++f) p.send(e2e::keys::f(f));
            p.settle(400ms, 5s);
            keys_only = p.text(25, 5, 20);
            EXPECT_EQ(keys_only, "BADNAME             ") << p.dump();

            // Characters: control bytes (shown as the PC shows them), UTF-8 for PC
            // letters and for what the PC lacks, broken UTF-8, a zero byte.
            std::string controls;
            for (int b = 1; b < 32; ++b)
                if (b != 3 && b != 4 && b != 26 && b != 8 && b != 13 && b != 10 && b != 27) controls += static_cast<char>(b);
            p.send(controls);
            p.send("\xc3\xa9\xe2\x82\xac\xe6\x97\xa5\xf0\x9f\x98\x80");  // e-acute, euro, a CJK sign, an emoji
            p.send("\xff\xfe\xc3(\xe2\x82x\xc0\xaf\xed\xa0\x80\xf8\x88\x80\x80\x80");
            p.send(std::string(1, '\0'));
            p.settle(400ms, 5s);
            garbage_echo = p.text(25, 5, 49);  // the longest name the field takes
            EXPECT_TRUE(only_glyphs(p));

            // Escape sequences nobody types, cut or overlong, some of them what a
            // terminal would obey if they were echoed.
            for (std::string_view g :
                 {"\x1b[", "\x1b[999;999;999;999;999;999;999;999;999;999;999;999;999;999;999;999;999z",
                  "\x1b[?1049l", "\x1b[?25l", "\x1b]0;t\x07", "\x1bP+q\x1b\\", "\x1b[>c", "\x1b[6n",
                  "\x1bO", "\x1b[1;2;3", "\x1b[<0;1;1M", "\x1b[200~", "\x1b[201~", "\x1b[[A", "\x1b[[Z",
                  "\x1b]0;hello\x07", "\x1b_Gi=1;OK\x1b\\", "\x1b[M !!"})
                p.send(g);
            p.settle(400ms, 5s);
            EXPECT_TRUE(only_glyphs(p));
            EXPECT_TRUE(p.running());
            EXPECT_EQ(p.text(25, 5, 49), garbage_echo) << "escape sequences changed the echo";
            p.send("\r");
            EXPECT_TRUE(p.wait_for_text("PLEASE GIVE ALPHABETS ONLY", 10s));
            p.settle(400ms, 5s);
            p.send(" ");
            // A lone Escape starts the line again; a digit in a name is refused too.
            EXPECT_TRUE(ready(p, name_prompt, 10s));
            p.send("BADNAME");
            p.send(e2e::keys::escape);
            p.settle(400ms, 5s);
            EXPECT_EQ(p.text(25, 5, 10), "          ") << "Escape did not clear the line\n" << p.dump();
            p.send("BADNAME2\r");
            EXPECT_TRUE(p.wait_for_text("PLEASE GIVE ALPHABETS ONLY", 10s));
            p.settle(400ms, 5s);
            to = p.bytes_received();
            p.send(" ");
            EXPECT_TRUE(ready(p, name_prompt, 10s));
        }
        if (st == Stage::summary) {
            p.send(e2e::keys::ctrl_c);
            return false;
        }
        return true;
    });
    ASSERT_TRUE(result);
    ASSERT_TRUE(s.wait_exit(10s));
    EXPECT_EQ(s.status()->code, 130);
    EXPECT_TRUE(s.terminal_restored());
    EXPECT_EQ(s.bells(), 0);
    EXPECT_EQ(s.alt_screen_entries(), 1);
    ASSERT_LT(from, to);
    EXPECT_TRUE(tame_output(std::string_view(s.output()).substr(from, to - from), false, Output::echo));
    // The echo shows the letters, the control bytes as PC glyphs, the one UTF-8
    // letter the PC has, the ASCII that followed broken UTF-8, and the zero byte blank;
    // what the PC cannot show, and each broken character, stands as a question mark.
    EXPECT_EQ(garbage_echo, "BADNAME☺☻♣♠•○♂♀♫☼►◄↕‼¶§▬↨↑↓∟↔▲▼é??????" "(?x???" + std::string(5, ' '));
    std::string data = read_file(dir.path() + "/Data.txt");
    std::string log = read_file(dir.path() + "/numerology.txt");
    EXPECT_NE(log.find("JOHN SMITH"), std::string::npos) << log;
    EXPECT_NE(data.find("JOHN SMITH"), std::string::npos) << data;
    for (const std::string* file : {&data, &log}) {
        EXPECT_EQ(file->find("BADNAME"), std::string::npos) << *file;
        EXPECT_EQ(file->find('\x01'), std::string::npos);
    }
}

// ---- a flood of keys ----------------------------------------------------------------

namespace {

// The most memory the process has held, in kilobytes, as /proc tells it.
long peak_kb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

}  // namespace

// Eight megabytes pasted during the titles: the keys typed ahead are kept up to
// the queue's bound and the rest dropped with one bell, so the program stays as
// small as it was; the name field then holds what it can show of them.
TEST(Robust, AHugePasteIsCutWithOneBellAndTakesNoMemory) {
    e2e::TempDir dir;
    PtySession s(program(dir));
    ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.text40(17, 12, 10) == "Numerology"; }, 30s,
                           "the first title"));
    long before = peak_kb(s.pid());
    ASSERT_GT(before, 0);
    s.send(std::string(8 << 20, 'a'));
    ASSERT_TRUE(ready(s, name_prompt, through_titles));
    EXPECT_EQ(s.text(25, 5, 55), std::string(55, 'a')) << s.dump();
    EXPECT_EQ(s.bells(), 1);
    // AddressSanitizer's quarantine keeps what the decoder let go (GCC and clang
    // say that they build with it in their own ways).
#if !defined(__SANITIZE_ADDRESS__) && !NUMEROLOGY_HAS_FEATURE(address_sanitizer)
    EXPECT_LT(peak_kb(s.pid()) - before, 4 * 1024) << "kB more than before the paste";
#endif
    s.send(e2e::keys::ctrl_c);
    ASSERT_TRUE(s.wait_exit(10s));
    EXPECT_TRUE(s.terminal_restored());
}
