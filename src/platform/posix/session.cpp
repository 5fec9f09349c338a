// The terminal session: taking the terminal over and giving it back (modes,
// alternate screen, cursor, colours), on every way out; the window size; and
// stopping and continuing as a job. Which bytes go out is the renderer's
// business; when they go, and in which modes, is decided here.
#include <curses.h>
#include <term.h>
#undef cursor_visible
#undef tone

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/posix/terminal.h"

namespace platform {

std::unique_ptr<System> open_system(const std::string& print_command) {
    return posix::Terminal::open(print_command);
}

// Options here start with a dash only; "/?" is a file name like any other.
bool slash_options() { return false; }

}  // namespace platform

namespace platform::posix {

namespace {

Terminal* active = nullptr;
TERMINAL* term = nullptr;

void close_at_exit() {
    if (active) active->close();
}

}  // namespace

std::unique_ptr<Terminal> Terminal::open(std::string print_command) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "numerology: standard input and output must be a terminal\n");
        return nullptr;
    }
    if (active) {
        std::fprintf(stderr, "numerology: the terminal is already in use\n");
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
    std::setlocale(LC_CTYPE, "");  // only the character set: numbers keep the C format
    const char* codeset = nl_langinfo(CODESET);
    if (std::strncmp(codeset, "ISO-8859-1", 10) == 0 || std::strcmp(codeset, "ISO-8859-15") == 0)
        decoder = KeyDecoder(KeyDecoder::Charset::latin1);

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
    signals::install(have_tty ? &saved_tty : nullptr, renderer.reset_bytes());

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
    if (term) del_curterm(term);
    term = nullptr;
    if (active == this) active = nullptr;
}

// Our modes and screen.
void Terminal::enter() {
    if (have_tty) tcsetattr(STDIN_FILENO, TCSADRAIN, &prog_tty);
    renderer.enter();
    away = false;
}

// The terminal as the shell had it: the main screen and the shell's modes.
void Terminal::leave() {
    renderer.leave();
    if (have_tty) tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_tty);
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
    if (signals::tstp) {
        signals::tstp = 0;
        suspend();
    }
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

// Ctrl-Z: the terminal goes back to the shell until the job is continued.
void Terminal::suspend() {
    int keep = speaker.hz();
    speaker.set(0);
    leave();
    raise(SIGSTOP);
    signals::cont = 0;
    resumed();
    speaker.set(keep);
}

// Back from a stop: the shell may have changed modes and screen.
void Terminal::resumed() {
    if (away) enter();
    else if (have_tty) tcsetattr(STDIN_FILENO, TCSADRAIN, &prog_tty);
    renderer.forget();
    chained = false;
    update_size();
}

}  // namespace platform::posix
