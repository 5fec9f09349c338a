// The terminal backend. The terminal's own control strings come from terminfo; the
// drawing is ours: the text screen is compared with the copy shown last, and only
// changed cells are sent, with the pen (colours, video attributes, line set) and
// the cursor position of the terminal kept in mind from one update to the next,
// so that a one-cell change costs a cursor move and the glyph. Each update leaves
// in one write. Runs of one character are sent as they are, never as a repeat
// count: some emulators misplace the cell after a repeat that ends one short of
// the last column. Input bypasses curses: standard input is polled together with a
// pipe that the signal handlers write to, so every wait blocks without a polling
// loop and a signal wakes it. Signal handlers only record; the waits act on what
// they recorded. A crash restores the terminal from the handler with a prepared
// string and then takes its normal course.
#include "platform/terminal.h"

#include <curses.h>
#include <term.h>
// term.h names every capability as a macro; these two are names of ours.
#undef cursor_visible
#undef tone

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
#include <string>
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

timespec add_ns(timespec t, long long ns) {
    t.tv_sec += static_cast<time_t>(ns / 1000000000LL);
    t.tv_nsec += static_cast<long>(ns % 1000000000LL);
    if (t.tv_nsec >= 1000000000L) {
        t.tv_nsec -= 1000000000L;
        ++t.tv_sec;
    } else if (t.tv_nsec < 0) {
        t.tv_nsec += 1000000000L;
        --t.tv_sec;
    }
    return t;
}

timespec add_ms(timespec t, long ms) { return add_ns(t, ms * 1000000LL); }

// a - b in nanoseconds.
long long diff_ns(timespec a, timespec b) {
    return (static_cast<long long>(a.tv_sec) - b.tv_sec) * 1000000000LL + (a.tv_nsec - b.tv_nsec);
}

// A terminfo string, or nullptr when the terminal has none.
const char* cap(const char* name) {
    const char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<const char*>(-1) || *s == '\0') return nullptr;
    return s;
}

bool flag(const char* name) { return tigetflag(name) > 0; }

// A control string without its padding marks: nothing here waits on a slow line.
void append_unpadded(std::string& out, const char* s) {
    if (s == nullptr) return;
    for (; *s; ++s) {
        if (s[0] == '$' && s[1] == '<') {
            const char* close = std::strchr(s, '>');
            if (close) {
                s = close;
                continue;
            }
        }
        out += *s;
    }
}

