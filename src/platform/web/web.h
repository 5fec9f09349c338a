// The parts of the browser backend and what they share. The page (our page
// script) sits on the other side of every call into JavaScript; each
// part talks to it through `Module.page`, which the page hands to the module.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "platform/backend.h"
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

// Keys from the page's input queue through the shared decoder; pauses on chained
// absolute deadlines. Every wait is one promise: input or the deadline resolves it.
class Input {
public:
    int read_key();
    bool key_waiting();
    void pause(int ms);

private:
    void take_input();
    void collect();

    KeyDecoder decoder_{KeyDecoder::Charset::utf8};
    std::deque<int> keys_;
    double deadline_ = 0;   // milliseconds on the page's monotonic clock
    bool chained_ = false;
};

// The square-wave tone through Web Audio; 0 is silence.
void tone(int hz);

// The report in a print page and the browser's print dialog.
PrintResult print(const std::string& path);

}  // namespace platform::web
