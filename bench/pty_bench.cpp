// Figures of the real program on a pseudo-terminal: how closely the timed screens
// keep their pauses, how many bytes each kind of update costs (against a renderer
// that repaints everything), what a wait costs in CPU, how fast it starts and how
// much memory it takes. Everything is measured from outside: the output is stamped
// as it arrives and replayed afterwards in a virtual terminal of our own.
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "pty_session.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// ---- options -------------------------------------------------------------------

struct Options {
    std::string program = NUMEROLOGY_PROGRAM;
    std::string headless = BENCH_HEADLESS;
    int runs = 3;          // full consultations
    int start_runs = 10;   // extra starts for the start-up time
    // The consultation waits this long three times: at the name entry, at the number summary and
    // at the menu. The CPU figures are scaled to 10 s afterwards, so another length changes the
    // precision and not the unit.
    int idle_ms = 10000;   // length of each idle measurement
    std::string dump;      // write the output of the first run here
    bool frames = false;   // list the frames of the first run
};

void usage() {
    std::puts(
        "usage: bench_pty [--runs N] [--start-runs N] [--idle-seconds S] [--more]\n"
        "                 [--program PATH] [--headless PATH] [--dump FILE] [--frames]\n"
        "  --runs N        full consultations to take medians over (default 3)\n"
        "  --more          7 consultations and 30 starts (about 9 minutes)\n"
        "  --idle-seconds  length of each idle measurement (default 10)\n"
        "  --dump FILE     raw terminal output of the first consultation\n"
        "  --frames        list every frame of the first consultation");
}

// ---- small helpers -------------------------------------------------------------

double median(std::vector<double> v) {
    // NAN stands for "nothing measured" throughout the table. The vector is taken by value because
    // sorting reorders it. An even count averages the middle two: 4, 1, 3, 2 gives (2 + 3) / 2 =
    // 2.5.
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double ms_between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// A path that cannot be opened gives an empty string and no error. The /proc readers below depend
// on this, since a process or thread may be gone by the time its file is read.
std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// CPU time of a process: the clock-tick figure of /proc/<pid>/stat and the
// nanosecond one of the scheduler, summed over its threads.
struct Cpu {
    double stat_ms = 0;
    double sched_ms = 0;
};

Cpu cpu_of(pid_t pid) {
    Cpu c;
    std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    // The process name stands in parentheses and may itself hold spaces or a closing parenthesis,
    // so the fields are counted from the last one. Skipping two characters passes the parenthesis
    // and the space after it.
    auto close = stat.rfind(')');
    if (close != std::string::npos) {
        std::istringstream in(stat.substr(close + 2));
        std::vector<std::string> f;
        for (std::string w; in >> w;) f.push_back(w);
        // After the name: state is field 3, utime 14, stime 15.
        if (f.size() > 12) {
            // f[0] is field 3, so field n is f[n - 3]: utime is f[11] and stime f[12]. At 100
            // ticks a second one tick is 10 ms, which is the finest step this figure can show.
            double tick_ms = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
            c.stat_ms = (std::stod(f[11]) + std::stod(f[12])) * tick_ms;
        }
    }
    std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* d = opendir(tasks.c_str())) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') continue;
            // The first number in schedstat is the time spent on the CPU in nanoseconds, and stod
            // stops after it. A thread that has ended is no longer listed, so its time is missing
            // from the sum.
            std::string s = read_file(tasks + "/" + e->d_name + "/schedstat");
            if (!s.empty()) c.sched_ms += std::stod(s) / 1e6;
        }
        closedir(d);
    }
    return c;
}

// A "Name:   1234 kB" line of /proc/<pid>/status, in kB.
double status_kb(pid_t pid, const char* name) {
    // The name is passed with its colon so that it matches one whole key at the start of a line.
    // atof skips the blanks after it and stops at the unit. NAN is returned when the process is
    // gone or has no such line.
    std::istringstream in(read_file("/proc/" + std::to_string(pid) + "/status"));
    for (std::string line; std::getline(in, line);)
        if (line.rfind(name, 0) == 0) return std::atof(line.c_str() + std::strlen(name));
    return NAN;
}

std::set<int> open_fds() {
    std::set<int> fds;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') fds.insert(std::atoi(e->d_name));
        closedir(d);
    }
    return fds;
}

// Appends one code point in one to four bytes: the lead byte tells the length and each later byte
// carries six bits. U+2500 becomes E2 94 80, so a horizontal box line counts as three bytes in the
// sums below.
void utf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// ---- what a renderer without memory would send ---------------------------------

// The pen as the SGR sequences of xterm-256color set it.
struct Pen {
    int fg = -1, bg = -1;  // palette index, -1 the terminal's default
    bool blink = false, bold = false, reverse = false;
    bool operator==(const Pen&) const = default;
};

// Reduces a colour to the one number the byte counts need. Direct colours all become 16, so two
// different ones compare equal in a Pen and a change between them costs nothing in the model.
int colour_index(const e2e::Colour& c) {
    if (c.kind == e2e::Colour::Kind::indexed) return c.index;
    if (c.kind == e2e::Colour::Kind::standard) return -1;
    return 16;  // direct colour: counted as a 256-colour sequence
}

std::size_t setaf_len(int i) { return i < 0 ? 5 : i < 16 ? 5 : 9 + (i >= 100); }  // \E[3Nm \E[9Nm \E[38;5;Nm
// Bright backgrounds 8 to 15 are \E[10Nm and take six bytes, where bright foregrounds \E[9Nm take
// five. An index of -1 is the five-byte return to the default, \E[49m.
std::size_t setab_len(int i) { return i < 0 ? 5 : i < 8 ? 5 : i < 16 ? 6 : 9 + (i >= 100); }

// Bytes to draw the whole 80 x 25 screen from scratch: the cursor to the start of
// every row, each pen change the way ncurses makes it on xterm-256color (sgr for
// the attributes, then setaf and setab), every character, and sgr0 at the end.
template <class CellAt>
std::size_t naive_bytes(int cols, int rows, CellAt cell_at) {
    std::size_t n = 0;
    // Empty until the first cell, which therefore pays for a full pen setting: a renderer without
    // memory cannot know what the last flush left behind.
    std::optional<Pen> pen;
    for (int r = 1; r <= rows; ++r) {
        n += 4 + std::to_string(r).size();  // \E[r;1H
        for (int c = 1; c <= cols; ++c) {
            e2e::Cell cell = cell_at(c, r);
            if (cell.width == 0) continue;  // right half of a wide glyph
            Pen p{colour_index(cell.fg), colour_index(cell.bg), cell.blink, cell.bold, cell.reverse};
            if (!pen || !(p == *pen)) {
                // The attribute sequence starts with a reset, so the colours are then at their
                // defaults and -1 needs no bytes. Without a reset, going back to a default colour
                // costs a sequence of its own. Bold switched on with foreground 7 on the default
                // background adds 6 + 2 + 1 + 5 = 14 bytes; a change to foreground 7 alone adds 5.
                bool attrs_changed = !pen || p.blink != pen->blink || p.bold != pen->bold || p.reverse != pen->reverse;
                if (attrs_changed) {
                    // \E(B\E[0 ;5 ;1 ;7 m, after which both colours are sent again
                    n += 6 + (p.blink ? 2 : 0) + (p.bold ? 2 : 0) + (p.reverse ? 2 : 0) + 1;
                    if (p.fg >= 0) n += setaf_len(p.fg);
                    if (p.bg >= 0) n += setab_len(p.bg);
                } else {
                    if (p.fg != pen->fg) n += setaf_len(p.fg);
                    if (p.bg != pen->bg) n += setab_len(p.bg);
                }
                pen = p;
            }
            // A cell without text still counts as one byte, because a full repaint has to send a
            // space there.
            n += cell.text.empty() ? 1 : cell.text.size();
        }
    }
    return n + 6;  // \E(B\E[m
}

