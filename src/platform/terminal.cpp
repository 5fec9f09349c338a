// The terminal backend. ncurses does the output: the text screen is compared with
// the copy shown last and only changed cells are handed over, and ncurses sends
// the least it can for them. Input bypasses ncurses: standard input is polled
// together with a pipe that the signal handlers write to, so every wait blocks
// without a polling loop and a signal wakes it. Signal handlers only record; the
// waits act on what they recorded. A crash restores the terminal from the handler
// with a prepared string and then takes its normal course.
#include "platform/terminal.h"

#include <curses.h>

#include <fcntl.h>
#include <glob.h>
#include <langinfo.h>
#include <linux/input.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "platform/keydecode.h"
#include "platform/keys.h"

extern char** environ;

namespace platform {

namespace {

constexpr int need_cols = 80;
constexpr int need_rows = 25;
constexpr int esc_timeout_ms = 50;     // a lone Escape: nothing followed for this long
constexpr long chain_slack_ms = 100;   // later than this after the last deadline: start afresh
constexpr int ctrl_c = 3;
constexpr int ctrl_z = 26;

// ---- what the signal handlers share with the program -------------------------

volatile sig_atomic_t quit_signal = 0;
volatile sig_atomic_t winch_seen = 0;
volatile sig_atomic_t tstp_seen = 0;
volatile sig_atomic_t cont_seen = 0;
int wake_pipe[2] = {-1, -1};

// For the crash handler: the modes found at start, the string that undoes ours,
// and the speaker to silence.
struct termios saved_tty;
bool have_saved_tty = false;
char reset_string[256];
std::size_t reset_length = 0;
int speaker_fd = -1;

constexpr int recorded_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGWINCH, SIGTSTP, SIGCONT};
constexpr int fatal_signals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

void on_signal(int sig) {
    int saved_errno = errno;
    switch (sig) {
    case SIGWINCH: winch_seen = 1; break;
    case SIGTSTP: tstp_seen = 1; break;
    case SIGCONT: cont_seen = 1; break;
    default:
        if (!quit_signal) quit_signal = sig;
        break;
    }
    if (wake_pipe[1] >= 0) {
        char c = 1;
        [[maybe_unused]] ssize_t n = write(wake_pipe[1], &c, 1);
    }
    errno = saved_errno;
}

void speaker_write(int fd, int hz) {
    struct input_event ev {};
    ev.type = EV_SND;
    ev.code = SND_TONE;
    ev.value = hz;
    [[maybe_unused]] ssize_t n = write(fd, &ev, sizeof ev);
}

// Async-signal-safe calls only.
void restore_from_handler() {
    if (speaker_fd >= 0) speaker_write(speaker_fd, 0);
    if (have_saved_tty) tcsetattr(STDIN_FILENO, TCSANOW, &saved_tty);
    if (reset_length) [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, reset_string, reset_length);
}

void on_fatal(int sig) {
    restore_from_handler();
    raise(sig);  // the handler was reset on entry: this is the default action now
}

// ---- small helpers -----------------------------------------------------------

timespec mono_now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t;
}

timespec add_ms(timespec t, long ms) {
    t.tv_sec += ms / 1000;
    t.tv_nsec += (ms % 1000) * 1000000L;
    if (t.tv_nsec >= 1000000000L) {
        t.tv_nsec -= 1000000000L;
        ++t.tv_sec;
    } else if (t.tv_nsec < 0) {
        t.tv_nsec += 1000000000L;
        --t.tv_sec;
    }
    return t;
}

// a - b in nanoseconds.
long long diff_ns(timespec a, timespec b) {
    return (static_cast<long long>(a.tv_sec) - b.tv_sec) * 1000000000LL + (a.tv_nsec - b.tv_nsec);
}

// A terminfo string without its padding marks, for writing out directly.
void append_cap(const char* name, const char* fallback) {
    const char* s = tigetstr(const_cast<char*>(name));
    if (s == nullptr || s == reinterpret_cast<const char*>(-1)) s = fallback;
    if (s == nullptr) return;
    for (; *s; ++s) {
        if (s[0] == '$' && s[1] == '<') {
            const char* close = std::strchr(s, '>');
            if (close) {
                s = close;
                continue;
            }
        }
        if (reset_length + 1 < sizeof reset_string) reset_string[reset_length++] = *s;
    }
}

