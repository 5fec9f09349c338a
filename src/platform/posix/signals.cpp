// Signals: the handlers and what they record, and the terminal restored from a
// handler when a signal ends the program without asking it. Handlers only
// record and wake the input pump through a pipe; the waits act on what they
// recorded. A crash restores the terminal with prepared bytes and then takes its
// normal course.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/posix/speaker.h"
#include "platform/posix/terminal.h"

namespace platform::posix::signals {

volatile sig_atomic_t quit = 0;
volatile sig_atomic_t winch = 0;
volatile sig_atomic_t tstp = 0;
volatile sig_atomic_t cont = 0;

namespace {

int wake_pipe[2] = {-1, -1};

// For the handlers: the modes found at start and the bytes that undo ours.
termios saved_tty;
volatile sig_atomic_t have_saved_tty = 0;
char reset_string[256];
volatile sig_atomic_t reset_length = 0;

constexpr int recorded_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGWINCH, SIGTSTP, SIGCONT};
constexpr int fatal_signals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

std::array<struct sigaction, NSIG> old_actions{};
bool installed = false;

void on_signal(int sig) {
    int saved_errno = errno;
    switch (sig) {
    case SIGWINCH: winch = 1; break;
    case SIGTSTP: tstp = 1; break;
    case SIGCONT: cont = 1; break;
    default:
        if (!quit) quit = sig;
        break;
    }
    if (wake_pipe[1] >= 0) {
        char c = 1;
        [[maybe_unused]] ssize_t n = write(wake_pipe[1], &c, 1);
    }
    errno = saved_errno;
}

// Async-signal-safe calls only.
void restore_from_handler() {
    Speaker::silence_from_handler();
    if (have_saved_tty) tcsetattr(STDIN_FILENO, TCSANOW, &saved_tty);
    if (reset_length) [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, reset_string, static_cast<std::size_t>(reset_length));
}

void on_fatal(int sig) {
    restore_from_handler();
    raise(sig);  // the handler was reset on entry: this is the default action now
}

}  // namespace

int wake_fd() { return wake_pipe[0]; }

void drain_wake() {
    if (wake_pipe[0] < 0) return;
    char buf[64];
    while (::read(wake_pipe[0], buf, sizeof buf) > 0) {
    }
}

bool install(const termios* tty, const std::string& reset) {
    if (installed) return true;
    if (tty) {
        saved_tty = *tty;
        have_saved_tty = 1;
    }
    std::size_t n = reset.size() < sizeof reset_string ? reset.size() : 0;
    std::memcpy(reset_string, reset.data(), n);
    reset_length = static_cast<sig_atomic_t>(n);

    for (int s : recorded_signals) sigaction(s, nullptr, &old_actions[s]);
    for (int s : fatal_signals) sigaction(s, nullptr, &old_actions[s]);
    if (pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = wake_pipe[1] = -1;
    quit = 0;
    winch = 0;
    tstp = 0;
    cont = 0;

    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : recorded_signals) sigaction(s, &sa, nullptr);
    struct sigaction fa {};
    fa.sa_handler = on_fatal;
    sigemptyset(&fa.sa_mask);
    fa.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (int s : fatal_signals) sigaction(s, &fa, nullptr);
    installed = true;
    return true;
}

void uninstall() {
    if (!installed) return;
    installed = false;
    for (int s : recorded_signals) sigaction(s, &old_actions[s], nullptr);
    for (int s : fatal_signals) sigaction(s, &old_actions[s], nullptr);
    reset_length = 0;
    have_saved_tty = 0;
    for (int& fd : wake_pipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void child_defaults(sigset_t* set) {
    sigemptyset(set);
    for (int s : recorded_signals) sigaddset(set, s);
    sigaddset(set, SIGPIPE);
}

}  // namespace platform::posix::signals
