// The renderer: the text screen compared with the copy shown last, and only
// changed cells sent, with the pen (colours, video attributes, line set) and the
// cursor position of the terminal kept in mind from one update to the next, so
// that a one-cell change costs a cursor move and the glyph. Each update leaves in
// one write. Runs of one character are sent as they are, never as a repeat count:
// some emulators misplace the cell after a repeat that ends one short of the last
// column. The control strings are the terminal's own, from terminfo.
#include "platform/posix/renderer.h"

#include "platform/toosmall.h"

#include <curses.h>
#include <term.h>
// term.h names every capability as a macro; this one is a name of ours.
#undef cursor_visible

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform::posix {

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

void Renderer::Snapshot::take(const TextScreen& s) {
    for (int r = 1; r <= TextScreen::rows; ++r)
        for (int c = 1; c <= TextScreen::max_cols; ++c) cells[(r - 1) * TextScreen::max_cols + (c - 1)] = s.cell(c, r);
    width = s.width();
    col = s.col();
    row = s.row();
    cursor = s.cursor_visible();
}

bool Renderer::plan() {
    plan_caps();
    if (!caps.cup) return false;
    plan_glyphs();
    plan_looks();
    return true;
}

void Renderer::present(const TextScreen& screen) {
    latest.take(screen);
    have_latest = true;
    if (!too_small) render();
}

void Renderer::resize(int r, int c) {
    rows = r;
    cols = c;
    too_small = platform::too_small(cols, rows);
    forget();
    if (too_small) show_too_small();
    else if (have_latest) render();
}

void Renderer::enter() {
    append_unpadded(out, caps.smcup);
    append_unpadded(out, caps.enacs);
    send();
    forget();
}

void Renderer::leave() {
    std::string back;
    if (rows > 0) append_unpadded(back, tiparm(caps.cup, rows - 1, 0));
    append_unpadded(back, caps.sgr0);
    if (palette) append_unpadded(back, caps.op);
    append_unpadded(back, caps.cnorm);
    append_unpadded(back, caps.rmcup);
    out = back;
    if (!send()) {
        // The terminal took nothing for a while and the program is ending: what
        // waits for it is dropped, so that these bytes are the next it reads.
        // CAN first ends a sequence that was cut off half way.
        tcflush(fd_, TCOFLUSH);
        out = "\x18" + back;
        std::size_t done = 0;
        while (done < out.size()) {
            ssize_t n = ::write(fd_, out.data() + done, out.size() - done);
            if (n > 0) done += static_cast<std::size_t>(n);
            else if (!(n < 0 && errno == EINTR)) break;
        }
        out.clear();
    }
    forget();
}

std::string Renderer::reset_bytes() const {
    std::string s;
    append_unpadded(s, caps.cnorm ? caps.cnorm : "\033[?25h");
    append_unpadded(s, caps.sgr0 ? caps.sgr0 : "\033[0m");
    append_unpadded(s, caps.op);
    append_unpadded(s, caps.rmcup);
    return s;
}

void Renderer::ring() {
    if (!caps.bel) return;
    append_unpadded(out, caps.bel);
    send();
}

void Renderer::forget() {
    pen = Pen{};
    at_y = at_x = -1;
    cursor_state = -1;
    repaint = true;
}

void Renderer::set_output(int fd, bool (*wait_writable)(int fd)) {
    fd_ = fd;
    wait_writable_ = wait_writable;
    int flags = fcntl(fd, F_GETFL);
    blocking_ = flags >= 0 && !(flags & O_NONBLOCK);
}

// The update leaves in one piece, however many writes the terminal takes it in.
// An update given up half way leaves the terminal in a state nobody knows.
// On a descriptor that blocks, a write begins only once there is room, and takes a
// piece at a time: a write that has written something returns when a signal comes,
// while one that waits for room from the start is restarted and holds the signal off.
bool Renderer::send() {
    constexpr std::size_t piece = 4096;
    const char* p = out.data();
    std::size_t left = out.size();
    while (left > 0) {
        if (blocking_ && wait_writable_ && !wait_writable_(fd_)) break;
        ssize_t n = ::write(fd_, p, blocking_ && left > piece ? piece : left);
        if (n > 0) {
            p += n;
            left -= static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (wait_writable_ && wait_writable_(fd_)) continue;
            if (!wait_writable_) {
                pollfd pf{fd_, POLLOUT, 0};
                poll(&pf, 1, 100);
                continue;
            }
            break;
        } else {
            break;  // the terminal is gone
        }
    }
    out.clear();
    if (left > 0) forget();
    return left == 0;
}

// ---- drawing -----------------------------------------------------------------

// What terminal column `part` of a cell shows: its glyph, or in 40 columns the
// blank beside it.
const Renderer::Glyph& Renderer::glyph_of(const Cell& c, int part) const {
    if (part > 0 || looks[c.attr].hidden) return glyphs[' '];
    return glyphs[c.ch];
}

bool Renderer::blank(const Cell& c, int part) const {
    const Glyph& g = glyph_of(c, part);
    return !g.acs && g.length == 1 && g.bytes[0] == ' ';
}

// Whether a blank of this look can be made by erasing: erasing takes the pen's
// background colour (where the terminal says it does) but none of its video
// attributes.
bool Renderer::erasable(const Look& l) const {
    return !(l.video & (v_reverse | v_underline)) && (palette == 0 || caps.bce);
}

// The pen for one glyph; a blank looks the same in either character set.
void Renderer::set_pen(const Look& l, const Glyph& g) {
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
void Renderer::move_to(int y, int x) {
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
void Renderer::put_at(int y, int x, const Cell& c, int part) {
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
void Renderer::put_corner(int y, int x, const Cell& c, int part) {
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
void Renderer::render() {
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

void Renderer::show_too_small() {
    append_unpadded(out, caps.civis);
    append_unpadded(out, caps.sgr0);
    if (palette) append_unpadded(out, caps.op);
    append_unpadded(out, caps.clear);
    for (const MessageLine& line : too_small_message(cols, rows)) {
        std::string text = line.text;
        // The last cell of a terminal that scrolls as soon as it is written stays empty.
        if (line.row == rows - 1 && caps.am && !caps.xenl && line.col + static_cast<int>(text.size()) >= cols)
            text.resize(text.empty() ? 0 : text.size() - 1);
        append_unpadded(out, tiparm(caps.cup, line.row, line.col));
        out += text;
    }
    send();
    forget();  // the message covers the screen
    cursor_state = 0;
}

}  // namespace platform::posix