// The first input device that plays tones: the PC speaker.
int find_speaker() {
    std::vector<std::string> paths;
    for (const char* pattern : {"/dev/input/by-path/*-event-spkr", "/dev/input/event*"}) {
        glob_t g{};
        if (glob(pattern, 0, nullptr, &g) == 0)
            for (std::size_t i = 0; i < g.gl_pathc; ++i) paths.emplace_back(g.gl_pathv[i]);
        globfree(&g);
    }
    for (const std::string& p : paths) {
        int fd = ::open(p.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        unsigned long types[(EV_MAX + 1 + CHAR_BIT * sizeof(long) - 1) / (CHAR_BIT * sizeof(long))] = {};
        unsigned long sounds[(SND_MAX + 1 + CHAR_BIT * sizeof(long) - 1) / (CHAR_BIT * sizeof(long))] = {};
        auto has = [](const unsigned long* bits, int n) {
            return (bits[n / (CHAR_BIT * sizeof(long))] >> (n % (CHAR_BIT * sizeof(long)))) & 1UL;
        };
        if (ioctl(fd, EVIOCGBIT(0, sizeof types), types) >= 0 && has(types, EV_SND) &&
            ioctl(fd, EVIOCGBIT(EV_SND, sizeof sounds), sounds) >= 0 && has(sounds, SND_TONE))
            return fd;
        ::close(fd);
    }
    return -1;
}

// PC colour numbers run blue, green, red from bit 0; ANSI ones red, green, blue.
constexpr std::array<short, 8> ansi_of_pc = {
    COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN, COLOR_RED, COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE,
};

// The line-drawing set of the terminal, for character sets without the PC glyphs.
chtype acs_for(std::uint8_t b) {
    using namespace cp437;
    switch (box_arms(b)) {
    case arm_up | arm_down: return ACS_VLINE;
    case arm_left | arm_right: return ACS_HLINE;
    case arm_down | arm_right: return ACS_ULCORNER;
    case arm_down | arm_left: return ACS_URCORNER;
    case arm_up | arm_right: return ACS_LLCORNER;
    case arm_up | arm_left: return ACS_LRCORNER;
    case arm_up | arm_down | arm_right: return ACS_LTEE;
    case arm_up | arm_down | arm_left: return ACS_RTEE;
    case arm_up | arm_left | arm_right: return ACS_BTEE;
    case arm_down | arm_left | arm_right: return ACS_TTEE;
    case arm_up | arm_down | arm_left | arm_right: return ACS_PLUS;
    default: break;
    }
    switch (b) {
    case 0xB0: case 0xB1: case 0xB2: return ACS_CKBOARD;
    case 0xDB: return ACS_BLOCK;
    case 0x04: return ACS_DIAMOND;
    case 0x07: case 0xF9: return ACS_BULLET;
    case 0x18: return ACS_UARROW;
    case 0x19: return ACS_DARROW;
    case 0x1A: return ACS_RARROW;
    case 0x1B: return ACS_LARROW;
    case 0x9C: return ACS_STERLING;
    case 0xE3: return ACS_PI;
    case 0xF1: return ACS_PLMINUS;
    case 0xF2: return ACS_GEQUAL;
    case 0xF3: return ACS_LEQUAL;
    case 0xF8: return ACS_DEGREE;
    default: return 0;
    }
}

// What the screen held when it was last shown.
struct Snapshot {
    std::array<Cell, TextScreen::rows * TextScreen::max_cols> cells{};
    int width = 80;
    int col = 1;
    int row = 1;
    bool cursor = true;

    const Cell& at(int c, int r) const { return cells[(r - 1) * TextScreen::max_cols + (c - 1)]; }

    void take(const TextScreen& s) {
        for (int r = 1; r <= TextScreen::rows; ++r)
            for (int c = 1; c <= TextScreen::max_cols; ++c) cells[(r - 1) * TextScreen::max_cols + (c - 1)] = s.cell(c, r);
        width = s.width();
        col = s.col();
        row = s.row();
        cursor = s.cursor_visible();
    }
};

}  // namespace

