// Signals and job control on the real program: stops where no shell can resume
// it, stop and continue in quick succession, every signal that would end it, a
// print command that takes its time, a terminal that stops reading, and a window
// that shrinks for a moment during a timed title. Runs of a table go side by side
// on their own threads, since each has to sit through the titles first.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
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

namespace {

Launch program(const e2e::TempDir& dir, bool job = false) {
    Launch l{.program = NUMEROLOGY_PROGRAM, .cwd = dir.path()};
    l.job = job;
    return l;
}

template <class Case, class Fn>
void side_by_side(const std::vector<Case>& cases, Fn fn) {
    std::vector<std::thread> threads;
    for (const Case& c : cases) threads.emplace_back([&c, &fn] { fn(c); });
    for (std::thread& t : threads) t.join();
}

bool raw_modes(const PtySession& s) { return !(s.termios_now().c_lflag & (ECHO | ICANON)); }

// Back on the menu it showed before, in raw mode and answering a choice; then
// Ctrl-C ends it with the terminal as it was.
void expect_menu_as_before(PtySession& s, const std::string& menu) {
    EXPECT_EQ(s.screen_text(), menu) << s.dump();
    EXPECT_TRUE(raw_modes(s));
    s.send("1\r");
    EXPECT_TRUE(s.wait_for_text(reading_head, 10s)) << "the menu does not answer";
    s.send(e2e::keys::ctrl_c);
    ASSERT_TRUE(s.wait_exit(10s));
    EXPECT_TRUE(s.terminal_restored());
}

// A process that is gone, or a zombie nobody will run again.
bool gone(pid_t pid) {
    char state = e2e::process_state(pid);
    return state == 0 || state == 'Z';
}

bool gone_within(pid_t pid, milliseconds timeout) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (!gone(pid)) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

}  // namespace

// ---- stops --------------------------------------------------------------------------

// Started straight on the terminal (tmux, ssh host numerology) nothing can continue
// a stopped program: Ctrl-Z must not stop it for good, and the screen comes back
// as it was and still answers.
TEST(Signals, CtrlZWhereNoShellCanResumeComesBackToTheScreen) {
    e2e::TempDir dir;
    PtySession s(program(dir));
    ASSERT_TRUE(reach(s, Stop::menu));
    std::string menu = s.screen_text();
    int entries = s.alt_screen_entries();
    s.send(e2e::keys::ctrl_z);
    EXPECT_FALSE(s.wait_stopped(2s)) << "stopped where nothing can continue it";
    ASSERT_TRUE(s.wait_for([&](const PtySession& p) { return p.alt_screen_entries() > entries; }, 10s,
                           "the program's screen again"));
    s.settle(400ms, 5s);
    expect_menu_as_before(s, menu);
}

// Stop and continue pairs in quick succession, the continue always last, each a
// few microseconds further behind its stop so that some come while the stop is
// under way: after every pair the program is running, and at the end
// it is on its screen, answering keys.
TEST(Signals, QuickStopsAndContinuesLeaveItRunning) {
    e2e::TempDir dir;
    PtySession s(program(dir, true));
    ASSERT_TRUE(reach(s, Stop::menu));
    std::string menu = s.screen_text();
    for (int i = 0; i < 150; ++i) {
        s.kill(SIGTSTP);
        // Spun, not slept: a sleep this short overshoots by more than it lasts.
        auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(4 * (i % 75));
        while (std::chrono::steady_clock::now() < until) {
        }
        s.kill(SIGCONT);
        s.pump(60ms);
        if (s.stopped_now()) {
            ADD_FAILURE() << "stopped after pair " << i + 1 << ", although the continue came last";
            s.kill(SIGCONT);
            break;
        }
    }
    s.settle(500ms, 10s);
    expect_menu_as_before(s, menu);
}

// ---- signals that end the program -------------------------------------------------------