// What a renderer would send that diffs cell by cell and keeps the pen between
// flushes (the terminal keeps it anyway): a cursor move only where the next
// changed cell is not under the cursor, the shortest of cup, hpa, vpa and cuf;
// only the parts of the pen that change; erase to the end of the line where the
// rest of a row is blank; the cursor put back where the program wants it.
class KeptPenModel {
public:
    // shown_ is the model's belief about the terminal, row by row as idx() lays it out. It lives
    // from frame to frame together with the pen and the cursor position, so frames must be passed
    // in the order they were shown.
    KeptPenModel(int cols, int rows) : cols_(cols), rows_(rows), shown_(static_cast<std::size_t>(cols * rows)) {}

    // The cheaper of two ways: change the cells that differ, or clear the screen
    // in the pen of its commonest blank and draw what is not blank.
    template <class CellAt>
    std::size_t frame(CellAt cell_at, std::pair<int, int> want_cursor, bool cursor_visible) {
        std::vector<e2e::Cell> now(shown_.size());
        for (int r = 1; r <= rows_; ++r)
            for (int c = 1; c <= cols_; ++c) now[idx(c, r)] = cell_at(c, r);
        // The copy has to be made before draw(), which changes shown_, the pen and the cursor.
        // Each way then works on its own state from the same start, and the state of the cheaper
        // one is kept for the next frame. On a tie the diff wins.
        KeptPenModel cleared = *this;
        std::size_t by_diff = draw(now);
        std::size_t by_clear = cleared.clear_and_draw(now);
        if (by_clear < by_diff) *this = std::move(cleared);
        std::size_t n = std::min(by_diff, by_clear);
        if (cursor_visible != visible_) n += 6;  // \E[?25h or \E[?25l
        visible_ = cursor_visible;
        // A hidden cursor is left where drawing stopped, so a wanted position costs bytes only
        // while the cursor can be seen. The next frame then starts from that leftover position.
        if (cursor_visible) n += move(want_cursor.first, want_cursor.second);
        return n;
    }

private:
    std::size_t draw(const std::vector<e2e::Cell>& now) {
        std::size_t n = 0;
        for (int r = 1; r <= rows_; ++r) {
            for (int c = 1; c <= cols_; ++c) {
                const e2e::Cell& want = now[idx(c, r)];
                if (same(want, shown_[idx(c, r)])) continue;
                // The right half of a wide glyph is drawn together with its left half and has no
                // bytes of its own.
                if (want.width == 0) continue;
                Pen p = pen_of(want);
                // The rest of the row blank in one pen: erase it.
                bool rest_blank = want.text == " ";
                // One cell with text or with another pen ends the search, because an erase fills
                // the whole rest of the row in a single pen.
                for (int k = c + 1; rest_blank && k <= cols_; ++k)
                    rest_blank = now[idx(k, r)].text == " " && pen_of(now[idx(k, r)]) == p;
                n += move(c, r);
                n += set_pen(p);
                // In the last column a plain space is one byte against three for the erase. After
                // an erase the cursor has not moved, so col_ stays at c, and the break is right
                // because the rest of the row is now up to date.
                if (rest_blank && c < cols_) {
                    n += 3;  // \E[K
                    for (int k = c; k <= cols_; ++k) shown_[idx(k, r)] = now[idx(k, r)];
                    break;
                }
                n += want.text.size();
                shown_[idx(c, r)] = want;
                col_ += want.width;
                // After a glyph in the last column the terminal holds the cursor there until the
                // next character. With -1, move() finds no column to start from and falls back to
                // full addressing.
                if (col_ > cols_) col_ = -1;  // pending wrap: position unknown
            }
        }
        return n;
    }
    // Prices the other way of making a frame: wipe the screen, then draw whatever differs from the
    // wiped state. It overwrites shown_, which is why frame() calls it on a copy.
    std::size_t clear_and_draw(const std::vector<e2e::Cell>& now) {
        std::map<std::pair<int, int>, int> blanks;
        for (const e2e::Cell& c : now)
            if (c.text == " " && !c.blink && !c.bold && !c.reverse) ++blanks[{colour_index(c.fg), colour_index(c.bg)}];
        Pen blank{};
        int most = -1;
        for (auto [fgbg, count] : blanks)
            if (count > most) {
                // The comparison is strict, so among equally common blanks the lowest colour pair
                // in map order wins. With no plain blank on the screen the pen stays at the
                // default colours.
                most = count;
                blank.fg = fgbg.first;
                blank.bg = fgbg.second;
            }
        // The pen is set before the clear because the erase paints with its background. In the
        // other order the wiped cells would have the previous background and the diff against b
        // would be false.
        std::size_t n = set_pen(blank) + 7;  // \E[H\E[2J, blanks in the pen's background
        e2e::Cell b;
        b.fg.kind = b.bg.kind = e2e::Colour::Kind::standard;
        if (blank.fg >= 0) b.fg = {e2e::Colour::Kind::indexed, blank.fg};
        if (blank.bg >= 0) b.bg = {e2e::Colour::Kind::indexed, blank.bg};
        std::fill(shown_.begin(), shown_.end(), b);
        col_ = row_ = 1;
        // Only now does draw() run: shown_ holds wiped cells and the cursor is at home, so blanks
        // in the chosen colours are skipped as unchanged.
        return n + draw(now);
    }
    // Columns and rows count from 1 here as in the escape sequences. On an 80 x 25 screen (1, 1)
    // is element 0 and (80, 25) is 24 * 80 + 79 = 1999.
    std::size_t idx(int c, int r) const { return static_cast<std::size_t>((r - 1) * cols_ + (c - 1)); }
    static Pen pen_of(const e2e::Cell& c) {
        return Pen{colour_index(c.fg), colour_index(c.bg), c.blink, c.bold, c.reverse};
    }
    // Compares what would be sent and not the raw colours, so cells that differ only in their
    // direct colour count as equal.
    static bool same(const e2e::Cell& a, const e2e::Cell& b) {
        return a.text == b.text && a.width == b.width && pen_of(a) == pen_of(b);
    }
    static std::size_t digits(int v) { return std::to_string(v).size(); }
    // Returns the bytes of the shortest move and records the new position, so call it only for a
    // move that is really counted. From column 10 to column 12 in row 5 the choices are \E[5;12H
    // with 7 bytes, \E[12G with 5 and \E[2C with 4, so the result is 4.
    std::size_t move(int c, int r) {
        if (c == col_ && r == row_) return 0;
        std::size_t best = 4 + digits(r) + digits(c);                                 // \E[r;cH
        if (r == row_ && col_ > 0) {
            best = std::min(best, 3 + digits(c));                                      // \E[cG
            if (c > col_) best = std::min(best, c - col_ == 1 ? std::size_t(3) : 3 + digits(c - col_));  // \E[nC
        }
        if (c == col_) best = std::min(best, 3 + digits(r));                           // \E[rd
        col_ = c;
        row_ = r;
        return best;
    }
    // Uses the same sums as naive_bytes(), but pen_ survives the end of a frame. A frame that goes
    // on in the pen of the last one pays nothing here, which is the saving this model is meant to
    // show.
    std::size_t set_pen(const Pen& p) {
        std::size_t n = 0;
        if (p == pen_) return 0;
        if (p.blink != pen_.blink || p.bold != pen_.bold || p.reverse != pen_.reverse) {
            n += 6 + (p.blink ? 2 : 0) + (p.bold ? 2 : 0) + (p.reverse ? 2 : 0) + 1;
            if (p.fg >= 0) n += setaf_len(p.fg);
            if (p.bg >= 0) n += setab_len(p.bg);
        } else {
            if (p.fg != pen_.fg) n += setaf_len(p.fg);
            if (p.bg != pen_.bg) n += setab_len(p.bg);
        }
        pen_ = p;
        return n;
    }