struct Terminal::Impl {
    // How one byte is drawn: a wide character, or a narrow one (line set or ASCII).
    struct Glyph {
        bool wide = false;
        wchar_t wc = L' ';
        chtype ch = ' ';
    };
    // How one attribute byte is drawn.
    struct Look {
        attr_t attrs = A_NORMAL;
        short pair = 0;
        bool hidden = false;  // no colours to hide the glyph with: draw a blank
    };

    std::string print_command;
    SCREEN* scr = nullptr;
    bool is_open = false;
    bool last_column_apart = false;  // see render()

    KeyDecoder decoder{KeyDecoder::Charset::utf8};
    std::deque<int> keys;
    bool input_ended = false;
    timespec last_input{};

    std::array<Glyph, 256> glyphs{};
    std::array<Look, 256> looks{};

    Snapshot latest;     // the screen as last presented
    Snapshot shown;      // what the terminal shows of it
    bool have_latest = false;
    bool repaint = true;  // the terminal holds nothing we can build on
    int cursor_state = -1;

    int rows = 0;
    int cols = 0;
    bool too_small = false;

    timespec deadline{};
    bool chained = false;  // the next pause may follow on from the last deadline

    int hz = 0;

    std::array<struct sigaction, NSIG> old_actions{};

    ~Impl() { close(); }

    bool start();
    void close();

    void plan_glyphs();
    void plan_looks();
    void put_cell(int y, int x, const Cell& c);
    void render();
    void show_too_small();
    void update_size();

    void handle_signals(bool may_quit);
    void suspend();
    void resumed();

    bool pump(const timespec* until);
    void read_input();
    void collect();
    void settle_escape();
    bool wait_for_size();

    void set_tone(int h);
};

// ---- start and end -----------------------------------------------------------

bool Terminal::Impl::start() {
    std::setlocale(LC_CTYPE, "");  // only the character set: numbers keep the C format
    const char* codeset = nl_langinfo(CODESET);
    last_column_apart = std::strcmp(codeset, "UTF-8") != 0;
    if (std::strncmp(codeset, "ISO-8859-1", 10) == 0 || std::strcmp(codeset, "ISO-8859-15") == 0)
        decoder = KeyDecoder(KeyDecoder::Charset::latin1);

    if (tcgetattr(STDIN_FILENO, &saved_tty) == 0) have_saved_tty = true;
    // The handlers found before ncurses set up its own come back at close.
    for (int s : recorded_signals) sigaction(s, nullptr, &old_actions[s]);
    for (int s : fatal_signals) sigaction(s, nullptr, &old_actions[s]);

    use_tioctl(TRUE);  // the real window size wins over LINES and COLUMNS
    scr = newterm(nullptr, stdout, stdin);
    if (!scr) {
        const char* term = std::getenv("TERM");
        std::fprintf(stderr, "numerology: cannot use this terminal (TERM=%s)\n", term ? term : "");
        return false;
    }
    set_term(scr);
    is_open = true;
    const char* cup = tigetstr("cup");
    if (cup == nullptr || cup == reinterpret_cast<const char*>(-1)) {
        const char* term = std::getenv("TERM");
        close();
        std::fprintf(stderr, "numerology: this terminal cannot place the cursor (TERM=%s)\n", term ? term : "");
        return false;
    }

    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);
    typeahead(-1);  // keys waiting must not cut an update short
    scrollok(stdscr, FALSE);

    reset_length = 0;
    append_cap("cnorm", "\033[?25h");
    append_cap("sgr0", "\033[0m");
    append_cap("op", nullptr);
    append_cap("rmcup", nullptr);

    plan_glyphs();
    plan_looks();

    speaker_fd = find_speaker();

    if (pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = wake_pipe[1] = -1;
    quit_signal = 0;
    winch_seen = 0;
    tstp_seen = 0;
    cont_seen = 0;

    // Ours replace whatever ncurses set up.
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

    update_size();
    return true;
}

