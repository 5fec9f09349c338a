// The harness itself, driven by small shell scripts whose terminal output is known:
// if it misreads a colour or a mode, every end-to-end test built on it is wrong.
#include <gtest/gtest.h>

#include <csignal>

#include "pty_session.h"

using namespace std::chrono_literals;
using e2e::Launch;
using e2e::PtySession;
using e2e::Stream;

namespace {

// The script travels as a single argument after -c, so its quotes and variables are handled by
// /bin/sh alone. Fields not named here keep the defaults of Launch: 80 by 25, no environment
// changes, not a job.
Launch shell(const std::string& script, const std::string& cwd = ".") {
    return Launch{.program = "/bin/sh", .args = {"-c", script}, .cwd = cwd};
}

}  // namespace

// The script draws one screen and then blocks in read, which keeps the screen still while the
// cells are checked. Enter releases it to undo its modes, print what it read and exit with 3.
TEST(PtySession, ReadsTextColoursAndModesAndTypesKeys) {
    PtySession s(shell(
        "printf '\\033[?1049h\\033[?25l\\033[2J\\033[H'"
        "'\\033[34;41;5mA\\033[0m'"                   // ANSI blue on red, blinking
        "'\\033[3;5H\\033[94;103mB'"                  // bright blue on bright yellow
        "'\\033[38;5;130mC\\033[38;2;170;85;0mD'"     // 256-colour and RGB brown
        "'\\033[0;1;7m\\342\\231\\253E'; "            // a music note, bold reverse
        "read x; printf '\\033[0m\\033[?25h\\033[?1049l'; printf 'got:[%s]' \"$x\"; exit 3"));
    ASSERT_TRUE(s.wait_for_text("\u266B", 5s));
    EXPECT_TRUE(s.alt_screen());
    EXPECT_FALSE(s.cursor_visible());

    e2e::Cell a = s.cell(1, 1);
    EXPECT_EQ(a.text, "A");
    // ANSI and the PC number red and blue the other way round: SGR 34 is ANSI colour 4 but PC 1,
    // and SGR 41 is ANSI 1 but PC 4.
    EXPECT_EQ(e2e::pc_fg(a), 1);  // PC blue
    EXPECT_EQ(e2e::pc_bg(a), 4);  // PC red
    EXPECT_TRUE(a.blink);
    EXPECT_FALSE(a.bold);

    // The escape sequence 3;5H gives the row first, while text() takes the column first. B lands
    // in column 5, C in 6, D in 7, the note in 8 and E in 9, which leaves the cursor in column 10.
    EXPECT_EQ(s.text(5, 3, 5), "BCD\u266BE");
    EXPECT_EQ(s.find("\u266BE"), (std::pair{8, 3}));
    // SGR 94 is palette index 12, PC 9; SGR 103 is index 11, PC 14.
    EXPECT_EQ(e2e::pc_fg(s.cell(5, 3)), 9);
    EXPECT_EQ(e2e::pc_bg(s.cell(5, 3)), 14);
    EXPECT_EQ(e2e::pc_fg(s.cell(6, 3)), 6);
    EXPECT_EQ(e2e::pc_fg(s.cell(7, 3)), 6);
    EXPECT_EQ(s.cell(7, 3).fg.kind, e2e::Colour::Kind::rgb);
    EXPECT_TRUE(s.cell(8, 3).bold);
    EXPECT_TRUE(s.cell(8, 3).reverse);
    EXPECT_EQ(e2e::pc_fg(s.cell(8, 3)), -1);  // default colour after SGR 0
    EXPECT_EQ(s.cursor(), (std::pair{10, 3}));
    EXPECT_EQ(s.row(3).size(), 80u + 2u);  // the note is three bytes in one cell

    // The shell's read ends at a newline, while Enter sends a carriage return; the terminal's line
    // discipline converts it, as the script has left the line modes alone.
    s.send("x");
    s.send(e2e::keys::enter);
    ASSERT_TRUE(s.wait_exit(5s));
    ASSERT_TRUE(s.status()->exited);
    EXPECT_EQ(s.status()->code, 3);
    EXPECT_FALSE(s.alt_screen());
    EXPECT_TRUE(s.cursor_visible());
    EXPECT_EQ(s.alt_screen_entries(), 1);
    // This text is printed after the switch back to the main screen, so finding it shows that the
    // harness reads the screen now in use.
    EXPECT_TRUE(s.contains("got:[x]")) << s.dump();
    EXPECT_TRUE(s.terminal_restored());
    EXPECT_EQ(s.bytes_received(), s.output().size());
    // The visible characters, the echoed key included, come to about 20 bytes, so passing 60 needs
    // the escape sequences to be recorded too.
    EXPECT_GT(s.bytes_received(), 60u);
}