// Whatever ends the program, the terminal comes back first. Requests to end
// close the consultation in order (status 128 + the signal); a fault takes its
// own course after the terminal is back. A broken pipe or a file over its size
// limit ends nothing: the failed write reports an error instead.
TEST(Signals, EverySignalThatWouldEndTheProgramRestoresTheTerminalFirst) {
    enum class Outcome { orderly, killed, ignored };
    struct Case {
        int signal;
        Outcome outcome;
    };
    const std::vector<Case> cases = {
        {SIGQUIT, Outcome::orderly},  {SIGUSR1, Outcome::orderly},   {SIGUSR2, Outcome::orderly},
        {SIGALRM, Outcome::orderly},  {SIGVTALRM, Outcome::orderly}, {SIGPROF, Outcome::orderly},
        {SIGXCPU, Outcome::orderly},  {SIGPOLL, Outcome::orderly},   {SIGPWR, Outcome::orderly},
        {SIGRTMIN, Outcome::orderly}, {SIGRTMAX, Outcome::orderly},  {SIGTRAP, Outcome::killed},
        {SIGSYS, Outcome::killed},    {SIGPIPE, Outcome::ignored},   {SIGXFSZ, Outcome::ignored},
    };
    rlimit no_core{0, 0};  // a fault must not leave a core file in the customer's folder
    setrlimit(RLIMIT_CORE, &no_core);
    side_by_side(cases, [](const Case& c) {
        SCOPED_TRACE("signal " + std::to_string(c.signal));
        e2e::TempDir dir;
        PtySession s(program(dir));
        ASSERT_TRUE(reach(s, Stop::name));
        s.kill(c.signal);
        if (c.outcome == Outcome::ignored) {
            s.settle(300ms, 2s);
            s.send("Jo");
            EXPECT_TRUE(s.wait_for_text("Jo", 5s)) << "no longer answers";
            ASSERT_TRUE(s.running());
            s.send(e2e::keys::ctrl_c);
            ASSERT_TRUE(s.wait_exit(10s));
            EXPECT_EQ(s.status()->code, 128 + SIGINT);
        } else {
            ASSERT_TRUE(s.wait_exit(10s));
            if (c.outcome == Outcome::orderly) {
                EXPECT_TRUE(s.status()->exited);
                EXPECT_EQ(s.status()->code, 128 + c.signal);
            } else {
                EXPECT_EQ(s.status()->signal, c.signal);
            }
        }
        EXPECT_TRUE(s.terminal_restored());
    });
}

// ---- printing -----------------------------------------------------------------------------

// A print command that takes twenty seconds: a terminating signal ends it and the
// program at once, terminal restored; Ctrl-C cancels the printing, says so, and
// the consultation goes on.
TEST(Signals, SlowPrintingGivesWayToSignalsAndCtrlC) {
    enum class Interrupt { sigterm, sighup, ctrl_c };
    side_by_side(std::vector<Interrupt>{Interrupt::sigterm, Interrupt::sighup, Interrupt::ctrl_c}, [](Interrupt how) {
        SCOPED_TRACE(how == Interrupt::ctrl_c ? "Ctrl-C" : how == Interrupt::sigterm ? "SIGTERM" : "SIGHUP");
        e2e::TempDir dir;
        std::filesystem::create_directory(dir.path() + "/bin");
        const std::string lp = dir.path() + "/bin/lp";
        std::ofstream(lp) << "#!/bin/sh\necho $$ > \"$HOME/lp.pid\"\nexec sleep 20\n";
        std::filesystem::permissions(lp, std::filesystem::perms::owner_all);
        Launch l = program(dir);
        const char* path = std::getenv("PATH");
        l.env["PATH"] = dir.path() + "/bin:" + (path ? path : "/usr/bin:/bin");
        PtySession s(l);
        ASSERT_TRUE(reach(s, Stop::delivery));
        s.send("p\r");
        ASSERT_TRUE(s.wait_for([&](const PtySession&) { return std::filesystem::exists(dir.path() + "/lp.pid"); },
                               10s, "the print command"));
        s.pump(300ms);
        pid_t lp_pid = 0;
        std::ifstream(dir.path() + "/lp.pid") >> lp_pid;
        ASSERT_GT(lp_pid, 0);

        auto start = std::chrono::steady_clock::now();
        if (how == Interrupt::ctrl_c) {
            s.send(e2e::keys::ctrl_c);
            ASSERT_TRUE(s.wait_for_text("cancelled", 5s));
            EXPECT_TRUE(gone_within(lp_pid, 3s)) << "the print command still runs";
            EXPECT_TRUE(s.running());
            s.send(" ");
            ASSERT_TRUE(ready(s, another_prompt, next_screen));
            s.send("n\r");
            s.settle(400ms, 5s);
            s.send(" ");
            ASSERT_TRUE(s.wait_exit(10s));
            EXPECT_EQ(s.status()->code, 0);
        } else {
            int sig = how == Interrupt::sigterm ? SIGTERM : SIGHUP;
            s.kill(sig);
            ASSERT_TRUE(s.wait_exit(10s));
            EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << "the signal waited for the print command";
            EXPECT_EQ(s.status()->code, 128 + sig);
            EXPECT_TRUE(gone_within(lp_pid, 3s)) << "the print command still runs";
        }
        EXPECT_TRUE(s.terminal_restored());
    });
}