void Terminal::Impl::close() {
    if (!is_open) return;
    is_open = false;
    set_tone(0);
    if (speaker_fd >= 0) {
        ::close(speaker_fd);
        speaker_fd = -1;
    }
    curs_set(1);
    endwin();
    delscreen(scr);
    scr = nullptr;
    if (have_saved_tty) tcsetattr(STDIN_FILENO, TCSANOW, &saved_tty);
    for (int s : recorded_signals) sigaction(s, &old_actions[s], nullptr);
    for (int s : fatal_signals) sigaction(s, &old_actions[s], nullptr);
    reset_length = 0;
    have_saved_tty = false;
    for (int& fd : wake_pipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

// ---- drawing -----------------------------------------------------------------

// Each byte the way this terminal can show it: the PC glyph if the character set
// has it in one column, else the terminal's line set, else an ASCII look-alike.
void Terminal::Impl::plan_glyphs() {
    for (int b = 0; b < 256; ++b) {
        Glyph& g = glyphs[b];
        auto byte = static_cast<std::uint8_t>(b);
        char32_t cp = cp437::to_unicode(byte);
        if (cp < 0x80) {
            g.ch = static_cast<chtype>(cp);
            continue;
        }
        char mb[MB_LEN_MAX];
        std::mbstate_t st{};
        auto wc = static_cast<wchar_t>(cp);
        if (std::wcrtomb(mb, wc, &st) != static_cast<std::size_t>(-1) && wcwidth(wc) == 1) {
            g.wide = true;
            g.wc = wc;
        } else if (chtype a = acs_for(byte)) {
            g.ch = a;
        } else {
            g.ch = static_cast<chtype>(cp437::to_ascii(byte));
        }
    }
}

// Each attribute byte as colours and video attributes: 16 colours as they are,
// 8 colours with bold for the bright ones, and without colours bold and reverse.
void Terminal::Impl::plan_looks() {
    attr_t video = termattrs();
    attr_t blink = (video & A_BLINK) ? A_BLINK : (video & A_UNDERLINE) ? A_UNDERLINE : A_BOLD;
    int palette = 0;
    if (has_colors() && start_color() == OK) {
        // Every PC look has its own pair, so pair 0 can stay the terminal's own
        // colours: ncurses returns to it after each update, and that costs least.
        use_default_colors();
        if (COLORS >= 16 && COLOR_PAIRS > 16 * 8) palette = 16;
        else if (COLORS >= 8 && COLOR_PAIRS > 7 * 8) palette = 8;
    }
    std::map<std::pair<short, short>, short> pairs;
    auto pair_for = [&](short fg, short bg) {
        auto [it, added] = pairs.try_emplace({fg, bg}, static_cast<short>(pairs.size() + 1));
        if (added) init_pair(it->second, fg, bg);
        return it->second;
    };
    for (int a = 0; a < 256; ++a) {
        Look& l = looks[a];
        int fg = a & 0x0F;
        int bg = (a >> 4) & 0x07;
        l.attrs = (a & 0x80) ? blink : A_NORMAL;
        if (palette == 16) {
            short f = static_cast<short>(ansi_of_pc[fg & 7] + (fg & 8));
            l.pair = pair_for(f, ansi_of_pc[bg]);
        } else if (palette == 8) {
            if (fg & 8) l.attrs |= A_BOLD;
            if ((fg & 7) == bg && !((fg & 8) && bg == 0)) {
                // Too few pairs for every colour on itself: a blank on the background
                // (bold black on black stays, it is the dark grey).
                l.hidden = !(fg & 8);
                l.pair = pair_for(ansi_of_pc[bg == 7 ? 0 : 7], ansi_of_pc[bg]);
            } else {
                l.pair = pair_for(ansi_of_pc[fg & 7], ansi_of_pc[bg]);
            }
        } else {
            if (fg > 8) l.attrs |= A_BOLD;
            if (bg != 0) l.attrs |= A_REVERSE;
            l.hidden = fg == bg;
        }
    }
}

void Terminal::Impl::put_cell(int y, int x, const Cell& c) {
    const Look& l = looks[c.attr];
    const Glyph& g = glyphs[l.hidden ? ' ' : c.ch];
    if (g.wide) {
        wchar_t w[2] = {g.wc, L'\0'};
        cchar_t cc;
        setcchar(&cc, w, l.attrs, l.pair, nullptr);
        mvwadd_wch(stdscr, y, x, &cc);
    } else {
        mvwaddch(stdscr, y, x, g.ch | l.attrs | COLOR_PAIR(l.pair));
    }
}

// Hands ncurses the cells that changed since the last showing and sends the update.
void Terminal::Impl::render() {
    if (too_small) {
        show_too_small();
        return;
    }
    bool all = repaint || latest.width != shown.width;
    if (repaint) {
        werase(stdscr);
        clearok(curscr, TRUE);
    }
    int scale = latest.width == 40 ? 2 : 1;  // 40 columns: every cell two columns wide
    bool changed = all;
    // Outside UTF-8, ncurses sends a run of one character as the character and a
    // repeat count, and some emulators (libvterm, and the terminals built on it)
    // take a run that ends just short of the last column as one that filled it:
    // the glyph sent next for the last column lands on the following line. So the
    // last column goes in a second update, after an explicit cursor move.
    bool apart = last_column_apart && scale == 1;
    int last_col = apart ? latest.width - 1 : latest.width;
    int first_late_row = 0;
    for (int r = 1; r <= TextScreen::rows; ++r)
        for (int c = 1; c <= latest.width; ++c) {
            const Cell& cell = latest.at(c, r);
            if (!all && cell == shown.at(c, r)) continue;
            changed = true;
            if (c > last_col) {
                if (!first_late_row) first_late_row = r;
                continue;
            }
            put_cell(r - 1, (c - 1) * scale, cell);
            if (scale == 2) put_cell(r - 1, (c - 1) * 2 + 1, Cell{' ', cell.attr});
        }
    if (first_late_row) {
        wnoutrefresh(stdscr);
        doupdate();
        mvcur(-1, -1, first_late_row - 1, latest.width - 1);  // from "anywhere": an absolute move
        for (int r = first_late_row; r <= TextScreen::rows; ++r)
            if (all || !(latest.at(latest.width, r) == shown.at(latest.width, r)))
                put_cell(r - 1, latest.width - 1, latest.at(latest.width, r));
    }
    int want = latest.cursor ? 1 : 0;
    if (want != cursor_state) {
        curs_set(want);
        cursor_state = want;
        changed = true;
    }
    if (latest.cursor) {
        leaveok(stdscr, FALSE);
        wmove(stdscr, latest.row - 1, (latest.col - 1) * scale);
        changed = changed || latest.col != shown.col || latest.row != shown.row || latest.width != shown.width;
    } else {
        leaveok(stdscr, TRUE);
    }
    shown = latest;
    repaint = false;
    if (!changed) return;
    wnoutrefresh(stdscr);
    doupdate();
}

void Terminal::Impl::show_too_small() {
    werase(stdscr);
    char first[80];
    const char* second = "Please make it at least 80 x 25.";
    std::snprintf(first, sizeof first, "This window is %d x %d.", cols, rows);
    int top = rows / 2 - 1 < 0 ? 0 : rows / 2 - 1;
    for (auto [line, text] : {std::pair{top, static_cast<const char*>(first)}, std::pair{top + 1, second}}) {
        if (line >= rows) break;
        int len = static_cast<int>(std::strlen(text));
        int x = len < cols ? (cols - len) / 2 : 0;
        mvwaddnstr(stdscr, line, x, text, cols - x);
    }
    leaveok(stdscr, TRUE);
    curs_set(0);
    cursor_state = 0;
    repaint = true;  // the message covers the screen
    wnoutrefresh(stdscr);
    doupdate();
}

void Terminal::Impl::update_size() {
    struct winsize ws {};
    int r = LINES, c = COLS;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        r = ws.ws_row;
        c = ws.ws_col;
    }
    if (r != LINES || c != COLS) resizeterm(r, c);
    rows = r;
    cols = c;
    too_small = rows < need_rows || cols < need_cols;
    repaint = true;
    if (too_small) show_too_small();
    else if (have_latest) render();
}

// ---- signals, suspend --------------------------------------------------------

void Terminal::Impl::handle_signals(bool may_quit) {
    if (wake_pipe[0] >= 0) {
        char buf[64];
        while (::read(wake_pipe[0], buf, sizeof buf) > 0) {
        }
    }
    if (tstp_seen) {
        tstp_seen = 0;
        suspend();
    }
    if (cont_seen) {
        cont_seen = 0;
        resumed();
    }
    if (winch_seen) {
        winch_seen = 0;
        update_size();
    }
    if (may_quit && quit_signal) throw Quit{quit_signal};
}

// Ctrl-Z: the terminal goes back to the shell until the job is continued.
void Terminal::Impl::suspend() {
    int keep = hz;
    set_tone(0);
    endwin();
    raise(SIGSTOP);
    cont_seen = 0;
    resumed();
    set_tone(keep);
}

// Back from a stop: the shell may have changed modes and screen.
void Terminal::Impl::resumed() {
    reset_prog_mode();
    cursor_state = -1;
    chained = false;
    update_size();
}

// ---- input -------------------------------------------------------------------

// One wait for input, a signal or the time limit (none: as long as it takes).
// Returns whether input was read.
bool Terminal::Impl::pump(const timespec* until) {
    pollfd fds[2];
    nfds_t n = 0;
    if (wake_pipe[0] >= 0) fds[n++] = {wake_pipe[0], POLLIN, 0};
    int in_slot = -1;
    if (!input_ended) {
        in_slot = static_cast<int>(n);
        fds[n++] = {STDIN_FILENO, POLLIN, 0};
    }
    timespec rel{};
    timespec* timeout = nullptr;
    if (until) {
        long long ns = diff_ns(*until, mono_now());
        if (ns < 0) ns = 0;
        rel.tv_sec = static_cast<time_t>(ns / 1000000000LL);
        rel.tv_nsec = static_cast<long>(ns % 1000000000LL);
        timeout = &rel;
    }
    if (n == 0 && !timeout) {
        // Nothing left to wait for; a signal still ends this.
        ::pause();
        return false;
    }
    int r = ppoll(fds, n, timeout, nullptr);
    if (r <= 0) return false;
    if (in_slot >= 0 && fds[in_slot].revents) {
        read_input();
        return true;
    }
    return false;
}

void Terminal::Impl::read_input() {
    unsigned char buf[512];
    ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
    if (n > 0) {
        last_input = mono_now();
        decoder.feed(std::string_view(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n)));
        collect();
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        input_ended = true;  // the terminal is gone (end of file, EIO)
        decoder.end_of_burst();
        collect();
    }
}