    int cols_, rows_;
    std::vector<e2e::Cell> shown_;
    Pen pen_{};
    // The position is unknown at the start, so the first move uses full cursor addressing.
    int col_ = -1, row_ = -1;
    bool visible_ = true;
};

// ---- the replay ----------------------------------------------------------------

// A virtual terminal fed afterwards with the recorded output, frame by frame.
class Replay {
public:
    Replay(int cols, int rows) : cols_(cols), rows_(rows) {
        vt_ = vterm_new(rows, cols);
        vterm_set_utf8(vt_, 1);
        // Answers the terminal would give to queries are dropped. The output was recorded earlier
        // and there is no program behind the replay to read them.
        vterm_output_set_callback(vt_, [](const char*, size_t, void*) {}, nullptr);
        screen_ = vterm_obtain_screen(vt_);
        vterm_screen_enable_altscreen(screen_, 1);
        vterm_screen_reset(screen_, 1);
        state_ = vterm_obtain_state(vt_);
        callbacks_.settermprop = [](VTermProp prop, VTermValue* val, void* user) {
            if (prop == VTERM_PROP_CURSORVISIBLE) static_cast<Replay*>(user)->cursor_visible_ = val->boolean;
            return 1;
        };
        // libvterm keeps the pointer to the callbacks and calls them later, so they are a member
        // and not a local variable. The object itself goes along as user data for the cursor's
        // visibility.
        vterm_screen_set_callbacks(screen_, &callbacks_, this);
    }
    ~Replay() { vterm_free(vt_); }
    // A copy would free the same terminal twice, and the callbacks would still point to the object
    // they were registered with.
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    void feed(std::string_view b) {
        if (!b.empty()) vterm_input_write(vt_, b.data(), b.size());
    }

    // Turns a libvterm cell into the form the live session uses, so that naive_bytes() and the
    // model can work on either. Column and row count from 1 here and from 0 in VTermPos, which
    // also takes the row first.
    e2e::Cell cell(int col, int row) const {
        e2e::Cell out;
        VTermScreenCell c;
        vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &c);
        out.text.clear();
        if (c.chars[0] == uint32_t(-1)) {
            // libvterm marks the right half of a wide glyph with an all-ones character. Width 0
            // and empty text make the byte counters pass over it.
            out.width = 0;
        } else {
            // A cell can hold a base character followed by combining marks, ended by a zero unless
            // the array is full. A cell without characters is given a space, so that blank() needs
            // just one comparison.
            for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i]; ++i) utf8(out.text, c.chars[i]);
            if (out.text.empty()) out.text = " ";
            out.width = c.width;
        }
        auto colour = [](const VTermColor& v) {
            e2e::Colour k;
            // The default flags are set beside the colour's type, so a default colour also passes
            // as indexed or RGB. It has to be recognised first, or it would be counted as an
            // explicit colour.
            if (VTERM_COLOR_IS_DEFAULT_FG(&v) || VTERM_COLOR_IS_DEFAULT_BG(&v)) return k;
            if (VTERM_COLOR_IS_INDEXED(&v)) {
                k.kind = e2e::Colour::Kind::indexed;
                k.index = v.indexed.idx;
            } else {
                k.kind = e2e::Colour::Kind::rgb;
            }
            return k;
        };
        out.fg = colour(c.fg);
        out.bg = colour(c.bg);
        out.bold = c.attrs.bold;
        out.blink = c.attrs.blink;
        out.reverse = c.attrs.reverse;
        return out;
    }
    // The length counts cells and not bytes, and a run over the right edge is cut off there. A
    // wide glyph appears once, since its right half adds no text.
    std::string text(int col, int row, int len) const {
        std::string s;
        for (int c = col; c < col + len && c <= cols_; ++c) s += cell(c, row).text;
        return s;
    }
    // Reads a screen laid out in 40 columns, where column c begins in cell 2c - 1. The ten letters
    // from column 17 are therefore read from cells 33, 35 and so on up to 51.
    std::string text40(int col, int row, int len) const {
        std::string s;
        for (int c = col; c < col + len && 2 * c - 1 <= cols_; ++c) s += cell(2 * c - 1, row).text;
        return s;
    }
    bool blank(int col, int row) const { return cell(col, row).text == " "; }
    // Looks at characters alone: a screen that has been given a background colour but no text
    // still counts as empty.
    bool any_text() const {
        for (int r = 1; r <= rows_; ++r)
            for (int c = 1; c <= cols_; ++c)
                if (!blank(c, r)) return true;
        return false;
    }
    // Searches row by row, so a phrase broken over two rows is not found.
    bool contains(std::string_view t) const {
        for (int r = 1; r <= rows_; ++r)
            if (text(1, r, cols_).find(t) != std::string::npos) return true;
        return false;
    }
    // Gives column before row and counts from 1, the order in which the markers write their pairs.
    std::pair<int, int> cursor() const {
        VTermPos p;
        vterm_state_get_cursorpos(state_, &p);
        return {p.col + 1, p.row + 1};
    }
    std::size_t naive() const {
        return naive_bytes(cols_, rows_, [this](int c, int r) { return cell(c, r); });
    }
    bool cursor_visible() const { return cursor_visible_; }

private:
    int cols_, rows_;
    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    VTermState* state_ = nullptr;
    VTermScreenCallbacks callbacks_{};
    bool cursor_visible_ = true;
};

// ---- the live session ----------------------------------------------------------

struct Chunk {
    double t;         // ms after exec
    std::size_t end;  // offset in the output after this read
};