// Killed while printing (SIGKILL, a power cut), the program leaves its private
// copy of the report behind. The print command it started still holds it, so a
// program started meanwhile leaves it alone; once the command is gone too, the
// next program removes it.
TEST(Signals, ACopyLeftByAKilledProgramGoesOnceNothingHoldsIt) {
    e2e::TempDir dir;
    const std::string home = dir.path();
    std::filesystem::create_directory(home + "/bin");
    std::filesystem::create_directory(home + "/tmp");
    std::filesystem::permissions(home + "/tmp", std::filesystem::perms::owner_all);
    const std::string lp = home + "/bin/lp";
    std::ofstream(lp) << "#!/bin/sh\necho $$ > \"$HOME/lp.pid\"\nexec sleep 60\n";
    std::filesystem::permissions(lp, std::filesystem::perms::owner_all);
    Launch l = program(dir);
    const char* path = std::getenv("PATH");
    l.env["PATH"] = home + "/bin:" + (path ? path : "/usr/bin:/bin");
    l.env["TMPDIR"] = home + "/tmp";
    auto copies = [&] {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(home + "/tmp"))
            n += e.path().filename().string().starts_with("numerology-print-");
        return n;
    };

    pid_t lp_pid = 0;
    {
        PtySession s(l);
        ASSERT_TRUE(reach(s, Stop::delivery));
        s.send("p\r");
        ASSERT_TRUE(s.wait_for([&](const PtySession&) { return std::filesystem::exists(home + "/lp.pid"); }, 10s,
                               "the print command"));
        std::ifstream(home + "/lp.pid") >> lp_pid;
        ASSERT_GT(lp_pid, 0);
        EXPECT_EQ(copies(), 1);
        s.kill(SIGKILL);
        ASSERT_TRUE(s.wait_exit(10s));
    }
    EXPECT_EQ(copies(), 1);
    {
        PtySession again(l);
        again.pump(1500ms);
        EXPECT_EQ(copies(), 1) << "removed while its print command still runs";
    }
    kill(lp_pid, SIGKILL);
    ASSERT_TRUE(gone_within(lp_pid, 5s));
    PtySession next(l);
    EXPECT_TRUE(next.wait_for([&](const PtySession&) { return copies() == 0; }, 10s, "the copy removed"));
}

// ---- a terminal that stops reading ------------------------------------------------------------

// The terminal stops reading while the program has a lot to draw (a burst of
// resizes, each a full repaint): SIGTERM and SIGHUP still end it, with the modes
// given back, without anyone reading the output. What was queued for the
// terminal is dropped for the bytes that give it back, so once it reads again
// it is the shell's screen it shows: main screen, cursor, plain colours.
TEST(Signals, BlockedOutputDoesNotHoldOffTermination) {
    side_by_side(std::vector<int>{SIGTERM, SIGHUP}, [](int sig) {
        SCOPED_TRACE("signal " + std::to_string(sig));
        e2e::TempDir dir;
        PtySession s(program(dir));
        ASSERT_TRUE(reach(s, Stop::name));
        // Far more than the terminal buffers, none of it read.
        for (int i = 0; i < 300; ++i) {
            s.resize(i % 2 ? 81 : 80, 25);
            std::this_thread::sleep_for(2ms);
        }
        std::this_thread::sleep_for(300ms);
        ASSERT_TRUE(s.running());
        auto sent = std::chrono::steady_clock::now();
        s.kill(sig);
        ASSERT_TRUE(s.wait_exit_unread(5s));
        EXPECT_LT(std::chrono::steady_clock::now() - sent, 3s);
        EXPECT_TRUE(s.status()->exited);
        EXPECT_EQ(s.status()->code, 128 + sig);
        EXPECT_TRUE(s.termios_now().c_lflag & ECHO) << "the line modes were not given back";
        EXPECT_TRUE(s.termios_now().c_lflag & ICANON) << "the line modes were not given back";
        ASSERT_TRUE(s.wait_exit(5s));  // the terminal reads again
        EXPECT_TRUE(s.terminal_restored());
    });
}

