// The real program under a pseudo-terminal: it starts, draws in the alternate
// screen, and however it is stopped it hands the terminal back as it found it.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include "pty_session.h"

using namespace std::chrono_literals;
using e2e::Launch;
using e2e::PtySession;
using e2e::Stream;

namespace {

// Any visible character or any coloured cell.
bool drawn(const PtySession& s) {
    for (int r = 1; r <= s.rows(); ++r)
        for (int c = 1; c <= s.cols(); ++c) {
            e2e::Cell cell = s.cell(c, r);
            if (cell.text != " " || cell.bg.kind != e2e::Colour::Kind::standard) return true;
        }
    return false;
}

Launch program(const e2e::TempDir& dir) {
    return Launch{.program = NUMEROLOGY_PROGRAM, .cwd = dir.path()};
}

}  // namespace

TEST(Smoke, StartsInTheAlternateScreenInRawModeAndQuitsOnCtrlC) {
    e2e::TempDir dir;
    PtySession s(program(dir));
    // A slow machine may take a while before the first title appears.
    ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.alt_screen() && drawn(p); }, 10s,
                           "a drawing in the alternate screen"));
    termios running = s.termios_now();
    EXPECT_FALSE(running.c_lflag & ECHO) << "echo is still on while the program runs";
    EXPECT_FALSE(running.c_lflag & ICANON) << "line mode is still on while the program runs";

    s.send(e2e::keys::ctrl_c);
    ASSERT_TRUE(s.wait_exit(10s));
    EXPECT_TRUE(s.terminal_restored());
}

// Every way of being stopped from outside ends the program and restores the terminal.
TEST(Smoke, RestoresTheTerminalWhenStopped) {
    struct Case {
        const char* how;
        std::function<void(PtySession&)> stop;
    };
    const Case cases[] = {
        {"Ctrl-C", [](PtySession& s) { s.send(e2e::keys::ctrl_c); }},
        {"SIGINT", [](PtySession& s) { s.kill(SIGINT); }},
        {"SIGTERM", [](PtySession& s) { s.kill(SIGTERM); }},
        {"SIGHUP", [](PtySession& s) { s.kill(SIGHUP); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        e2e::TempDir dir;
        PtySession s(program(dir));
        ASSERT_TRUE(s.wait_for(drawn, 10s, "the first drawing"));
        s.pump(500ms);  // stop it in the middle of its work, not at the first byte
        c.stop(s);
        ASSERT_TRUE(s.wait_exit(10s));
        EXPECT_TRUE(s.terminal_restored());
    }
}

// Closing the terminal under it (end of input, EIO) must end it, not leave it spinning.
TEST(Smoke, EndsWhenTheTerminalGoesAway) {
    e2e::TempDir dir;
    PtySession s(program(dir));
    ASSERT_TRUE(s.wait_for(drawn, 10s, "the first drawing"));
    s.hangup();
    EXPECT_TRUE(s.wait_exit(10s));
}

// Without a terminal on both standard input and output it refuses at once: exit
// status 1, one line on stderr, nothing on stdout and nothing sent to a terminal.
TEST(Smoke, RefusesToRunWithoutATerminal) {
    struct Case {
        const char* what;
        Stream in, out;
    };
    const Case cases[] = {
        {"stdin /dev/null, stdout a pipe", Stream::null, Stream::pipe},
        {"stdin a terminal, stdout a pipe", Stream::tty, Stream::pipe},
        {"stdin /dev/null, stdout a terminal", Stream::null, Stream::tty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::TempDir dir;
        e2e::PipedRun r = e2e::run_piped(program(dir), c.in, c.out, 10s);
        ASSERT_FALSE(r.timed_out);
        EXPECT_TRUE(r.status.exited);
        EXPECT_EQ(r.status.code, 1);
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "not one line: " << r.err;
        EXPECT_GT(r.err.size(), 10u) << "too short to say why: " << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.tty, "");
    }
}