// Reads the child's output as it comes and stamps every read. The harness keeps
// the screen; the stamps are ours.
class Recorder {
public:
    explicit Recorder(const e2e::Launch& launch) {
        std::set<int> before = open_fds();
        session_ = std::make_unique<e2e::PtySession>(launch);
        // Zero for all the stamps. It is taken once the session object exists, so the figures from
        // exec count from this moment.
        exec_ = Clock::now();
        for (int fd : open_fds())
            if (!before.count(fd) && isatty(fd)) fd_ = fd;
    }

    e2e::PtySession& s() { return *session_; }
    double now() const { return ms_between(exec_, Clock::now()); }
    const std::vector<Chunk>& chunks() const { return chunks_; }

    // Reads until pred holds (checked after every read) or the time is up.
    bool until(const std::function<bool(const e2e::PtySession&)>& pred, double timeout_ms) {
        // The condition is tested before the first wait, so one that already holds returns at once
        // without reading. An empty condition cannot hold and simply reads until the time is up or
        // the program closes the terminal, which is how idle() works.
        double end = now() + timeout_ms;
        for (;;) {
            if (pred && pred(*session_)) return true;
            double left = end - now();
            if (left <= 0 || session_->eof()) return false;
            wait_read(left);
        }
    }
    // Reads until nothing came for quiet_ms; at most limit_ms in all.
    void quiet(double quiet_ms, double limit_ms = 5000) {
        double end = now() + limit_ms;
        double last = now();
        for (;;) {
            double t = now();
            // Two deadlines run together and the nearer one counts. Bytes push the silence
            // deadline back but not the overall limit, so a screen that keeps changing cannot hold
            // the caller for longer than limit_ms.
            double left = std::min(end - t, last + quiet_ms - t);
            if (left <= 0 || session_->eof()) return;
            if (wait_read(left)) last = now();
        }
    }
    void idle(double ms) { until(nullptr, ms); }
    void send(std::string_view b) {
        session_->send(b);
        // Picks up what is already waiting, so that output from just before the key is not given
        // the time of a later read.
        stamp();
    }

private:
    // One wait for output; returns whether bytes came.
    bool wait_read(double ms) {
        if (fd_ < 0) {
            // No descriptor of our own to wait on: read in 1 ms slices.
            std::size_t before = session_->bytes_received();
            session_->pump(1ms);
            if (session_->bytes_received() == before) return false;
            chunks_.push_back({now(), session_->bytes_received()});
            return true;
        }
        pollfd p{fd_, POLLIN, 0};
        // ppoll takes nanoseconds, where poll would round to whole milliseconds and blur the
        // pauses being measured. A wait of 1234.5 ms becomes 1 s and 234500000 ns.
        timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(std::fmod(ms, 1000.0) * 1e6)};
        int r = ppoll(&p, 1, &ts, nullptr);
        // A timeout and an interrupted wait look the same to the callers. They work out the time
        // left again and go on.
        if (r <= 0) return false;
        return stamp();
    }
    bool stamp() {
        // The time is taken before the read, so the work of the harness in handling the bytes does
        // not count as a delay of the program.
        double t = now();
        std::size_t before = session_->bytes_received();
        session_->pump(0ms);
        std::size_t after = session_->bytes_received();
        // An empty read leaves no chunk, so the end offsets strictly increase and the cutting into
        // frames gets no empty pieces.
        if (after == before) return false;
        chunks_.push_back({t, after});
        return true;
    }

    std::unique_ptr<e2e::PtySession> session_;
    Clock::time_point exec_;
    int fd_ = -1;
    std::vector<Chunk> chunks_;
};

// ---- one consultation ------------------------------------------------------------

struct Figures {
    // timing, ms
    double opening = NAN, credits = NAN, name_prompt = NAN, date_prompt = NAN, echo = NAN, closing = NAN;
    // bytes
    double shower_step = NAN, prompt_char = NAN, date_prompt_char = NAN, echo_char = NAN, typed_char = NAN,
           sweep_step = NAN, page = NAN, page_naive = NAN;
    double shower_naive_ratio = NAN, prompt_naive_ratio = NAN, echo_naive_ratio = NAN, run_naive_ratio = NAN;
    double total_bytes = NAN, total_frames = NAN;
    // the same with a renderer that keeps its pen (a model, from the replay)
    double m_shower_step = NAN, m_prompt_char = NAN, m_echo_char = NAN, m_total = NAN;
    int steady_repaints = 0;  // full repaints where only a cell or two changed
    std::vector<std::string> repaint_notes;
    // idle, ms of CPU in the idle time (scheduler figure, tick figure)
    double idle_key = NAN, idle_line = NAN, idle_menu = NAN;
    double idle_key_ticks = NAN, idle_line_ticks = NAN, idle_menu_ticks = NAN;
    // Summed over the three idle waits and therefore starts at 0. The measured figures around it
    // start at NAN, so that a step that was not reached cannot pass for a measured zero.
    double idle_bytes = 0;
    // start and size
    double first_byte = NAN, first_frame = NAN, hwm_kb = NAN, cpu_total = NAN;
    bool ok = true;
    std::string failure;
};

struct Page {
    std::string what;
    std::size_t bytes;
    std::size_t naive;
};

// One visible update: the bytes from begin up to but not including end in the session's output,
// with the time of its first read. The cost figures are filled in during the replay.
struct Frame {
    double t;
    std::size_t begin, end;
    std::size_t naive = 0;
    std::size_t model = 0;  // what a diff with a kept pen would send
    bool clear = false;
};

// Looks for two spellings of a full clear: erase display on its own, and home followed by erase to
// the end of the screen. An erase from elsewhere on the screen is not taken for a clear.
bool has_clear(std::string_view b) {
    return b.find("\x1b[2J") != std::string_view::npos || b.find("\x1b[H\x1b[J") != std::string_view::npos;
}

const char* const name_prompt = "ENTER YOUR FULL NAME WITH INITIAL : ";
const char* const date_prompt = " ENTER DATE OF BIRTH (DD-MM-YYYY) : ";
const char* const customer = "asha devi";

// Names a moment of the consultation by what the screen then shows. frame becomes the index of the
// first frame that satisfies it, and -1 means it has not been seen.
struct Marker {
    const char* what;
    std::function<bool(const Replay&)> holds;
    int frame = -1;
};

// Keeps the first reason alone, since later failures in the same run are usually its consequences.
void fail(Figures& f, const std::string& why) {
    if (f.ok) f.failure = why;
    f.ok = false;
}

