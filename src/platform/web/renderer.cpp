// The renderer: the text screen handed to the page as it is, two bytes a cell
// (code page 437 byte, attribute), with the width and the cursor. The page draws
// the cells itself (rows of text, a run of cells of one attribute per element), so
// nothing is encoded here; an update that changes nothing is not sent at all.
#include <emscripten.h>

#include "platform/cp437.h"
#include "platform/web/web.h"

namespace platform::web {

namespace {

// clang-format off
EM_JS(void, page_show, (const std::uint8_t* cells, int width, int col, int row, int cursor), {
    Module.page.show(HEAPU8.slice(cells, cells + 4000), width, col, row, cursor !== 0);
});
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

void Renderer::present(const TextScreen& s) {
    bool changed = width_ != s.width() || cursor_visible_ != s.cursor_visible() ||
                   (s.cursor_visible() && (col_ != s.col() || row_ != s.row()));
    width_ = s.width();
    cursor_visible_ = s.cursor_visible();
    col_ = s.col();
    row_ = s.row();
    for (int r = 1; r <= TextScreen::rows; ++r)
        for (int c = 1; c <= TextScreen::max_cols; ++c) {
            // Cells beyond the width are not shown: blanks.
            Cell cell = c <= width_ ? s.cell(c, r) : Cell{};
            std::size_t i = static_cast<std::size_t>((r - 1) * TextScreen::max_cols + (c - 1));
            if (wire_[2 * i] == cell.ch && wire_[2 * i + 1] == cell.attr) continue;
            wire_[2 * i] = cell.ch;
            wire_[2 * i + 1] = cell.attr;
            changed = true;
        }
    if (changed) page_show(wire_.data(), width_, col_, row_, cursor_visible_ ? 1 : 0);
}

}  // namespace platform::web
