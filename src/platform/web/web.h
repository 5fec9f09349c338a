// The parts of the browser backend and what they share. The page (our page
// script with xterm.js) sits on the other side of every call into JavaScript; each
// part talks to it through `Module.page`, which the page hands to the module.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/keydecode.h"
#include "platform/textscreen.h"

namespace platform::web {

// The UTF-8 glyph of a code page 437 byte, as the page shows it.
const std::string& glyph(std::uint8_t b);

// The text screen drawn in xterm.js: changed cells only, the pen and the cursor
// position of the terminal kept from one update to the next, each update one
// write. Blinking cells are drawn in the page's current blink phase; the page
// toggles them in between without disturbing the pen (it saves and restores it).
class Renderer {
public:
    void present(const TextScreen& screen);
    // The terminal holds nothing we can build on: the next update draws it all.
    void forget();

private:
    struct Pen {
        bool known = false;
        std::uint8_t attr = 0;
        bool hidden = false;
    };
    void move_to(int y, int x);
    void set_pen(std::uint8_t attr, bool hidden);
    void put(int y, int x, const Cell& c, bool hidden);

    // What the terminal shows.
    std::array<Cell, TextScreen::rows * TextScreen::max_cols> shown_{};
    int width_ = 0;  // 0: nothing shown yet
    int cursor_state_ = -1;
    Pen pen_;
    int at_y_ = -1;  // terminal cursor from 0; -1: not known
    int at_x_ = -1;
    std::string out_;
    // The cells as handed over, for the page's copy (what `screen()` reads).
    std::array<std::uint8_t, TextScreen::rows * TextScreen::max_cols * 2> wire_{};
};

// Keys from the page's input queue through the shared decoder into the shared
// keyboard, which also paces the pauses. Every wait is one promise: input
// resolves a key wait, the deadline a pause.
class Input : private KeySource {
public:
    int read_key() { return keyboard_.read_key(*this); }
    bool key_waiting();
    void pause(int ms) { keyboard_.pause(ms, *this); }

private:
    void take_input();

    void settle() override { take_input(); }
    bool too_small() override { return false; }  // the page fits the terminal to the screen
    bool ended() override { return false; }      // the page stays while the program runs
    void wait_for_key() override;
    std::int64_t now_ns() override;
    void wait_until(std::int64_t deadline_ns) override;

    KeyDecoder decoder_{KeyDecoder::Charset::utf8};
    PrintFlags print_;  // the print dialog is the browser's: Ctrl-C always ends
    Keyboard keyboard_{print_};
};

// The square-wave tone through Web Audio; 0 is silence.
void tone(int hz);

// The report in a print page and the browser's print dialog.
PrintResult print(const std::string& path);

}  // namespace platform::web