// Plays one scripted session and measures it in two passes. The live pass drives the program and
// takes the idle, memory, per-key and per-page figures. The second pass cuts the recorded output
// into frames by their stamps, replays them and finds the markers, from which the timings and
// bytes per step follow. Only the first run writes the dump and the list of frames.
Figures consultation(const Options& o, bool first) {
    Figures f;
    e2e::TempDir dir;
    Recorder rec(e2e::Launch{.program = o.program, .cwd = dir.path()});
    e2e::PtySession& s = rec.s();
    pid_t pid = s.pid();
    std::vector<Page> pages;
    std::vector<double> typed;

    auto idle_at = [&](double& sched, double& ticks) {
        // Lets the output of the previous step run out first, or its CPU time and bytes would be
        // charged to the wait.
        rec.quiet(300);
        std::size_t b0 = s.bytes_received();
        Cpu a = cpu_of(pid);
        rec.idle(o.idle_ms);
        Cpu b = cpu_of(pid);
        // Scales to 10 s whatever the chosen length: 2 ms of CPU in a 5 s wait is reported as 4
        // ms. The byte count below is left as it is, because its target is zero for any length.
        sched = (b.sched_ms - a.sched_ms) * 10000.0 / o.idle_ms;  // per 10 s
        ticks = (b.stat_ms - a.stat_ms) * 10000.0 / o.idle_ms;
        f.idle_bytes += static_cast<double>(s.bytes_received() - b0);
    };
    auto menu_shown = [](const e2e::PtySession& p) { return p.contains("Enter your choice"); };

    try {
        // Titles and credits run by themselves.
        if (!rec.until([](const e2e::PtySession& p) { return p.text(19, 3, 1) == "E" && p.text(1, 1, 1) != " "; },
                       40000))
            throw std::runtime_error("the name screen did not come");
        if (!rec.until([](const e2e::PtySession& p) { return p.cursor() == std::pair{25, 5}; }, 5000))
            throw std::runtime_error("the name prompt did not end at the input field");
        idle_at(f.idle_line, f.idle_line_ticks);

        // The name, key by key: the line editor's echo.
        for (int i = 0; customer[i]; ++i) {
            // The count starts before the key is sent and ends after 20 ms of silence. The cursor
            // is expected one column further for each letter, at 26 after the first. The result of
            // that wait is not checked, so a missing echo costs 2 s and does not stop the run.
            std::size_t b0 = s.bytes_received();
            rec.send(std::string(1, customer[i]));
            int want = 25 + i + 1;
            rec.until([want](const e2e::PtySession& p) { return p.cursor().first == want; }, 2000);
            rec.quiet(20, 500);
            typed.push_back(static_cast<double>(s.bytes_received() - b0));
        }
        rec.send(e2e::keys::enter);
        if (!rec.until([](const e2e::PtySession& p) { return p.text(20, 12, 14) == "IF ANY CORRECT"; }, 5000))
            throw std::runtime_error("no correction question after the name");
        rec.quiet(100);
        rec.send("N\r");
        if (!rec.until([](const e2e::PtySession& p) { return p.cursor() == std::pair{56, 3}; }, 5000))
            throw std::runtime_error("the date prompt did not end at the input field");
        rec.quiet(100);
        rec.send("05-03-1980\r");
        if (!rec.until([](const e2e::PtySession& p) { return p.contains("IF ANY CORRECTIONS IN YOUR DATE"); }, 5000))
            throw std::runtime_error("no correction question after the date");
        rec.quiet(100);
        rec.send("N\r");
        if (!rec.until([](const e2e::PtySession& p) { return p.contains("ASHA DEVI"); }, 5000))
            throw std::runtime_error("no summary");
        idle_at(f.idle_key, f.idle_key_ticks);

        rec.send(" ");
        if (!rec.until(menu_shown, 5000)) throw std::runtime_error("no menu");
        idle_at(f.idle_menu, f.idle_menu_ticks);

        // Every reading, page by page, back to the menu each time.
        for (char choice = '1'; choice <= '8'; ++choice) {
            rec.send(std::string(1, choice));
            rec.quiet(50);
            // Taken after the echo of the digit has settled, so the first page is charged for what
            // Enter brings up and not for the typed choice.
            std::size_t b0 = s.bytes_received();
            rec.send(e2e::keys::enter);
            rec.quiet(250);
            for (int page = 1; page <= 6; ++page) {
                // The menu on the screen at this point means that the choice led nowhere or that
                // the reading ended without a page. Without this check the menu would be counted
                // as a page.
                if (menu_shown(s)) throw std::runtime_error(std::string("reading ") + choice + " showed no page");
                pages.push_back({std::string("reading ") + choice + " page " + std::to_string(page),
                                 s.bytes_received() - b0,
                                 naive_bytes(s.cols(), s.rows(), [&s](int c, int r) { return s.cell(c, r); })});
                // The count starts again before the key, so the next page includes the cost of
                // replacing this one. The return to the menu after the last page is not stored.
                b0 = s.bytes_received();
                rec.send(" ");
                rec.quiet(250);
                if (menu_shown(s)) break;
            }
        }
        rec.send("9\r");
        if (!rec.until([](const e2e::PtySession& p) { return p.contains("Do you want report"); }, 5000))
            throw std::runtime_error("no delivery question");
        rec.quiet(100);
        rec.send("C\r");
        if (!rec.until([](const e2e::PtySession& p) { return p.contains("DO YOU ENTER ANOTHER NAME"); }, 5000))
            throw std::runtime_error("no question for another customer");
        rec.quiet(100);
        rec.send("N\r");
        if (!rec.until([](const e2e::PtySession& p) { return p.text(79, 18, 1) == "\u2500" && p.text(1, 25, 1) == "\u2500"; },
                       10000))
            throw std::runtime_error("the closing screen did not finish");
        rec.quiet(200);
        // Memory and CPU time must be read before the last key. Once the program has ended, its
        // /proc entries no longer hold these figures.
        f.hwm_kb = status_kb(pid, "VmHWM:");
        f.cpu_total = cpu_of(pid).sched_ms;
        rec.send(" ");
        if (!s.wait_exit(10s)) throw std::runtime_error("the program did not end after the closing screen");
    } catch (const std::exception& e) {
        fail(f, e.what());
    }

    const std::string& out = s.output();
    if (first && !o.dump.empty()) std::ofstream(o.dump, std::ios::binary) << out;

    // Frames: reads that came within a few milliseconds of each other.
    std::vector<Frame> frames;
    // at is where the previous chunk ended and so where the next one begins. The gap is measured
    // from the last read and not from the start of the frame: reads at 10, 12, 14.5 and 20 ms make
    // one frame at 10 and another at 20.
    std::size_t at = 0;
    double last_t = -1e9;
    for (const Chunk& c : rec.chunks()) {
        if (frames.empty() || c.t - last_t > 3.0) frames.push_back({c.t, at, c.end});
        else frames.back().end = c.end;
        at = c.end;
        last_t = c.t;
    }
    std::size_t tail = out.size();  // read by wait_exit, unstamped
    if (!frames.empty() && tail > frames.back().end) frames.push_back({rec.now(), frames.back().end, tail});

    // The markers are looked for in this order, each only after the one before it has been seen;
    // several may fall on the same frame. One that is missed also holds up those after it, and the
    // failure message then names the first one missing. A new marker has to stand at its place in
    // the course of the program.
    std::vector<Marker> markers = {
        {"opening", [](const Replay& r) { return r.any_text(); }},
        {"title", [](const Replay& r) { return r.text40(17, 12, 10) == "Numerology"; }},
        {"credits", [](const Replay& r) { return r.text40(6, 5, 3) == "The"; }},
        {"name", [](const Replay& r) { return r.text(19, 3, 1) == "E" && !r.blank(1, 1); }},
        {"name input", [](const Replay& r) { return r.cursor() == std::pair{25, 5}; }},
        {"echo", [](const Replay& r) { return r.text(34, 9, 1) == "A"; }},
        {"name question", [](const Replay& r) { return r.text(20, 12, 2) == "IF"; }},
        {"date", [](const Replay& r) { return r.blank(1, 1) && !r.blank(1, 2) && !r.blank(1, 3); }},
        {"date input", [](const Replay& r) { return r.cursor() == std::pair{56, 3}; }},
        {"another", [](const Replay& r) { return r.contains("DO YOU ENTER ANOTHER NAME"); }},
        {"closing", [](const Replay& r) { return r.text(20, 4, 10) == "NUMEROLOGY"; }},
        {"closing end", [](const Replay& r) { return r.text(79, 18, 1) == "\u2500" && r.text(1, 25, 1) == "\u2500"; }},
    };
    Replay replay(s.cols(), s.rows());
    KeptPenModel model(s.cols(), s.rows());
    std::size_t next = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Frame& fr = frames[i];
        std::string_view bytes(out.data() + fr.begin, fr.end - fr.begin);
        // The bytes must be fed before anything is counted, since both cost figures describe the
        // screen as it is after this frame.
        replay.feed(bytes);
        fr.naive = replay.naive();
        fr.model = model.frame([&replay](int c, int r) { return replay.cell(c, r); }, replay.cursor(),
                               replay.cursor_visible());
        fr.clear = has_clear(bytes);
        while (next < markers.size() && markers[next].holds(replay)) markers[next++].frame = static_cast<int>(i);
    }
    // Returns a pointer into frames, so nothing may be added to that vector from here on. A marker
    // that was not seen gives null, which the helpers below turn into NAN.
    auto frame_of = [&](const char* what) -> const Frame* {
        for (const Marker& m : markers)
            if (std::strcmp(m.what, what) == 0) return m.frame >= 0 ? &frames[m.frame] : nullptr;
        return nullptr;
    };
    auto index_of = [&](const char* what) {
        for (const Marker& m : markers)
            if (std::strcmp(m.what, what) == 0) return m.frame;
        return -1;
    };
    for (const Marker& m : markers)
        if (m.frame < 0) fail(f, std::string("no frame showed the ") + m.what + " screen");

    auto span = [&](const char* a, const char* b) {
        const Frame *fa = frame_of(a), *fb = frame_of(b);
        return fa && fb ? fb->t - fa->t : NAN;
    };
    // Bytes after the first frame of a run of updates up to (not into) the frame that ends it.
    auto bytes_between = [&](const char* a, const char* b) {
        const Frame *fa = frame_of(a), *fb = frame_of(b);
        return fa && fb ? static_cast<double>(fb->begin - fa->end) : NAN;
    };
    // Adds up the frames strictly between the two markers, the same ones bytes_between() covers,
    // so that the ratio of the two compares like with like. With a marker missing or no frame
    // between them the sum is 0.
    auto naive_between = [&](const char* a, const char* b) {
        int ia = index_of(a), ib = index_of(b);
        double n = 0;
        for (int i = ia + 1; ia >= 0 && i < ib; ++i) n += static_cast<double>(frames[i].naive);
        return n;
    };
    auto model_between = [&](const char* a, const char* b) {
        int ia = index_of(a), ib = index_of(b);
        double n = 0;
        for (int i = ia + 1; ia >= 0 && i < ib; ++i) n += static_cast<double>(frames[i].model);
        return n;
    };
    // Frames of a steady run that sent a clear or at least half a screen.
    auto steady = [&](const char* a, const char* b, const char* what) {
        // A single-cell update should be a few dozen bytes, so sending more than half of a full
        // repaint is taken as one even without a clear. With a naive cost of 2400 bytes, 1300 is
        // noted and exactly 1200 is not.
        int ia = index_of(a), ib = index_of(b);
        for (int i = ia + 1; ia >= 0 && i < ib; ++i) {
            const Frame& fr = frames[i];
            if (fr.clear || (fr.end - fr.begin) * 2 > fr.naive) {
                ++f.steady_repaints;
                char note[160];
                std::snprintf(note, sizeof note, "%s: frame at %.1f ms sent %zu bytes%s", what, fr.t,
                              fr.end - fr.begin, fr.clear ? " with a clear" : "");
                f.repaint_notes.push_back(note);
            }
        }
    };

    f.opening = span("opening", "credits");
    f.credits = span("credits", "name");
    f.name_prompt = span("name", "name input");
    f.echo = span("echo", "name question");
    f.date_prompt = span("date", "date input");
    f.closing = span("closing", "closing end");

    f.shower_step = bytes_between("opening", "title") / 199;
    f.m_shower_step = model_between("opening", "title") / 199;
    // The prompt has 36 characters. The first is already on the screen in the "name" frame, which
    // is not part of the sum, and that leaves 35.
    f.m_prompt_char = model_between("name", "name input") / 35;
    f.m_echo_char = model_between("echo", "name question") / (std::strlen(customer) - 1);
    f.shower_naive_ratio = bytes_between("opening", "title") / naive_between("opening", "title");
    f.prompt_char = bytes_between("name", "name input") / 35;
    f.prompt_naive_ratio = bytes_between("name", "name input") / naive_between("name", "name input");
    f.date_prompt_char = bytes_between("date", "date input") / 35;
    // Of the nine characters of the name the first belongs to the "echo" frame, so the bytes are
    // shared among the other eight.
    f.echo_char = bytes_between("echo", "name question") / (std::strlen(customer) - 1);
    f.echo_naive_ratio = bytes_between("echo", "name question") / naive_between("echo", "name question");
    steady("opening", "title", "digit shower");
    steady("name", "name input", "name prompt");
    steady("echo", "name question", "name echo");
    steady("date", "date input", "date prompt");
    // The sum reaches back 78 frames from the last one, so at least that many must come before it;
    // otherwise the figure stays NAN.
    if (int ie = index_of("closing end"); ie >= 78) {
        // The last 79 frames each show one step of the two sweeping lines.
        double b = static_cast<double>(frames[ie].end - frames[ie - 78].begin);
        f.sweep_step = b / 79;
        steady("closing", "closing end", "closing screen");
    }
    typed.erase(typed.begin());  // the first key also brings the cursor in
    f.typed_char = median(typed);
    std::vector<double> pb, pn;
    for (const Page& p : pages) {
        pb.push_back(static_cast<double>(p.bytes));
        pn.push_back(static_cast<double>(p.naive));
    }
    f.page = median(pb);
    f.page_naive = median(pn);
    double naive_total = 0;
    double model_total = 0;
    for (const Frame& fr : frames) {
        naive_total += static_cast<double>(fr.naive);
        model_total += static_cast<double>(fr.model);
    }
    f.m_total = model_total;
    f.total_bytes = static_cast<double>(out.size());
    f.total_frames = static_cast<double>(frames.size());
    // Bytes really sent against what repainting the whole screen at each flush would have cost:
    // 0.05 means a twentieth.
    f.run_naive_ratio = f.total_bytes / naive_total;

    if (!rec.chunks().empty()) f.first_byte = rec.chunks().front().t;
    if (const Frame* fo = frame_of("opening")) f.first_frame = fo->t;

    if (first && o.frames) {
        std::printf("frames of the first consultation (ms after exec, bytes, naive full screen, kept-pen model):\n");
        for (std::size_t i = 0; i < frames.size(); ++i) {
            std::string mark;
            for (const Marker& m : markers)
                if (m.frame == static_cast<int>(i)) mark += std::string(" <") + m.what + ">";
            std::string shown;
            // Shows the start of the frame with control and non-ASCII bytes as escapes. The limit
            // is tested before each byte and an escape is added whole, so the text may run a few
            // characters past 100.
            for (std::size_t k = frames[i].begin; k < frames[i].end && shown.size() < 100; ++k) {
                unsigned char ch = static_cast<unsigned char>(out[k]);
                char hex[8];
                if (ch == 0x1b) shown += "\\e";
                else if (ch < 0x20 || ch >= 0x7f) {
                    std::snprintf(hex, sizeof hex, "\\x%02x", ch);
                    shown += hex;
                } else shown += static_cast<char>(ch);
            }
            std::printf("  %4zu %10.2f %6zu %6zu %6zu%s%s  %s\n", i, frames[i].t, frames[i].end - frames[i].begin,
                        frames[i].naive, frames[i].model, frames[i].clear ? " clear" : "", mark.c_str(), shown.c_str());
        }
        for (const Page& p : pages) std::printf("  %s: %zu bytes (naive %zu)\n", p.what.c_str(), p.bytes, p.naive);
    }
    return f;
}

