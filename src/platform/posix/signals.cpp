// Signals: the dispositions, the handlers and what they record, the stop as a
// job, and the terminal restored from a handler when a fault ends the program.
// Handlers only record and wake the input pump through a pipe; the waits act on
// what they recorded. Every signal whose default action would end the program
// is caught: requests to end become an orderly quit, faults restore the terminal
// with prepared bytes and then take their normal course. A broken pipe and a file
// over its size limit are ignored, so the write fails with an error instead.
#include <fcntl.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/posix/speaker.h"
#include "platform/posix/terminal.h"

namespace platform::posix::signals {

volatile sig_atomic_t quit = 0;
volatile sig_atomic_t winch = 0;
volatile sig_atomic_t cont = 0;
volatile sig_atomic_t child = 0;

namespace {

int wake_pipe[2] = {-1, -1};
int stop_signal_fd = -1;  // readable while a stop is pending
sigset_t mask_found;      // the signal mask at the start

// For the handlers: the modes found at start, the bytes that undo ours and where
// they go.
termios saved_tty;
volatile sig_atomic_t have_saved_tty = 0;
char reset_string[256];
volatile sig_atomic_t reset_length = 0;
volatile sig_atomic_t reset_fd = STDOUT_FILENO;

// Asked to end: the program closes the consultation and gives the terminal back.
constexpr int quit_signals[] = {
    SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGPOLL, SIGPWR,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
// Recorded for the waits to act on. SIGTSTP is not among them: it stays blocked
// with its default action, so that the kernel keeps it in order with SIGCONT.
constexpr int job_signals[] = {SIGWINCH, SIGCONT, SIGCHLD};
// The program itself went wrong: nothing more of it can be trusted.
constexpr int fault_signals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};
// Writes fail with an error instead.
constexpr int ignored_signals[] = {SIGPIPE, SIGXFSZ};

std::array<struct sigaction, NSIG> old_actions{};
std::vector<int> changed;  // the signals whose disposition is ours
bool installed = false;

// Every termination request, the real-time signals included.
std::vector<int> all_quit_signals() {
    std::vector<int> v(std::begin(quit_signals), std::end(quit_signals));
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) v.push_back(s);
    return v;
}

void on_signal(int sig) {
    int saved_errno = errno;
    switch (sig) {
    case SIGWINCH: winch = 1; break;
    case SIGCONT: cont = 1; break;
    case SIGCHLD: child = 1; break;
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
    if (reset_length)
        [[maybe_unused]] ssize_t n = write(reset_fd, reset_string, static_cast<std::size_t>(reset_length));
}

void on_fault(int sig) {
    restore_from_handler();
    raise(sig);  // the handler was reset on entry: this is the default action now
}

void set(int sig, void (*handler)(int), int flags) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    // Recording handlers do not interrupt each other.
    if (handler == on_signal) {
        for (int s : job_signals) sigaddset(&sa.sa_mask, s);
        for (int s : quit_signals) sigaddset(&sa.sa_mask, s);
    }
    sa.sa_flags = flags;
    sigaction(sig, nullptr, &old_actions[sig]);
    sigaction(sig, &sa, nullptr);
    changed.push_back(sig);
}

}  // namespace

int wake_fd() { return wake_pipe[0]; }

void drain_wake() {
    if (wake_pipe[0] < 0) return;
    char buf[64];
    while (::read(wake_pipe[0], buf, sizeof buf) > 0) {
    }
}

int stop_fd() { return stop_signal_fd; }

bool stop_pending() {
    sigset_t waiting;
    return sigpending(&waiting) == 0 && sigismember(&waiting, SIGTSTP);
}

bool pending() { return quit || winch || cont || stop_pending(); }

bool install(const termios* tty, const std::string& reset, int out_fd) {
    if (installed) return true;
    if (tty) {
        saved_tty = *tty;
        have_saved_tty = 1;
    }
    std::size_t n = reset.size() < sizeof reset_string ? reset.size() : 0;
    std::memcpy(reset_string, reset.data(), n);
    reset_length = static_cast<sig_atomic_t>(n);
    reset_fd = out_fd;

    if (pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = wake_pipe[1] = -1;
    quit = 0;
    winch = 0;
    cont = 0;
    child = 0;

    changed.clear();
    for (int s : all_quit_signals()) {
        // Whoever started us asked for this one to be ignored (nohup, a
        // background job): so it stays.
        struct sigaction now {};
        sigaction(s, nullptr, &now);
        if (now.sa_handler == SIG_IGN) continue;
        set(s, on_signal, SA_RESTART);
    }
    for (int s : job_signals) set(s, on_signal, SA_RESTART | (s == SIGCHLD ? SA_NOCLDSTOP : 0));
    for (int s : fault_signals) set(s, on_fault, SA_RESETHAND | SA_NODEFER);
    for (int s : ignored_signals) set(s, SIG_IGN, 0);
    set(SIGTSTP, SIG_DFL, 0);
    sigset_t tstp_only;
    sigemptyset(&tstp_only);
    sigaddset(&tstp_only, SIGTSTP);
    sigprocmask(SIG_BLOCK, &tstp_only, &mask_found);
    stop_signal_fd = signalfd(-1, &tstp_only, SFD_NONBLOCK | SFD_CLOEXEC);
    installed = true;
    return true;
}

void uninstall() {
    if (!installed) return;
    installed = false;
    if (stop_signal_fd >= 0) ::close(stop_signal_fd);
    stop_signal_fd = -1;
    // A stop still pending takes effect now, with the terminal given back.
    sigprocmask(SIG_SETMASK, &mask_found, nullptr);
    for (int s : changed) sigaction(s, &old_actions[s], nullptr);
    changed.clear();
    reset_length = 0;
    have_saved_tty = 0;
    for (int& fd : wake_pipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void child_defaults(sigset_t* set) {
    sigemptyset(set);
    for (int s : changed) sigaddset(set, s);
    for (int s : ignored_signals) sigaddset(set, s);
}

// The stop goes through SIGTSTP with its default action, never SIGSTOP: the
// kernel drops SIGTSTP for a process group that no shell can continue (the
// program started straight by a terminal, tmux or ssh), so it then returns at
// once. SIGTSTP stays blocked while the program runs; the pending signal is
// let through here, after the terminal was given back. A continue that came
// meanwhile has already removed it, so the last of the two always wins.
void stop_self(bool raise_it) {
    sigset_t tstp_only;
    sigemptyset(&tstp_only);
    sigaddset(&tstp_only, SIGTSTP);
    if (raise_it) raise(SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp_only, nullptr);  // stopped here until continued
    sigprocmask(SIG_BLOCK, &tstp_only, nullptr);
}

}  // namespace platform::posix::signals