TEST(PtySession, PcColourMapsEveryTerminalForm) {
    using K = e2e::Colour::Kind;
    struct Case {
        e2e::Colour colour;
        int pc;
    };
    // For the first 16 indices the PC number swaps bits 0 and 2 and keeps the bright bit: 3 (011)
    // becomes 6 (110), and 12 (1100) becomes 9 (1001). In the rgb rows, -1 fills the index field
    // so that the next three values land in r, g and b.
    const Case cases[] = {
        {{K::standard}, -1},
        {{K::indexed, 0}, 0},   {{K::indexed, 1}, 4},   {{K::indexed, 2}, 2},
        {{K::indexed, 3}, 6},   {{K::indexed, 4}, 1},   {{K::indexed, 5}, 5},
        {{K::indexed, 6}, 3},   {{K::indexed, 7}, 7},   {{K::indexed, 8}, 8},
        {{K::indexed, 9}, 12},  {{K::indexed, 12}, 9},  {{K::indexed, 14}, 11},
        {{K::indexed, 15}, 15},
        {{K::indexed, 196}, 12},  // the cube's pure red
        {{K::indexed, 244}, 8},   // a middle grey
        {{K::rgb, -1, 0, 0, 0xAA}, 1},     {{K::rgb, -1, 0xAA, 0x55, 0}, 6},
        {{K::rgb, -1, 0xE5, 0xE5, 0xE5}, 7}, {{K::rgb, -1, 0xFF, 0xFF, 0x55}, 14},
    };
    for (const Case& c : cases)
        EXPECT_EQ(e2e::pc_colour(c.colour), c.pc)
            << "index " << c.colour.index << " rgb " << int(c.colour.r) << ","
            << int(c.colour.g) << "," << int(c.colour.b);
}