// ---- start-up alone --------------------------------------------------------------

struct Start {
    double first_byte = NAN, first_frame = NAN;
};

// Measures a single start: launch, wait for the first byte and the first visible character, then
// end the program. If nothing is drawn within 5 s the missing times stay NAN.
Start start_once(const Options& o) {
    Start st;
    e2e::TempDir dir;
    Recorder rec(e2e::Launch{.program = o.program, .cwd = dir.path()});
    // Feed our own replay, so a frame is only counted once something is drawn.
    Replay replay(rec.s().cols(), rec.s().rows());
    std::size_t fed = 0;
    rec.until([&](const e2e::PtySession& p) {
        // The condition is first called before any read, when there are no chunks. Leaving here
        // while nothing new has come keeps front() and back() below from being used on an empty
        // list, and fed makes sure no byte is replayed twice.
        if (p.bytes_received() == fed) return false;
        replay.feed(std::string_view(p.output()).substr(fed));
        fed = p.bytes_received();
        if (std::isnan(st.first_byte)) st.first_byte = rec.chunks().front().t;
        if (replay.any_text()) {
            // The time of the read that completed something visible. Earlier reads may have held
            // nothing but terminal setup.
            st.first_frame = rec.chunks().back().t;
            return true;
        }
        return false;
    }, 5000);
    rec.s().kill(SIGTERM);
    (void)rec.s().wait_exit(5s);
    return st;
}

