// The terminal session: taking the terminal over and giving it back (modes,
// alternate screen, cursor, colours), on every way out; the window size; and
// stopping and continuing as a job. Which bytes go out is the renderer's
// business; when they go, and in which modes, is decided here.
#include <curses.h>
#include <term.h>
#undef cursor_visible
#undef tone

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/posix/terminal.h"

namespace platform {

std::unique_ptr<System> open_system(const std::string& print_command) {
    return posix::Terminal::open(print_command);
}

// Options here start with a dash only; "/?" is a file name like any other.
Conventions conventions() { return {}; }

}  // namespace platform

namespace platform::posix {

namespace {

Terminal* active = nullptr;
TERMINAL* term = nullptr;

// How long the bytes that give the terminal back may wait for a terminal that
// has stopped reading, once the program is to end.
constexpr int last_words_ms = 300;

void close_at_exit() {
    if (active) active->close();
}

// The terminal opened again for our output: a file description of our own, so
// that not blocking on it does not reach the shell's. Standard output when that
// cannot be done.
int open_output() {
    if (const char* name = ttyname(STDOUT_FILENO)) {
        int fd = ::open(name, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        struct stat ours {}, theirs {};
        if (fd >= 0 && fstat(fd, &ours) == 0 && fstat(STDOUT_FILENO, &theirs) == 0 && S_ISCHR(ours.st_mode) &&
            ours.st_rdev == theirs.st_rdev)
            return fd;
        if (fd >= 0) ::close(fd);
    }
    return STDOUT_FILENO;
}

// The terminal takes no more output for now. Waiting as long as it takes would
// hold off a request to end: that ends the wait, and after it only a short grace
// is given.
bool wait_writable(int fd) {
    for (;;) {
        bool ending = signals::quit != 0;
        pollfd fds[2] = {{fd, POLLOUT, 0}, {signals::wake_fd(), POLLIN, 0}};
        nfds_t n = ending || fds[1].fd < 0 ? 1 : 2;
        int r = poll(fds, n, ending ? last_words_ms : -1);
        if (r < 0 && errno != EINTR) return false;
        if (r > 0 && fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) return false;
        if (r > 0 && fds[0].revents & POLLOUT) return true;
        if (ending && r == 0) return false;
        if (n == 2 && r > 0 && fds[1].revents) {
            signals::drain_wake();  // what was recorded stays recorded for the waits
            if (signals::quit) return false;
        }
    }
}

}  // namespace

std::unique_ptr<Terminal> Terminal::open(std::string print_command) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs(not_a_console().c_str(), stderr);
        return nullptr;
    }
    if (active) {
        std::fputs(console_in_use().c_str(), stderr);
        return nullptr;
    }
    std::unique_ptr<Terminal> t(new Terminal());
    t->print_command = std::move(print_command);
    if (!t->start()) return nullptr;
    static bool registered = false;
    if (!registered) {
        std::atexit(close_at_exit);
        registered = true;
    }
    active = t.get();
    return t;
}

Terminal::~Terminal() { close(); }

bool Terminal::start() {
    if (latin1_locale()) decoder = KeyDecoder(KeyDecoder::Charset::latin1);

    int err = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &err) != OK || tigetflag("hc") > 0 || tigetflag("gn") > 0) {
        if (cur_term) del_curterm(cur_term);
        const char* name = std::getenv("TERM");
        std::fprintf(stderr, "numerology: cannot use this terminal (TERM=%s)\n", name ? name : "");
        return false;
    }
    term = cur_term;
    if (!renderer.plan()) {
        const char* name = std::getenv("TERM");
        del_curterm(term);
        term = nullptr;
        std::fprintf(stderr, "numerology: this terminal cannot place the cursor (TERM=%s)\n", name ? name : "");
        return false;
    }

    if (tcgetattr(STDIN_FILENO, &saved_tty) == 0) have_tty = true;
    // Keys come one by one as typed, unechoed and untranslated; Ctrl-C, Ctrl-Z and
    // flow control are keys too.
    prog_tty = saved_tty;
    prog_tty.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    prog_tty.c_iflag &= ~static_cast<tcflag_t>(IXON | BRKINT | PARMRK | ICRNL);
    prog_tty.c_cc[VMIN] = 1;
    prog_tty.c_cc[VTIME] = 0;
    is_open = true;

    speaker.open();
    out_fd = open_output();
    renderer.set_output(out_fd, wait_writable);
    signals::install(have_tty ? &saved_tty : nullptr, renderer.reset_bytes(), out_fd);

    enter();
    update_size();
    return true;
}

void Terminal::close() {
    if (!is_open) return;
    is_open = false;
    speaker.close();
    if (!away) leave();
    signals::uninstall();
    if (out_fd != STDOUT_FILENO) ::close(out_fd);
    out_fd = STDOUT_FILENO;
    if (term) del_curterm(term);
    term = nullptr;
    if (active == this) active = nullptr;
}

// Our modes and screen. The modes change at once: they concern input only, and
// waiting for output to drain could wait for good.
void Terminal::enter() {
    if (have_tty) tcsetattr(STDIN_FILENO, TCSANOW, &prog_tty);
    renderer.enter();
    away = false;
}

// The terminal as the shell had it: the main screen and the shell's modes.
void Terminal::leave() {
    renderer.leave();
    if (have_tty) tcsetattr(STDIN_FILENO, TCSANOW, &saved_tty);
    away = true;
}

void Terminal::update_size() {
    struct winsize ws {};
    int r = 0, c = 0;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        r = ws.ws_row;
        c = ws.ws_col;
    } else {
        r = tigetnum("lines");
        c = tigetnum("cols");
        if (const char* e = std::getenv("LINES")) r = std::atoi(e);
        if (const char* e = std::getenv("COLUMNS")) c = std::atoi(e);
        if (r <= 0) r = 24;
        if (c <= 0) c = 80;
    }
    renderer.resize(r, c);
}

void Terminal::handle_signals(bool may_quit) {
    signals::drain_wake();
    if (signals::stop_pending()) suspend(false);
    if (signals::cont) {
        signals::cont = 0;
        resumed();
    }
    if (signals::winch) {
        signals::winch = 0;
        update_size();
    }
    if (may_quit && signals::quit) throw Quit{signals::quit};
}

// Ctrl-Z: the terminal goes back to the shell until the job is continued, and
// comes back at once where no shell can continue it.
void Terminal::suspend(bool by_key) {
    int keep = speaker.hz();
    speaker.set(0);
    leave();
    signals::stop_self(by_key);
    signals::cont = 0;
    resumed();
    speaker.set(keep);
}

// Back from a stop: the shell may have changed modes and screen.
void Terminal::resumed() {
    if (away) enter();
    else if (have_tty) tcsetattr(STDIN_FILENO, TCSANOW, &prog_tty);
    renderer.forget();
    keyboard.break_chain();
    update_size();
}

}  // namespace platform::posix