// Takes the decoded keys; Ctrl-C ends the program, Ctrl-Z stops it.
void Terminal::Impl::collect() {
    while (decoder.ready()) {
        int k = decoder.take();
        if (k == ctrl_c) throw Quit{SIGINT};
        if (k == ctrl_z) {
            suspend();
            continue;
        }
        keys.push_back(k);
    }
}

// A sequence that has waited long enough for its next byte is complete as it is.
void Terminal::Impl::settle_escape() {
    if (decoder.incomplete() && diff_ns(mono_now(), last_input) >= esc_timeout_ms * 1000000LL) {
        decoder.end_of_burst();
        collect();
    }
}

// While the window is too small nothing of the screen can be seen: wait for it to
// grow. Keys typed blind are dropped. Returns whether it waited.
bool Terminal::Impl::wait_for_size() {
    bool waited = false;
    while (too_small && !input_ended) {
        waited = true;
        std::size_t before = keys.size();
        pump(nullptr);
        keys.resize(before);
        handle_signals(true);
    }
    if (waited) chained = false;
    return waited;
}

void Terminal::Impl::set_tone(int h) {
    if (h < 0) h = 0;
    if (h == hz) return;
    hz = h;
    if (speaker_fd >= 0) speaker_write(speaker_fd, h);
}