// ---- the headless figure -----------------------------------------------------------

std::optional<double> headless_median(const Options& o, std::string& line) {
    // The quotes let the path contain spaces. The argument is the number of runs the headless
    // benchmark takes its own median over.
    std::string cmd = "'" + o.headless + "' 200";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return std::nullopt;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) line += buf;
    pclose(p);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    // Relies on the wording of the headless benchmark's summary: seven characters after the start
    // of "median " the number begins, and atof stops at the unit. The full line is handed back as
    // well, so it can be printed even when no number is found.
    auto at = line.find("median ");
    if (at == std::string::npos) return std::nullopt;
    return std::atof(line.c_str() + at + 7);
}

// ---- the table ---------------------------------------------------------------------

struct Row {
    std::string what;
    std::vector<double> values;
    const char* unit;
    // Left empty, the row is for information and gets no verdict.
    std::optional<double> target;  // at most (or below, when strict)
    bool strict = false;
    int decimals = 1;
};

void print_row(const Row& r) {
    double m = median(r.values);
    char value[64], spread[64] = "", target[40] = "", verdict[8] = "";
    std::snprintf(value, sizeof value, "%.*f %s", r.decimals, m, r.unit);
    std::vector<double> v = r.values;
    v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return std::isnan(x); }), v.end());
    // A range needs at least two measured values. With a single one the column stays empty.
    if (v.size() > 1) {
        auto [lo, hi] = std::minmax_element(v.begin(), v.end());
        std::snprintf(spread, sizeof spread, "%.*f .. %.*f", r.decimals, *lo, r.decimals, *hi);
    }
    if (r.target) {
        std::snprintf(target, sizeof target, "%s %.*f", r.strict ? "<" : "<=", r.decimals, *r.target);
        // The verdict uses the unrounded median, so a row can look equal to its target and still
        // miss: 1.00204 is printed as 1.0020 but lies above 1.002. A figure without a measurement
        // counts as a miss.
        bool pass = !std::isnan(m) && (r.strict ? m < *r.target : m <= *r.target);
        std::snprintf(verdict, sizeof verdict, "%s", pass ? "pass" : "MISS");
    }
    std::printf("  %-46s %16s  %-20s %-10s %s\n", r.what.c_str(), value, spread, target, verdict);
}

}  // namespace

