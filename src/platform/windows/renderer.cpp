// The renderer: the text screen drawn into the console buffer with
// WriteConsoleOutputW, only the rectangle that holds the changed cells. Glyphs go
// from code page 437 to Unicode through the shared table; a PC attribute is a
// console attribute as it stands, except bit 7: the console has no blink, so
// blinking cells are drawn blank in the off half of each blink period and the bit
// never reaches the console as a bright background. In 40 columns every cell takes
// two console cells, the glyph and a blank beside it, as on Unix.

#include "platform/cp437.h"
#include "platform/toosmall.h"
#include "platform/windows/winconsole.h"

namespace platform::windows {

namespace {

constexpr int cols = TextScreen::max_cols;
constexpr int rows = TextScreen::rows;

CHAR_INFO char_info(wchar_t ch, WORD attr) {
    CHAR_INFO ci{};
    ci.Char.UnicodeChar = ch;
    ci.Attributes = attr;
    return ci;
}

bool same(const CHAR_INFO& a, const CHAR_INFO& b) {
    return a.Char.UnicodeChar == b.Char.UnicodeChar && a.Attributes == b.Attributes;
}

}  // namespace

void Renderer::draw(HANDLE out, const TextScreen& screen, bool blink_on, bool all) {
    std::array<CHAR_INFO, rows * cols> want{};
    int scale = screen.width() == 40 ? 2 : 1;
    blinks_ = false;
    for (int r = 1; r <= rows; ++r)
        for (int x = 0; x < cols; ++x) {
            const Cell& c = screen.cell(x / scale + 1, r);
            WORD attr = static_cast<WORD>(c.attr & 0x7F);
            wchar_t ch = L' ';
            if (x % scale == 0) {
                char32_t cp = cp437::to_unicode(c.ch);
                ch = cp > 0xFFFF ? L'?' : static_cast<wchar_t>(cp);
            }
            if ((c.attr & 0x80) && ch != L' ') {
                blinks_ = true;
                if (!blink_on) ch = L' ';
            }
            want[(r - 1) * cols + x] = char_info(ch, attr);
        }

    // The rectangle around every changed cell.
    int top = rows, bottom = -1, left = cols, right = -1;
    for (int r = 0; r < rows; ++r)
        for (int x = 0; x < cols; ++x) {
            int i = r * cols + x;
            if (all || !known_ || !same(want[i], shown_[i])) {
                if (r < top) top = r;
                if (r > bottom) bottom = r;
                if (x < left) left = x;
                if (x > right) right = x;
            }
        }

    bool hide = !screen.cursor_visible();
    if (hide && cursor_visible_ != 0) {
        // Hidden before the drawing, so it never flickers across the cells.
        CONSOLE_CURSOR_INFO ci{25, FALSE};
        SetConsoleCursorInfo(out, &ci);
        cursor_visible_ = 0;
    }
    if (bottom >= 0) {
        SMALL_RECT region{static_cast<SHORT>(left), static_cast<SHORT>(top), static_cast<SHORT>(right),
                          static_cast<SHORT>(bottom)};
        WriteConsoleOutputW(out, want.data(), COORD{cols, rows}, COORD{static_cast<SHORT>(left), static_cast<SHORT>(top)},
                            &region);
        shown_ = want;
        known_ = true;
    }
    if (!hide) {
        int x = (screen.col() - 1) * scale, y = screen.row() - 1;
        if (all || x != cursor_x_ || y != cursor_y_) {
            SetConsoleCursorPosition(out, COORD{static_cast<SHORT>(x), static_cast<SHORT>(y)});
            cursor_x_ = x;
            cursor_y_ = y;
        }
        if (all || cursor_visible_ != 1) {
            CONSOLE_CURSOR_INFO ci{25, TRUE};
            SetConsoleCursorInfo(out, &ci);
            cursor_visible_ = 1;
        }
    }
}

void Renderer::draw_too_small(HANDLE out, int width, int height) {
    CONSOLE_CURSOR_INFO ci{25, FALSE};
    SetConsoleCursorInfo(out, &ci);
    cursor_visible_ = 0;
    DWORD n = 0;
    DWORD cells = static_cast<DWORD>(width > 0 ? width : 0) * static_cast<DWORD>(height > 0 ? height : 0);
    FillConsoleOutputCharacterW(out, L' ', cells, COORD{0, 0}, &n);
    FillConsoleOutputAttribute(out, 0x07, cells, COORD{0, 0}, &n);
    for (const MessageLine& line : too_small_message(width, height)) {
        std::wstring w(line.text.begin(), line.text.end());
        WriteConsoleOutputCharacterW(out, w.data(), static_cast<DWORD>(w.size()),
                                     COORD{static_cast<SHORT>(line.col), static_cast<SHORT>(line.row)}, &n);
    }
    known_ = false;
    cursor_x_ = cursor_y_ = -1;
}

}  // namespace platform::windows