// ---- the interface -------------------------------------------------------------

namespace {

Terminal::Impl* active = nullptr;

void close_at_exit() {
    if (active) active->close();
}

}  // namespace

Terminal::Terminal(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Terminal::~Terminal() { close(); }

std::unique_ptr<Terminal> Terminal::open(std::string print_command) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "numerology: standard input and output must be a terminal\n");
        return nullptr;
    }
    if (active) {
        std::fprintf(stderr, "numerology: the terminal is already in use\n");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->print_command = std::move(print_command);
    if (!impl->start()) return nullptr;
    static bool registered = false;
    if (!registered) {
        std::atexit(close_at_exit);
        registered = true;
    }
    active = impl.get();
    return std::unique_ptr<Terminal>(new Terminal(std::move(impl)));
}

void Terminal::close() {
    if (!impl_) return;
    impl_->close();
    if (active == impl_.get()) active = nullptr;
}

void Terminal::present(const TextScreen& screen) {
    Impl& t = *impl_;
    if (!t.is_open) return;
    t.handle_signals(false);
    t.latest.take(screen);
    t.have_latest = true;
    if (!t.too_small) t.render();
}

int Terminal::read_key() {
    Impl& t = *impl_;
    if (!t.is_open) return key::eof;
    t.chained = false;
    for (;;) {
        t.handle_signals(true);
        t.wait_for_size();
        t.settle_escape();
        if (!t.keys.empty()) {
            int k = t.keys.front();
            t.keys.pop_front();
            return k;
        }
        if (t.input_ended) return key::eof;
        if (t.decoder.incomplete()) {
            timespec until = add_ms(t.last_input, esc_timeout_ms);
            t.pump(&until);
        } else {
            t.pump(nullptr);
        }
    }
}