// Runs the consultations first, then the extra starts, then the headless benchmark, one after the
// other so that they do not compete for the CPU. The tables are printed at the end, when the
// medians can be taken.
int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            // Moves the loop's own index, so the value is not read again as an option. Options are
            // applied from left to right: --more --runs 2 gives 2 consultations and 30 starts.
            return argv[++i];
        };
        // Text that is not a number becomes 0 in atoi and is raised to 1, so there is at least one
        // consultation for the tables.
        if (a == "--runs") o.runs = std::max(1, std::atoi(value().c_str()));
        else if (a == "--start-runs") o.start_runs = std::max(0, std::atoi(value().c_str()));
        else if (a == "--idle-seconds") o.idle_ms = std::max(1, static_cast<int>(std::atof(value().c_str()) * 1000));
        else if (a == "--more") { o.runs = 7; o.start_runs = 30; }
        else if (a == "--program") o.program = value();
        else if (a == "--headless") o.headless = value();
        else if (a == "--dump") o.dump = value();
        else if (a == "--frames") o.frames = true;
        else {
            usage();
            return a == "--help" || a == "-h" ? 0 : 2;
        }
    }
    // A write to a pipe whose reader has gone then fails with an error and does not end the
    // benchmark. The setting is inherited across exec by child processes that do not reset it.
    signal(SIGPIPE, SIG_IGN);

    std::printf("numerology on a pseudo-terminal: %s\n", o.program.c_str());
    // The estimate is 40 s of script plus the three idle waits, which makes 70 s with the default
    // of 10 s each.
    std::printf("%d consultation(s) of about %.0f s each, %d start(s)\n", o.runs, 40 + 3 * o.idle_ms / 1000.0,
                o.start_runs);
    std::fflush(stdout);

    std::vector<Figures> runs;
    for (int i = 0; i < o.runs; ++i) {
        Figures f = consultation(o, i == 0);
        if (!f.ok) std::printf("  consultation %d: %s\n", i + 1, f.failure.c_str());
        runs.push_back(std::move(f));
        std::printf("  consultation %d done\n", i + 1);
        std::fflush(stdout);
    }
    std::vector<Start> starts;
    for (int i = 0; i < o.start_runs; ++i) starts.push_back(start_once(o));
    std::string headless_line;
    std::optional<double> headless = headless_median(o, headless_line);

    // Collects one figure from all the runs through a pointer to the member, so each row of the
    // table just names its field. The scale changes the unit on the way.
    auto all = [&](double Figures::*m, double scale = 1) {
        std::vector<double> v;
        for (const Figures& f : runs) v.push_back(f.*m * scale);
        return v;
    };
    auto ratio = [&](double Figures::*m, double nominal) { return all(m, 1 / nominal); };

    std::printf("\n  %-46s %16s  %-20s %-10s %s\n", "figure", "median", "range", "target", "");
    std::printf("1. Timing: wall time over the nominal sum of pauses\n");
    // The targets here are ratios: 1.002 allows the 10000 ms opening 20 ms in total, and the 900
    // ms echo 1.8 ms. A ratio below 1 passes too, so look at the range for pauses that are too
    // short.
    print_row({"opening screen, no key (10000 ms)", ratio(&Figures::opening, 10000), "", 1.002, false, 4});
    print_row({"credits (14300 ms)", ratio(&Figures::credits, 14300), "", 1.002, false, 4});
    print_row({"closing screen animation (3340 ms)", ratio(&Figures::closing, 3340), "", 1.002, false, 4});
    print_row({"typed-out name prompt (1800 ms)", ratio(&Figures::name_prompt, 1800), "", 1.002, false, 4});
    print_row({"typed-out date prompt (1800 ms)", ratio(&Figures::date_prompt, 1800), "", 1.002, false, 4});
    print_row({"name echo, 9 characters (900 ms)", ratio(&Figures::echo, 900), "", 1.002, false, 4});

    std::printf("2. Bytes to the terminal\n");
    print_row({"digit shower, per step (one cell)", all(&Figures::shower_step), "B", 24.0});
    print_row({"typed-out prompt, per character", all(&Figures::prompt_char), "B", 24.0});
    print_row({"typed-out date prompt, per character", all(&Figures::date_prompt_char), "B", 24.0});
    print_row({"timed name echo, per character", all(&Figures::echo_char), "B", 24.0});
    print_row({"line editor echo, per typed key", all(&Figures::typed_char), "B", 24.0});
    print_row({"closing sweep, per step (two cells)", all(&Figures::sweep_step), "B", std::nullopt});
    print_row({"one full reading page (median of pages)", all(&Figures::page), "B", std::nullopt, false, 0});
    print_row({"  naive repaint of the same page", all(&Figures::page_naive), "B", std::nullopt, false, 0});
    print_row({"shower bytes / naive repaint per flush", all(&Figures::shower_naive_ratio), "", std::nullopt, false, 4});
    print_row({"prompt bytes / naive repaint per flush", all(&Figures::prompt_naive_ratio), "", std::nullopt, false, 4});
    print_row({"echo bytes / naive repaint per flush", all(&Figures::echo_naive_ratio), "", std::nullopt, false, 4});
    print_row({"whole consultation / naive per flush", all(&Figures::run_naive_ratio), "", std::nullopt, false, 4});
    print_row({"whole consultation, bytes", all(&Figures::total_bytes), "B", std::nullopt, false, 0});
    print_row({"whole consultation, flushes", all(&Figures::total_frames), "", std::nullopt, false, 0});
    std::printf("   a renderer that diffs cells and keeps its pen between flushes (model):\n");
    print_row({"  digit shower, per step", all(&Figures::m_shower_step), "B", 24.0});
    print_row({"  typed-out prompt, per character", all(&Figures::m_prompt_char), "B", 24.0});
    print_row({"  timed name echo, per character", all(&Figures::m_echo_char), "B", 24.0});
    print_row({"  whole consultation, bytes", all(&Figures::m_total), "B", std::nullopt, false, 0});
    std::vector<double> repaints;
    for (const Figures& f : runs) repaints.push_back(f.steady_repaints);
    print_row({"full repaints in single-cell runs", repaints, "", 0.0, false, 0});

    std::printf("3. Idle cost: CPU in 10 s of waiting (scheduler ns clock; /proc stat ticks)\n");
    print_row({"key wait (number summary)", all(&Figures::idle_key), "ms", 5.0, true, 3});
    // The coarse tick clock is a cross-check. With 100 ticks a second a single tick in a 10 s wait
    // is already 10 ms and misses the target, whereas the scheduler's figure can show fractions.
    print_row({"  same, from /proc/<pid>/stat", all(&Figures::idle_key_ticks), "ms", 5.0, true, 0});
    print_row({"line read (name entry)", all(&Figures::idle_line), "ms", 5.0, true, 3});
    print_row({"  same, from /proc/<pid>/stat", all(&Figures::idle_line_ticks), "ms", 5.0, true, 0});
    print_row({"menu choice", all(&Figures::idle_menu), "ms", 5.0, true, 3});
    print_row({"  same, from /proc/<pid>/stat", all(&Figures::idle_menu_ticks), "ms", 5.0, true, 0});
    print_row({"bytes written while idle (all three)", all(&Figures::idle_bytes), "B", 0.0, false, 0});

    std::printf("4. Start and size\n");
    // The starts of the full consultations are samples as well and are joined with the separate
    // ones: 3 and 10 make 13 with the default settings.
    std::vector<double> fb = all(&Figures::first_byte), ff = all(&Figures::first_frame);
    for (const Start& st : starts) {
        fb.push_back(st.first_byte);
        ff.push_back(st.first_frame);
    }
    print_row({"exec to first byte", fb, "ms", std::nullopt, false, 2});
    print_row({"exec to first frame", ff, "ms", 20.0, true, 2});
    print_row({"peak resident memory (VmHWM)", all(&Figures::hwm_kb, 1 / 1024.0), "MB", 8.0, true, 2});
    print_row({"CPU of a whole consultation", all(&Figures::cpu_total), "ms", std::nullopt, false, 1});

    std::printf("5. Headless speed\n");
    if (headless) print_row({"scripted consultation, headless (median)", {*headless}, "ms", std::nullopt, false, 3});
    else std::printf("  bench_headless did not run (%s)\n", o.headless.c_str());
    if (!headless_line.empty()) std::printf("  %s\n", headless_line.c_str());

    // Set by the first note, so the heading is printed once and not at all when there is nothing
    // to list.
    bool notes = false;
    for (const Figures& f : runs)
        for (const std::string& n : f.repaint_notes) {
            if (!notes) std::printf("\nfull repaints where one cell changed:\n");
            notes = true;
            std::printf("  %s\n", n.c_str());
        }
    // The exit status tells whether the script ran through and all its screens were found. A
    // missed target shows in the table but does not change it.
    bool failed = false;
    for (const Figures& f : runs) failed = failed || !f.ok;
    return failed ? 1 : 0;
}