void append_reset(const char* s) {
    std::string part;
    append_unpadded(part, s);
    if (reset_length + part.size() < sizeof reset_string) {
        std::memcpy(reset_string + reset_length, part.data(), part.size());
        reset_length += part.size();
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
constexpr std::array<short, 8> ansi_of_pc = {0, 4, 2, 6, 1, 5, 3, 7};

// The line-drawing character (as the VT100 names it in acsc) that stands for a
// byte, for character sets without the PC glyphs; 0 for none.
char acs_for(std::uint8_t b) {
    using namespace cp437;
    switch (box_arms(b)) {
    case arm_up | arm_down: return 'x';
    case arm_left | arm_right: return 'q';
    case arm_down | arm_right: return 'l';
    case arm_down | arm_left: return 'k';
    case arm_up | arm_right: return 'm';
    case arm_up | arm_left: return 'j';
    case arm_up | arm_down | arm_right: return 't';
    case arm_up | arm_down | arm_left: return 'u';
    case arm_up | arm_left | arm_right: return 'v';
    case arm_down | arm_left | arm_right: return 'w';
    case arm_up | arm_down | arm_left | arm_right: return 'n';
    default: break;
    }
    switch (b) {
    case 0xB0: case 0xB1: case 0xB2: return 'a';
    case 0xDB: return '0';
    case 0x04: return '`';
    case 0x07: case 0xF9: return '~';
    case 0x18: return '-';
    case 0x19: return '.';
    case 0x1A: return '+';
    case 0x1B: return ',';
    case 0x9C: return '}';
    case 0xE3: return '{';
    case 0xF1: return 'g';
    case 0xF2: return 'z';
    case 0xF3: return 'y';
    case 0xF8: return 'f';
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

// Video attributes as this file counts them.
constexpr unsigned v_bold = 1;
constexpr unsigned v_blink = 2;
constexpr unsigned v_reverse = 4;
constexpr unsigned v_underline = 8;

}  // namespace

struct Terminal::Impl {
    // How one byte is drawn: its bytes in the locale's character set (or a line
    // set or ASCII character), and whether it needs the line set switched on.
    struct Glyph {
        char bytes[MB_LEN_MAX > 8 ? MB_LEN_MAX : 8] = {' '};
        std::uint8_t length = 1;
        bool acs = false;
    };
    // How one attribute byte is drawn.
    struct Look {
        unsigned video = 0;
        short fg = -1;  // -1: no colour set
        short bg = -1;
        bool hidden = false;  // no colours to hide the glyph with: draw a blank
    };
    // What the terminal's pen holds.
    struct Pen {
        bool known = false;
        unsigned video = 0;
        bool acs = false;
        short fg = -1;  // -1: the terminal's own colour
        short bg = -1;
    };
    // The control strings used, nullptr where the terminal has none.
    struct Caps {
        const char *cup = nullptr, *hpa = nullptr, *vpa = nullptr, *cuf = nullptr, *cuf1 = nullptr,
                   *cub1 = nullptr, *cr = nullptr, *home = nullptr, *clear = nullptr;
        const char *sgr = nullptr, *sgr0 = nullptr, *bold = nullptr, *blink = nullptr, *rev = nullptr,
                   *smul = nullptr, *smacs = nullptr, *rmacs = nullptr, *enacs = nullptr;
        const char *setaf = nullptr, *setab = nullptr, *op = nullptr;
        const char *civis = nullptr, *cnorm = nullptr, *smcup = nullptr, *rmcup = nullptr;
        const char *smir = nullptr, *rmir = nullptr, *ich1 = nullptr, *ech = nullptr, *el = nullptr;
        bool am = false, xenl = false, msgr = false, bce = false;
    };

    std::string print_command;
    TERMINAL* term = nullptr;
    bool is_open = false;
    bool away = false;  // the terminal is back with the shell (stopped)
    struct termios prog_tty {};

    KeyDecoder decoder{KeyDecoder::Charset::utf8};
    std::deque<int> keys;
    bool input_ended = false;
    timespec last_input{};

    Caps caps;
    int palette = 0;  // colours used: 16, 8 or 0
    std::array<Glyph, 256> glyphs{};
    std::array<Look, 256> looks{};

    Snapshot latest;     // the screen as last presented
    Snapshot shown;      // what the terminal shows of it
    bool have_latest = false;
    bool repaint = true;  // the terminal holds nothing we can build on
    int cursor_state = -1;  // cursor shown (1), hidden (0), not known (-1)

    // The terminal's state as our output leaves it.
    Pen pen;
    int at_y = -1;  // cursor row and column from 0; -1: not known
    int at_x = -1;
    std::string out;  // one update, sent in one go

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
    void enter();
    void leave();
    void forget();
    void send();

    void plan_caps();
    void plan_glyphs();
    void plan_looks();

    const Glyph& glyph_of(const Cell& c, int part) const;
    bool blank(const Cell& c, int part) const;
    bool erasable(const Look& l) const;
    void set_pen(const Look& l, const Glyph& g);
    void move_to(int y, int x);
    void put_at(int y, int x, const Cell& c, int part);
    void put_corner(int y, int x, const Cell& c, int part);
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
    if (std::strncmp(codeset, "ISO-8859-1", 10) == 0 || std::strcmp(codeset, "ISO-8859-15") == 0)
        decoder = KeyDecoder(KeyDecoder::Charset::latin1);

    int err = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &err) != OK || flag("hc") || flag("gn")) {
        if (cur_term) del_curterm(cur_term);
        const char* name = std::getenv("TERM");
        std::fprintf(stderr, "numerology: cannot use this terminal (TERM=%s)\n", name ? name : "");
        return false;
    }
    term = cur_term;
    plan_caps();
    if (!caps.cup) {
        const char* name = std::getenv("TERM");
        del_curterm(term);
        term = nullptr;
        std::fprintf(stderr, "numerology: this terminal cannot place the cursor (TERM=%s)\n", name ? name : "");
        return false;
    }

    if (tcgetattr(STDIN_FILENO, &saved_tty) == 0) have_saved_tty = true;
    // Keys come one by one as typed, unechoed and untranslated; Ctrl-C, Ctrl-Z and
    // flow control are keys too.
    prog_tty = saved_tty;
    prog_tty.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    prog_tty.c_iflag &= ~static_cast<tcflag_t>(IXON | BRKINT | PARMRK | ICRNL);
    prog_tty.c_cc[VMIN] = 1;
    prog_tty.c_cc[VTIME] = 0;
    for (int s : recorded_signals) sigaction(s, nullptr, &old_actions[s]);
    for (int s : fatal_signals) sigaction(s, nullptr, &old_actions[s]);
    is_open = true;

    reset_length = 0;
    append_reset(caps.cnorm ? caps.cnorm : "\033[?25h");
    append_reset(caps.sgr0 ? caps.sgr0 : "\033[0m");
    append_reset(caps.op);
    append_reset(caps.rmcup);

    plan_glyphs();
    plan_looks();

    speaker_fd = find_speaker();

    if (pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = wake_pipe[1] = -1;
    quit_signal = 0;
    winch_seen = 0;
    tstp_seen = 0;
    cont_seen = 0;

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

    enter();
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
    if (!away) leave();
    for (int s : recorded_signals) sigaction(s, &old_actions[s], nullptr);
    for (int s : fatal_signals) sigaction(s, &old_actions[s], nullptr);
    reset_length = 0;
    have_saved_tty = false;
    for (int& fd : wake_pipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    if (term) del_curterm(term);
    term = nullptr;
}

// Our modes and screen: the terminal's alternate screen and its line set ready.
void Terminal::Impl::enter() {
    if (have_saved_tty) tcsetattr(STDIN_FILENO, TCSADRAIN, &prog_tty);
    append_unpadded(out, caps.smcup);
    append_unpadded(out, caps.enacs);
    send();
    away = false;
    forget();
}

// The terminal as the shell had it: cursor to the bottom line, pen and colours
// back to plain, cursor shown, main screen, the shell's modes.
void Terminal::Impl::leave() {
    if (rows > 0) append_unpadded(out, tiparm(caps.cup, rows - 1, 0));
    append_unpadded(out, caps.sgr0);
    if (palette) append_unpadded(out, caps.op);
    append_unpadded(out, caps.cnorm);
    append_unpadded(out, caps.rmcup);
    send();
    if (have_saved_tty) tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_tty);
    away = true;
    forget();
}

// Nothing the terminal shows or holds may be built on any more.
void Terminal::Impl::forget() {
    pen = Pen{};
    at_y = at_x = -1;
    cursor_state = -1;
    repaint = true;
}

// The update leaves in one piece, however many writes the terminal takes it in.
void Terminal::Impl::send() {
    const char* p = out.data();
    std::size_t left = out.size();
    while (left > 0) {
        ssize_t n = ::write(STDOUT_FILENO, p, left);
        if (n > 0) {
            p += n;
            left -= static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            pollfd pf{STDOUT_FILENO, POLLOUT, 0};
            poll(&pf, 1, 100);
        } else {
            break;  // the terminal is gone
        }
    }
    out.clear();
}

// ---- drawing -----------------------------------------------------------------

void Terminal::Impl::plan_caps() {
    Caps& c = caps;
    c.cup = cap("cup");
    c.hpa = cap("hpa");
    c.vpa = cap("vpa");
    c.cuf = cap("cuf");
    c.cuf1 = cap("cuf1");
    c.cub1 = cap("cub1");
    c.cr = cap("cr");
    c.home = cap("home");
    c.clear = cap("clear");
    c.sgr = cap("sgr");
    c.sgr0 = cap("sgr0");
    c.bold = cap("bold");
    c.blink = cap("blink");
    c.rev = cap("rev");
    c.smul = cap("smul");
    c.smacs = cap("smacs");
    c.rmacs = cap("rmacs");
    c.enacs = cap("enacs");
    c.setaf = cap("setaf");
    c.setab = cap("setab");
    c.op = cap("op");
    c.civis = cap("civis");
    c.cnorm = cap("cnorm");
    c.smcup = cap("smcup");
    c.rmcup = cap("rmcup");
    c.smir = cap("smir");
    c.rmir = cap("rmir");
    c.ich1 = cap("ich1");
    c.am = flag("am");
    c.xenl = flag("xenl");
    c.msgr = flag("msgr");
    c.ech = cap("ech");
    c.el = cap("el");
    c.bce = flag("bce");
    if (!c.smacs || !c.rmacs) c.smacs = c.rmacs = nullptr;
    if (!c.sgr0) c.sgr = c.bold = c.blink = c.rev = c.smul = nullptr;  // no way back from them
}

// Each byte the way this terminal can show it: the PC glyph if the character set
// has it in one column, else the terminal's line set, else an ASCII look-alike.
void Terminal::Impl::plan_glyphs() {
    // The line set: pairs of the VT100 name and the terminal's character.
    std::array<char, 128> line_set{};
    if (const char* acsc = cap("acsc"); acsc && caps.smacs)
        for (const char* p = acsc; p[0] && p[1]; p += 2)
            if (static_cast<unsigned char>(p[0]) < 128) line_set[static_cast<unsigned char>(p[0])] = p[1];
    for (int b = 0; b < 256; ++b) {
        Glyph& g = glyphs[b];
        auto byte = static_cast<std::uint8_t>(b);
        char32_t cp = cp437::to_unicode(byte);
        if (cp < 0x80) {
            g.bytes[0] = static_cast<char>(cp);
            continue;
        }
        char mb[MB_LEN_MAX];
        std::mbstate_t st{};
        auto wc = static_cast<wchar_t>(cp);
        std::size_t n = std::wcrtomb(mb, wc, &st);
        if (n != static_cast<std::size_t>(-1) && n <= sizeof g.bytes && wcwidth(wc) == 1) {
            std::memcpy(g.bytes, mb, n);
            g.length = static_cast<std::uint8_t>(n);
        } else if (char a = acs_for(byte); a && line_set[static_cast<unsigned char>(a)]) {
            g.bytes[0] = line_set[static_cast<unsigned char>(a)];
            g.acs = true;
        } else {
            g.bytes[0] = cp437::to_ascii(byte);
        }
    }
}

// Each attribute byte as colours and video attributes: 16 colours as they are,
// 8 colours with bold for the bright ones, and without colours bold and reverse.
void Terminal::Impl::plan_looks() {
    unsigned blink = caps.blink ? v_blink : caps.smul ? v_underline : caps.bold ? v_bold : 0;
    unsigned bold = caps.bold ? v_bold : 0;
    unsigned reverse = caps.rev ? v_reverse : 0;
    if (!caps.sgr0) blink = bold = reverse = 0;
    int colors = tigetnum("colors");
    int pairs = tigetnum("pairs");
    palette = 0;
    if (caps.setaf && caps.setab) {
        if (colors >= 16 && pairs > 16 * 8) palette = 16;
        else if (colors >= 8 && pairs > 7 * 8) palette = 8;
    }
    for (int a = 0; a < 256; ++a) {
        Look& l = looks[a];
        int fg = a & 0x0F;
        int bg = (a >> 4) & 0x07;
        l.video = (a & 0x80) ? blink : 0;
        if (palette == 16) {
            l.fg = static_cast<short>(ansi_of_pc[fg & 7] + (fg & 8));
            l.bg = ansi_of_pc[bg];
        } else if (palette == 8) {
            if (fg & 8) l.video |= bold;
            l.bg = ansi_of_pc[bg];
            if ((fg & 7) == bg && !((fg & 8) && bg == 0)) {
                // A colour on itself: a blank on the background (bold black on
                // black stays, it is the dark grey).
                l.hidden = !(fg & 8);
                l.fg = ansi_of_pc[bg == 7 ? 0 : 7];
            } else {
                l.fg = ansi_of_pc[fg & 7];
            }
        } else {
            if (fg > 8) l.video |= bold;
            if (bg != 0) l.video |= reverse;
            l.hidden = fg == bg;
        }
    }
}

// What terminal column `part` of a cell shows: its glyph, or in 40 columns the
// blank beside it.
const Terminal::Impl::Glyph& Terminal::Impl::glyph_of(const Cell& c, int part) const {
    if (part > 0 || looks[c.attr].hidden) return glyphs[' '];
    return glyphs[c.ch];
}

bool Terminal::Impl::blank(const Cell& c, int part) const {
    const Glyph& g = glyph_of(c, part);
    return !g.acs && g.length == 1 && g.bytes[0] == ' ';
}

// Whether a blank of this look can be made by erasing: erasing takes the pen's
// background colour (where the terminal says it does) but none of its video
// attributes.
bool Terminal::Impl::erasable(const Look& l) const {
    return !(l.video & (v_reverse | v_underline)) && (palette == 0 || caps.bce);
}

// The pen for one glyph; a blank looks the same in either character set.
void Terminal::Impl::set_pen(const Look& l, const Glyph& g) {
    bool space = !g.acs && g.length == 1 && g.bytes[0] == ' ';
    bool acs = space && pen.known ? pen.acs : g.acs;
    if (!pen.known || pen.video != l.video) {
        unsigned v = l.video;
        if (caps.sgr) {
            append_unpadded(out, tiparm(caps.sgr, 0, (v & v_underline) ? 1 : 0, (v & v_reverse) ? 1 : 0,
                                        (v & v_blink) ? 1 : 0, 0, (v & v_bold) ? 1 : 0, 0, 0, acs ? 1 : 0));
            pen.acs = acs;
        } else {
            append_unpadded(out, caps.sgr0);
            if (palette) append_unpadded(out, caps.op);
            pen.acs = false;
            if (v & v_bold) append_unpadded(out, caps.bold);
            if (v & v_blink) append_unpadded(out, caps.blink);
            if (v & v_reverse) append_unpadded(out, caps.rev);
            if (v & v_underline) append_unpadded(out, caps.smul);
        }
        pen.known = true;
        pen.video = v;
        pen.fg = pen.bg = -1;
    }
    if (pen.acs != acs) {
        append_unpadded(out, acs ? caps.smacs : caps.rmacs);
        pen.acs = acs;
    }
    if (!palette) return;
    if (pen.fg != l.fg) {
        append_unpadded(out, tiparm(caps.setaf, l.fg));
        pen.fg = l.fg;
    }
    if (pen.bg != l.bg) {
        append_unpadded(out, tiparm(caps.setab, l.bg));
        pen.bg = l.bg;
    }
}

// The cursor to row y, column x (from 0) the shortest way this terminal offers:
// an absolute move, a move along the row or the column, a step right or left,
// or writing out again what the cells on the way already show.
void Terminal::Impl::move_to(int y, int x) {
    if (at_y == y && at_x == x) return;
    if (!caps.msgr && pen.known && pen.video) {
        // Moving with attributes on is not safe here.
        append_unpadded(out, caps.sgr0);
        pen = Pen{true, 0, false, -1, -1};
    }
    std::string best;
    append_unpadded(best, tiparm(caps.cup, y, x));
    auto consider = [&](const char* s) {
        if (!s) return;
        std::string t;
        append_unpadded(t, s);
        if (t.size() < best.size()) best = std::move(t);
    };
    if (y == 0 && x == 0) consider(caps.home);
    if (at_y == y && at_x >= 0) {
        if (caps.hpa) consider(tiparm(caps.hpa, x));
        if (x == 0) consider(caps.cr);
        if (x == at_x + 1) consider(caps.cuf1);
        if (x > at_x && caps.cuf) consider(tiparm(caps.cuf, x - at_x));
        if (x == at_x - 1) consider(caps.cub1);
        // The cells on the way, written again as they are, when the pen fits them.
        // The terminal shows the new screen up to the next cell still to draw.
        int scale = latest.width == 40 ? 2 : 1;
        if (x > at_x && pen.known && x <= latest.width * scale) {
            std::string t;
            for (int cx = at_x; cx < x && t.size() < best.size(); ++cx) {
                const Cell& c = latest.at(cx / scale + 1, y + 1);
                const Look& l = looks[c.attr];
                const Glyph& g = glyph_of(c, cx % scale);
                if (l.video != pen.video || (palette && (l.fg != pen.fg || l.bg != pen.bg)) ||
                    (!blank(c, cx % scale) && g.acs != pen.acs)) {
                    t.clear();
                    break;
                }
                t.append(g.bytes, g.length);
            }
            if (!t.empty() && t.size() < best.size()) best = std::move(t);
        }
    }
    if (at_x == x && at_y >= 0 && caps.vpa) consider(tiparm(caps.vpa, y));
    out += best;
    at_y = y;
    at_x = x;
}

// One terminal column of a cell.
void Terminal::Impl::put_at(int y, int x, const Cell& c, int part) {
    if (y == rows - 1 && x == cols - 1 && caps.am && !caps.xenl) {
        put_corner(y, x, c, part);
        return;
    }
    move_to(y, x);
    const Glyph& g = glyph_of(c, part);
    set_pen(looks[c.attr], g);
    out.append(g.bytes, g.length);
    ++at_x;
    // In the last column the cursor stays put or wraps, depending on the terminal.
    if (at_x >= cols) at_y = at_x = -1;
}

// The last cell of the last row on a terminal that scrolls as soon as it is
// written: the glyph goes in one column early and is pushed over by inserting its
// neighbour in front of it. Without insertion it stays blank.
void Terminal::Impl::put_corner(int y, int x, const Cell& c, int part) {
    if (x == 0 || !((caps.smir && caps.rmir) || caps.ich1)) return;
    move_to(y, x - 1);
    const Glyph& g = glyph_of(c, part);
    set_pen(looks[c.attr], g);
    out.append(g.bytes, g.length);
    at_y = at_x = -1;
    move_to(y, x - 1);
    int scale = latest.width == 40 ? 2 : 1;
    const Cell& before = latest.at((x - 1) / scale + 1, y + 1);
    const Glyph& bg = glyph_of(before, (x - 1) % scale);
    set_pen(looks[before.attr], bg);
    if (caps.smir && caps.rmir) {
        append_unpadded(out, caps.smir);
        out.append(bg.bytes, bg.length);
        append_unpadded(out, caps.rmir);
    } else {
        append_unpadded(out, caps.ich1);
        out.append(bg.bytes, bg.length);
    }
    at_y = at_x = -1;
}

// Sends the cells that changed since the last showing, then the cursor.
void Terminal::Impl::render() {
    if (too_small) {
        show_too_small();
        return;
    }
    bool all = repaint || latest.width != shown.width;
    int scale = latest.width == 40 ? 2 : 1;  // 40 columns: every cell two columns wide
    // A cursor to hide goes before the drawing, one to show after it.
    if (!latest.cursor && cursor_state != 0) append_unpadded(out, caps.civis);
    int span = latest.width * scale;  // terminal columns of the screen
    short cleared_bg = -2;            // blanks of this background are there after the clear
    if (all) {
        // From a plain pen and a clear screen, beyond our 80 x 25 too. When the
        // screen fills the whole window, the clear can lay down its commonest
        // background at once.
        append_unpadded(out, caps.sgr0);
        if (palette) append_unpadded(out, caps.op);
        pen = Pen{true, 0, false, -1, -1};
        at_y = at_x = -1;
        if (caps.clear) {
            cleared_bg = -1;
            if (palette && caps.bce && span == cols && rows == TextScreen::rows) {
                std::array<int, 256> count{};
                for (int r = 1; r <= TextScreen::rows; ++r)
                    for (int x = 0; x < span; ++x) {
                        const Cell& cell = latest.at(x / scale + 1, r);
                        if (blank(cell, x % scale) && erasable(looks[cell.attr])) ++count[cell.attr];
                    }
                int best = 0;
                for (int a = 1; a < 256; ++a)
                    if (count[a] > count[best]) best = a;
                if (count[best] > 0) {
                    set_pen(looks[best], glyphs[' ']);
                    cleared_bg = looks[best].bg;
                }
            }
            append_unpadded(out, caps.clear);
            at_y = at_x = 0;
        }
    }
    auto to_draw = [&](int r, int x) {
        const Cell& cell = latest.at(x / scale + 1, r);
        if (all) return !(blank(cell, x % scale) && erasable(looks[cell.attr]) && looks[cell.attr].bg == cleared_bg);
        return !(cell == shown.at(x / scale + 1, r));
    };
    for (int r = 1; r <= TextScreen::rows; ++r)
        for (int x = 0; x < span; ++x) {
            if (!to_draw(r, x)) continue;
            const Cell& cell = latest.at(x / scale + 1, r);
            const Look& l = looks[cell.attr];
            if (blank(cell, x % scale) && erasable(l) && (caps.ech || caps.el)) {
                // A run of blanks on one background: erased in one go when that is shorter.
                int end = x, last = x;
                while (end + 1 < span) {
                    const Cell& next = latest.at((end + 1) / scale + 1, r);
                    if (!blank(next, (end + 1) % scale) || !erasable(looks[next.attr]) || looks[next.attr].bg != l.bg)
                        break;
                    ++end;
                    if (to_draw(r, end)) last = end;
                }
                std::string erase;
                if (end == span - 1 && span == cols && caps.el) append_unpadded(erase, caps.el);
                else if (caps.ech) append_unpadded(erase, tiparm(caps.ech, last - x + 1));
                if (!erase.empty() && last - x + 1 > static_cast<int>(erase.size()) + 4) {
                    move_to(r - 1, x);
                    set_pen(l, glyphs[' ']);
                    out += erase;
                    x = last;
                    continue;
                }
            }
            put_at(r - 1, x, cell, x % scale);
        }
    repaint = false;
    if (latest.cursor) {
        move_to(latest.row - 1, (latest.col - 1) * scale);
        if (cursor_state != 1) append_unpadded(out, caps.cnorm);
        cursor_state = 1;
    } else {
        cursor_state = 0;
    }
    shown = latest;
    if (!out.empty()) send();
}

void Terminal::Impl::show_too_small() {
    append_unpadded(out, caps.civis);
    append_unpadded(out, caps.sgr0);
    if (palette) append_unpadded(out, caps.op);
    append_unpadded(out, caps.clear);
    char first[80];
    const char* second = "Please make it at least 80 x 25.";
    std::snprintf(first, sizeof first, "This window is %d x %d.", cols, rows);
    int top = rows / 2 - 1 < 0 ? 0 : rows / 2 - 1;
    for (auto [line, text] : {std::pair{top, static_cast<const char*>(first)}, std::pair{top + 1, second}}) {
        if (line >= rows) break;
        int len = static_cast<int>(std::strlen(text));
        int x = len < cols ? (cols - len) / 2 : 0;
        int room = cols - x - (line == rows - 1 && caps.am && !caps.xenl ? 1 : 0);
        append_unpadded(out, tiparm(caps.cup, line, x));
        out.append(text, static_cast<std::size_t>(len < room ? len : room > 0 ? room : 0));
    }
    send();
    forget();  // the message covers the screen
    cursor_state = 0;
}

void Terminal::Impl::update_size() {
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
    rows = r;
    cols = c;
    too_small = rows < need_rows || cols < need_cols;
    forget();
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
    leave();
    raise(SIGSTOP);
    cont_seen = 0;
    resumed();
    set_tone(keep);
}

// Back from a stop: the shell may have changed modes and screen.
void Terminal::Impl::resumed() {
    if (away) enter();
    else if (have_saved_tty) tcsetattr(STDIN_FILENO, TCSADRAIN, &prog_tty);
    forget();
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

std::unique_ptr<System> open_system(const std::string& print_command) {
    return Terminal::open(print_command);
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
// chain starts again from now. Input and signals are watched until the last tenth
// of a millisecond or so.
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
        // A long wait wakes up late by a thousandth of its length (the kernel's
        // timer slack), so the watching wait ends early by that much and a tenth
        // of a millisecond; the rest is slept to the deadline itself.
        long long early = left / 1000 + 100000LL;
        if (left > early) {
            timespec until = add_ns(t.deadline, -early);
            t.pump(&until);
        } else {
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t.deadline, nullptr);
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

// ---- the command line ------------------------------------------------------------

namespace platform {

// Options here start with a dash only; "/?" is a file name like any other.
bool slash_options() { return false; }

}  // namespace platform
