// Cursor movement, wrapping and scrolling follow the PC BIOS teletype: a character
// in the last column moves the cursor to the next row, and past the last row the
// screen scrolls up one row.
#include "platform/textscreen.h"

namespace platform {

TextScreen::TextScreen() { clear(); }

void TextScreen::set_mode(int mode) {
    width_ = (mode == 0 || mode == 1) ? 40 : 80;
    attr_ = 0x07;
    cursor_visible_ = true;
    clear();
}

void TextScreen::gotoxy(int col, int row) {
    if (col < 1 || col > width_ || row < 1 || row > rows) return;
    col_ = col;
    row_ = row;
    ++version_;
}

void TextScreen::clear() {
    cells_.fill(Cell{' ', attr_});
    col_ = 1;
    row_ = 1;
    ++version_;
}

void TextScreen::scroll_up() {
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c <= max_cols; ++c) cells_[index(c, r)] = cells_[index(c, r + 1)];
    // The new bottom row takes the attribute of the cell the cursor left.
    for (int c = 1; c <= max_cols; ++c) cells_[index(c, rows)] = Cell{' ', cells_[index(c, rows - 1)].attr};
}

void TextScreen::advance() {
    if (++col_ <= width_) return;
    col_ = 1;
    if (++row_ > rows) {
        row_ = rows;
        scroll_up();
    }
}

void TextScreen::put(std::uint8_t ch, bool with_attr) {
    ++version_;
    switch (ch) {
    case '\n':  // text-mode output: a line break returns to column 1
        col_ = width_;
        advance();
        return;
    case '\r':
        col_ = 1;
        return;
    case '\b':
        if (col_ > 1) --col_;
        return;
    case '\a':
        return;
    default:
        put_glyph(ch, with_attr);
        return;
    }
}

void TextScreen::put_glyph(std::uint8_t ch, bool with_attr) {
    ++version_;
    Cell& c = cells_[index(col_, row_)];
    c.ch = ch;
    if (with_attr) c.attr = attr_;
    advance();
}

void TextScreen::write(std::string_view s, bool with_attr) {
    for (char ch : s) put(static_cast<std::uint8_t>(ch), with_attr);
}

std::string TextScreen::row_text(int row) const {
    std::string s;
    for (int c = 1; c <= width_; ++c) s += static_cast<char>(cell(c, row).ch);
    return s;
}

}  // namespace platform
