// The parts of the browser backend and what they share. The page (our page
// script) sits on the other side of every call into JavaScript; each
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

// The text screen handed to the page, which draws the cells: every update that
// changes something, as the whole grid of cells with the width and the cursor.
class Renderer {
public:
    void present(const TextScreen& screen);

private:
    int width_ = 0;  // 0: nothing shown yet
    bool cursor_visible_ = false;
    int col_ = 0;
    int row_ = 0;
    // The cells as last handed over: two bytes each, 80 a row whatever the width.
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