TEST(PtySession, NamesWhatTheProgramLeftBehind) {
    struct Case {
        const char* script;
        std::vector<const char*> problems;
    };
    // The first script changes everything and puts it all back, so it must yield no complaint. The
    // second upsets four line flags at once, and the failure has to name each of them, not just
    // the first.
    const Case cases[] = {
        {"printf '\\033[?1049h\\033[?25l\\033[31;5m'; old=$(stty -g); stty raw -echo; stty \"$old\"; "
         "printf '\\033[0m\\033[?25h\\033[?1049l'",
         {}},
        {"stty raw -echo", {"echo off", "icanon off", "isig off", "opost off"}},
        {"printf '\\033[?25l'", {"cursor hidden"}},
        {"printf '\\033[?1049h'", {"alternate screen"}},
        {"printf '\\033[44m'", {"colours or attributes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        PtySession s(shell(c.script));
        ASSERT_TRUE(s.wait_exit(5s));
        ASSERT_TRUE(s.termios_after().has_value());
        auto restored = s.terminal_restored();
        EXPECT_EQ(bool(restored), c.problems.empty()) << restored.message();
        for (const char* p : c.problems)
            EXPECT_NE(std::string(restored.message()).find(p), std::string::npos)
                << restored.message();
    }
}

TEST(PtySession, StartsWithAKnownEnvironmentAndSize) {
    e2e::TempDir dir;
    // ${LANG-unset} prints "unset" only for a variable that does not exist, so an empty LANG would
    // not pass for a removed one. The shell runs a trap once its current command has ended, hence
    // the loop of short sleeps.
    Launch l = shell(
        "echo \"$TERM/$LC_ALL/${LANG-unset}/${EXTRA-unset}/${COLUMNS-unset}\"; "
        "[ \"$(pwd)\" = \"$HOME\" ] && echo home-is-cwd; stty size; "
        "trap 'stty size; exit 0' WINCH; echo waiting; while :; do sleep 0.05; done",
        dir.path());
    l.env = {{"LANG", std::nullopt}, {"EXTRA", "yes"}};
    PtySession s(l);
    // "waiting" is printed after the trap is set, so the resize below cannot arrive before its
    // handler exists.
    ASSERT_TRUE(s.wait_for_text("waiting", 5s));
    // The expected line is 38 characters long; the blank in column 39 shows that nothing follows
    // it.
    EXPECT_EQ(s.text(1, 1, 39), "xterm-256color/C.UTF-8/unset/yes/unset ");
    EXPECT_TRUE(s.contains("home-is-cwd")) << s.dump();
    EXPECT_EQ(s.text(1, 3, 6), "25 80 ");

    s.resize(100, 30);
    EXPECT_EQ(s.cols(), 100);
    // stty prints rows before columns, the reverse of resize(100, 30).
    ASSERT_TRUE(s.wait_for_text("30 100", 5s));
    ASSERT_TRUE(s.wait_exit(5s));
    EXPECT_EQ(s.status()->code, 0);
}

TEST(PtySession, ReportsTimeoutsWithTheScreenAndEndsByEveryRoute) {
    {
        // With exec, sleep replaces the shell under the same pid, so the signal sent below ends
        // the very process whose status is read.
        PtySession s(shell("echo visible-line; exec sleep 30"));
        ASSERT_TRUE(s.wait_for_text("visible-line", 5s));
        auto r = s.wait_for_text("never-there", 200ms);
        EXPECT_FALSE(r);
        EXPECT_NE(std::string(r.message()).find("timed out"), std::string::npos);
        EXPECT_NE(std::string(r.message()).find(" 1|visible-line"), std::string::npos)
            << r.message();
        // A wait that times out leaves the child running and the session usable, as the kill that
        // follows relies on.
        EXPECT_FALSE(s.wait_exit(100ms));
        s.kill(SIGTERM);
        ASSERT_TRUE(s.wait_exit(5s));
        EXPECT_FALSE(s.status()->exited);
        EXPECT_EQ(s.status()->signal, SIGTERM);
    }
    {
        PtySession s(shell("echo up; exec sleep 30"));
        ASSERT_TRUE(s.wait_for_text("up", 5s));
        s.hangup();
        ASSERT_TRUE(s.wait_exit(5s));
        EXPECT_EQ(s.status()->signal, SIGHUP);
    }
    EXPECT_THROW(PtySession(Launch{.program = "/nonexistent/program"}), std::runtime_error);
}

// A program that hands the terminal back and stops itself on Ctrl-Z, drawing
// in 40-column style (each cell followed by a blank).
TEST(PtySession, FollowsAProgramThatStopsAndResumes) {
    // Raw mode turns signal keys off, so Ctrl-Z reaches dd as its one awaited byte. The script
    // then restores the terminal and stops itself with SIGSTOP, which the kernel does not drop
    // even for a program leading its own session.
    PtySession s(shell(
        "old=$(stty -g); printf '\\033[?1049h\\033[?25lS T O P'; stty raw -echo; "
        "dd bs=1 count=1 >/dev/null 2>&1; stty \"$old\"; printf '\\033[?25h\\033[?1049l'; "
        "kill -STOP $$; echo resumed"));
    // The text is drawn before stty runs, so seeing it would not be enough: a Ctrl-Z sent too
    // early would act as a signal key. Echo being off shows that raw mode is in force.
    ASSERT_TRUE(s.wait_for(
        [](const PtySession& p) { return p.alt_screen() && !(p.termios_now().c_lflag & ECHO); },
        5s, "raw mode in the alternate screen"));
    EXPECT_EQ(s.text40(1, 1, 4), "STOP");
    // Checked while the modes are still changed, so that the success after the stop means
    // something.
    EXPECT_FALSE(s.terminal_restored());
    s.send(e2e::keys::ctrl_z);
    ASSERT_TRUE(s.wait_stopped(5s));
    EXPECT_TRUE(s.terminal_restored());
    // A stopped child has no exit status yet, so it still counts as running.
    EXPECT_TRUE(s.running());
    s.kill(SIGCONT);
    ASSERT_TRUE(s.wait_for_text("resumed", 5s));
    ASSERT_TRUE(s.wait_exit(5s));
    EXPECT_EQ(s.status()->code, 0);
}

TEST(RunPiped, GivesTheChildTheStreamsAskedFor) {
    struct Case {
        Stream in, out;
        const char* out_text;
        const char* tty_text;
    };
    // A newline written to the terminal comes back as "\r\n" through its output processing, while
    // a pipe passes it unchanged. With output to null, only the exit code and stderr can be
    // checked.
    const Case cases[] = {
        {Stream::null, Stream::pipe, "notty notty\n", ""},
        {Stream::tty, Stream::pipe, "tty notty\n", ""},
        {Stream::null, Stream::tty, "", "notty tty\r\n"},
        {Stream::pipe, Stream::null, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out_text[0] ? c.out_text : c.tty_text);
        e2e::PipedRun r = e2e::run_piped(
            shell("[ -t 0 ] && i=tty || i=notty; [ -t 1 ] && o=tty || o=notty; "
                  "echo \"$i $o\"; echo oops >&2; exit 4"),
            c.in, c.out, 5s);
        EXPECT_FALSE(r.timed_out);
        EXPECT_TRUE(r.status.exited);
        EXPECT_EQ(r.status.code, 4);
        EXPECT_EQ(r.out, c.out_text);
        EXPECT_EQ(r.tty, c.tty_text);
        EXPECT_EQ(r.err, "oops\n");
    }
}

TEST(RunPiped, KillsAProgramThatOutstaysItsTime) {
    e2e::PipedRun r = e2e::run_piped(shell("exec sleep 30"), Stream::null, Stream::pipe, 300ms);
    EXPECT_TRUE(r.timed_out);
    EXPECT_EQ(r.status.signal, SIGKILL);
}

// A program started straight on the terminal leads its own session, where the
// kernel drops a stop it raises; run as a job of a shell, the stop holds until
// it is continued.
TEST(PtySession, StopsHoldOnlyForAJob) {
    const std::string script = "echo up; kill -TSTP $$; echo resumed";
    {
        SCOPED_TRACE("its own session");
        PtySession s(shell(script));
        ASSERT_TRUE(s.wait_for_text("resumed", 5s));
        ASSERT_TRUE(s.wait_exit(5s));
        EXPECT_EQ(s.status()->code, 0);
    }
    {
        SCOPED_TRACE("a job");
        Launch l = shell(script);
        l.job = true;
        PtySession s(l);
        // The shell stops inside its kill command, so "resumed" cannot appear until SIGCONT is
        // sent. In the block above it appears with no SIGCONT at all.
        ASSERT_TRUE(s.wait_stopped(5s));
        EXPECT_TRUE(s.stopped_now());
        EXPECT_FALSE(s.contains("resumed"));
        s.kill(SIGCONT);
        ASSERT_TRUE(s.wait_for_text("resumed", 5s));
        EXPECT_FALSE(s.stopped_now());
        ASSERT_TRUE(s.wait_exit(5s));
        EXPECT_EQ(s.status()->code, 0);
    }
}