// The same where the program cannot open the terminal again by its name (another
// user's terminal, /dev/pts hidden), so that it writes to the descriptor it shares
// with the shell: a signal is still acted on within a second, and the terminal
// goes back.
TEST(Signals, BlockedOutputOnTheSharedDescriptorDoesNotHoldOffTermination) {
    side_by_side(std::vector<int>{SIGTERM, SIGHUP}, [](int sig) {
        SCOPED_TRACE("signal " + std::to_string(sig));
        e2e::TempDir dir;
        // Run as nobody when the tests run as root: a copy of the program in the
        // open folder, since the build may sit in a home that nobody cannot enter.
        std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
        const std::string copy = dir.path() + "/numerology";
        std::filesystem::copy_file(NUMEROLOGY_PROGRAM, copy);
        Launch l = program(dir);
        l.program = copy;
        l.terminal_unopenable = true;
        PtySession s(l);
        ASSERT_TRUE(reach(s, Stop::name));
        // It did fall back: no descriptor of its own leads to the terminal.
        const std::string fds = "/proc/" + std::to_string(s.pid()) + "/fd/";
        const auto terminal = std::filesystem::read_symlink(fds + "0");
        int to_terminal = 0;
        for (const auto& e : std::filesystem::directory_iterator(fds)) {
            std::error_code ec;
            if (std::filesystem::read_symlink(e.path(), ec) == terminal) ++to_terminal;
        }
        EXPECT_EQ(to_terminal, 3) << "standard input, output and error only";
        for (int i = 0; i < 300; ++i) {
            s.resize(i % 2 ? 81 : 80, 25);
            std::this_thread::sleep_for(2ms);
        }
        std::this_thread::sleep_for(300ms);
        ASSERT_TRUE(s.running());
        auto sent = std::chrono::steady_clock::now();
        s.kill(sig);
        ASSERT_TRUE(s.wait_exit_unread(5s));
        EXPECT_LT(std::chrono::steady_clock::now() - sent, 3s);
        EXPECT_TRUE(s.status()->exited);
        EXPECT_EQ(s.status()->code, 128 + sig);
        EXPECT_TRUE(s.termios_now().c_lflag & ECHO) << "the line modes were not given back";
        EXPECT_TRUE(s.termios_now().c_lflag & ICANON) << "the line modes were not given back";
        ASSERT_TRUE(s.wait_exit(5s));  // the terminal reads again
        EXPECT_TRUE(s.terminal_restored());
    });
}

// ---- a brief shrink during a timed pause ------------------------------------------------------

// The first title holds "Numerology" for five seconds. Shrinking the window for
// a moment one second in shows the too-small message meanwhile, and the title
// still lasts its five seconds, not one.
TEST(Signals, BriefShrinkDuringTheTitleKeepsItsFullTime) {
    e2e::TempDir dir;
    PtySession s(program(dir));
    auto title_shown = [](const PtySession& p) { return p.text40(17, 12, 10) == "Numerology"; };
    ASSERT_TRUE(s.wait_for(title_shown, 30s, "the first title"));
    auto shown_at = std::chrono::steady_clock::now();
    s.pump(1000ms);
    s.resize(60, 20);
    ASSERT_TRUE(s.wait_for_text("80 x 25", 2s));
    s.pump(300ms);
    s.resize(80, 25);
    // The title again, then whatever follows it.
    ASSERT_TRUE(s.wait_for([&](const PtySession& p) { return !title_shown(p) && !p.contains("80 x 25"); }, 10s,
                           "the end of the title"));
    auto lasted = std::chrono::steady_clock::now() - shown_at;
    EXPECT_GT(lasted, 4700ms) << "the shrink cut the title short";
    EXPECT_LT(lasted, 6500ms);
}
