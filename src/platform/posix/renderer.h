// The renderer owns everything about turning the text screen into terminal
// bytes: the terminal's control strings (from terminfo), how each byte and each
// attribute is drawn here, the copy of the screen last shown, and the pen and
// cursor position the terminal holds after our output. The session decides when
// to draw; the renderer decides what to send.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include "platform/textscreen.h"

namespace platform::posix {

class Renderer {
public:
    // Reads the terminal's strings and plans glyphs and colours. False when the
    // terminal cannot place the cursor.
    bool plan();

    // The screen as presented; drawn at once unless the window is too small.
    void present(const TextScreen& screen);
    // A new window size: the screen again from scratch, or the too-small message.
    void resize(int rows, int cols);
    bool window_too_small() const { return too_small; }

    // Our screen: the alternate screen with the line set ready.
    void enter();
    // The shell's screen: cursor to the bottom line, plain pen, cursor shown.
    void leave();
    // Nothing the terminal shows or holds may be built on any more.
    void forget();
    // The terminal's bell, where it has one.
    void ring();

    // The bytes that undo our changes to the terminal, for the signal handlers,
    // which cannot ask terminfo.
    std::string reset_bytes() const;

    // Where updates go, and what waits while the terminal takes no more output:
    // it returns false to give the rest of the update up.
    void set_output(int fd, bool (*wait_writable)(int fd));

private:
    // Video attributes as the renderer counts them.
    static constexpr unsigned v_bold = 1;
    static constexpr unsigned v_blink = 2;
    static constexpr unsigned v_reverse = 4;
    static constexpr unsigned v_underline = 8;

    struct Glyph {
        char bytes[MB_LEN_MAX > 8 ? MB_LEN_MAX : 8] = {' '};
        std::uint8_t length = 1;
        bool acs = false;
    };
    struct Look {
        unsigned video = 0;
        short fg = -1;  // -1: no colour set
        short bg = -1;
        bool hidden = false;  // no colours to hide the glyph with: draw a blank
    };
    struct Pen {
        bool known = false;
        unsigned video = 0;
        bool acs = false;
        short fg = -1;  // -1: the terminal's own colour
        short bg = -1;
    };
    struct Caps {
        const char *cup = nullptr, *hpa = nullptr, *vpa = nullptr, *cuf = nullptr, *cuf1 = nullptr,
                   *cub1 = nullptr, *cr = nullptr, *home = nullptr, *clear = nullptr;
        const char *sgr = nullptr, *sgr0 = nullptr, *bold = nullptr, *blink = nullptr, *rev = nullptr,
                   *smul = nullptr, *smacs = nullptr, *rmacs = nullptr, *enacs = nullptr;
        const char *setaf = nullptr, *setab = nullptr, *op = nullptr;
        const char *civis = nullptr, *cnorm = nullptr, *bel = nullptr, *smcup = nullptr, *rmcup = nullptr;
        const char *smir = nullptr, *rmir = nullptr, *ich1 = nullptr, *ech = nullptr, *el = nullptr;
        bool am = false, xenl = false, msgr = false, bce = false;
    };
    // What the screen held when it was last shown.
    struct Snapshot {
        std::array<Cell, TextScreen::rows * TextScreen::max_cols> cells{};
        int width = 80;
        int col = 1;
        int row = 1;
        bool cursor = true;

        const Cell& at(int c, int r) const { return cells[(r - 1) * TextScreen::max_cols + (c - 1)]; }
        void take(const TextScreen& s);
    };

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
    bool send();  // false: given up

    Caps caps;
    int palette = 0;  // colours used: 16, 8 or 0
    std::array<Glyph, 256> glyphs{};
    std::array<Look, 256> looks{};

    Snapshot latest;  // the screen as last presented
    Snapshot shown;   // what the terminal shows of it
    bool have_latest = false;
    bool repaint = true;    // the terminal holds nothing we can build on
    int cursor_state = -1;  // cursor shown (1), hidden (0), not known (-1)

    // The terminal's state as our output leaves it.
    Pen pen;
    int at_y = -1;  // cursor row and column from 0; -1: not known
    int at_x = -1;
    std::string out;  // one update, sent in one go
    int fd_ = 1;
    bool (*wait_writable_)(int fd) = nullptr;
    bool blocking_ = false;  // fd_ waits for room itself (standard output, shared with the shell)

    int rows = 0;  // the window
    int cols = 0;
    bool too_small = false;
};

// Appends a control string without its padding marks: nothing here waits on a
// slow line.
void append_unpadded(std::string& out, const char* s);

}  // namespace platform::posix
