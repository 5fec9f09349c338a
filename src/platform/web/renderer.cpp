// The renderer: the text screen as xterm.js escape sequences. Only cells that
// changed since the last update are sent, with the pen and the cursor position
// kept in mind between updates, and each update leaves in one write. The PC
// colours are the terminal's 16 palette colours (the page sets the PC palette), so
// a cell costs at most a move, one colour sequence and its glyph. 40 columns: the
// left half of the terminal, which the page shows twice as wide, so cells map one
// to one.
#include <emscripten.h>

#include <cstdio>

#include "platform/cp437.h"
#include "platform/palette.h"
#include "platform/web/web.h"

namespace platform::web {

namespace {

// clang-format off
EM_JS(void, page_write, (const char* data, int length, const std::uint8_t* cells, int width, int col, int row, int cursor), {
    Module.page.show(UTF8ToString(data, length), HEAPU8.slice(cells, cells + 4000), width, col, row, cursor !== 0);
});
EM_JS(int, page_blink_on, (), { return Module.page.blinkOn() ? 1 : 0; });
// clang-format on

}  // namespace

const std::string& glyph(std::uint8_t b) {
    static const auto table = [] {
        std::array<std::string, 256> t;
        for (int i = 0; i < 256; ++i) t[i] = cp437::utf8(cp437::to_unicode(static_cast<std::uint8_t>(i)));
        return t;
    }();
    return table[b];
}

void Renderer::forget() {
    width_ = 0;
    cursor_state_ = -1;
    pen_ = Pen{};
    at_y_ = at_x_ = -1;
}

void Renderer::move_to(int y, int x) {
    if (at_y_ == y && at_x_ == x) return;
    char buf[24];
    if (at_y_ == y && at_x_ >= 0 && x > at_x_) std::snprintf(buf, sizeof buf, "\x1b[%dC", x - at_x_);
    else std::snprintf(buf, sizeof buf, "\x1b[%d;%dH", y + 1, x + 1);
    out_ += buf;
    at_y_ = y;
    at_x_ = x;
}

void Renderer::set_pen(std::uint8_t attr, bool hidden) {
    // A hidden glyph is a blank: only its background counts.
    if (pen_.known && (pen_.attr == attr || (hidden && (pen_.attr & 0x70) == (attr & 0x70)))) return;
    int fg = attr & 0x0F;
    int bg = (attr >> 4) & 0x07;
    char buf[24];
    std::snprintf(buf, sizeof buf, "\x1b[0;%d;%dm", (fg & 8 ? 90 : 30) + ansi_of_pc(fg & 7), 40 + ansi_of_pc(bg));
    out_ += buf;
    pen_ = Pen{true, attr, hidden};
}

void Renderer::put(int y, int x, const Cell& c, bool hidden) {
    move_to(y, x);
    set_pen(c.attr, hidden);
    out_ += hidden ? glyph(' ') : glyph(c.ch);
    // At the last column the cursor stays put (no autowrap); anywhere else it steps on.
    at_x_ = x + 1 < width_ ? x + 1 : -1;
    if (at_x_ < 0) at_y_ = -1;
}

void Renderer::present(const TextScreen& s) {
    bool blink_on = page_blink_on() != 0;
    bool all = width_ != s.width();
    width_ = s.width();
    if (all) {
        // A new width: the page shows the half or the whole of the terminal.
        out_ += "\x1b[?7l";
        pen_ = Pen{};
        at_y_ = at_x_ = -1;
    }
    if (!s.cursor_visible() && cursor_state_ != 0) out_ += "\x1b[?25l";
    for (int r = 1; r <= TextScreen::rows; ++r)
        for (int c = 1; c <= width_; ++c) {
            const Cell& cell = s.cell(c, r);
            Cell& was = shown_[(r - 1) * TextScreen::max_cols + (c - 1)];
            if (!all && cell == was) continue;
            was = cell;
            put(r - 1, c - 1, cell, (cell.attr & 0x80) && !blink_on);
        }
    if (s.cursor_visible()) {
        move_to(s.row() - 1, s.col() - 1);
        if (cursor_state_ != 1) out_ += "\x1b[?25h";
        cursor_state_ = 1;
    } else {
        cursor_state_ = 0;
    }
    if (out_.empty()) return;
    for (int i = 0; i < TextScreen::rows * TextScreen::max_cols; ++i) {
        wire_[2 * i] = shown_[i].ch;
        wire_[2 * i + 1] = shown_[i].attr;
    }
    page_write(out_.data(), static_cast<int>(out_.size()), wire_.data(), width_, s.col(), s.row(),
               s.cursor_visible() ? 1 : 0);
    out_.clear();
}

}  // namespace platform::web