bool Terminal::key_waiting() {
    Impl& t = *impl_;
    if (!t.is_open) return false;
    t.handle_signals(true);
    if (!t.input_ended) {
        timespec now = mono_now();
        t.pump(&now);
    }
    t.handle_signals(true);
    t.settle_escape();
    // A sequence under way is a key on its way.
    return !t.keys.empty() || t.decoder.incomplete();
}

// Deadlines follow on from each other, so the small lateness of every wake-up
// does not add up over a run of pauses; after other work or a wait for a key the
// chain starts again from now.
void Terminal::pause(int ms) {
    Impl& t = *impl_;
    if (!t.is_open) return;
    t.handle_signals(true);
    t.wait_for_size();
    timespec now = mono_now();
    if (!t.chained || diff_ns(now, t.deadline) > chain_slack_ms * 1000000LL) t.deadline = now;
    t.chained = true;
    if (ms <= 0) return;
    t.deadline = add_ms(t.deadline, ms);
    for (;;) {
        long long left = diff_ns(t.deadline, mono_now());
        if (left <= 0) break;
        if (left < 1000000LL) {
            // The last stretch, too short to be worth watching the keyboard.
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t.deadline, nullptr);
        } else {
            t.pump(&t.deadline);
        }
        t.handle_signals(true);
        if (t.wait_for_size()) {
            t.chained = false;
            return;
        }
    }
}

void Terminal::tone(int hz) {
    if (impl_->is_open) impl_->set_tone(hz);
}

std::time_t Terminal::now() { return std::time(nullptr); }

PrintResult Terminal::print(const std::string& path) {
    PrintResult result;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return result;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);

    // The command starts with plain signal handling, whatever ours are.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int s : recorded_signals) sigaddset(&defaults, s);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::string command = impl_->print_command;
    // A file name that starts with a dash must not read as an option.
    std::string file = (!path.empty() && path[0] == '-') ? "./" + path : path;
    char* argv[] = {command.data(), file.data(), nullptr};
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, command.c_str(), &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(out[1]);
    if (rc != 0) {
        ::close(out[0]);
        return result;
    }
    result.started = true;
    char buf[4096];
    for (;;) {
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n > 0) result.output.append(buf, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR) break;
    }
    ::close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) result.status = 128 + WTERMSIG(status);
    return result;
}

}  // namespace platform
