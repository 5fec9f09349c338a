// The in-memory PC text screen: a grid of cells, each one code page 437 byte and
// one attribute byte, with a cursor and a current attribute. It knows nothing of
// terminals; a renderer shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    bool operator==(const Cell&) const = default;
};

class TextScreen {
public:
    static constexpr int rows = 25;
    static constexpr int max_cols = 80;

    TextScreen();

    int width() const { return width_; }
    int height() const { return rows; }

    // Modes 0 and 1 are 40 columns, every other mode 80; the screen is cleared
    // and the cursor made visible again.
    void set_mode(int mode);

    // 1-based, column first; a position outside the screen is ignored.
    void gotoxy(int col, int row);
    int col() const { return col_; }
    int row() const { return row_; }

    void set_attr(std::uint8_t a) { attr_ = a; }
    std::uint8_t attr() const { return attr_; }

    // Blanks in the current attribute, cursor home.
    void clear();

    // One write routine for both output paths: with_attr stores the current
    // attribute (console output), otherwise the cell keeps its own (standard output).
    // Bell, backspace, line feed and carriage return act as controls here.
    void put(std::uint8_t ch, bool with_attr);
    // Every byte as its glyph, control bytes included.
    void put_glyph(std::uint8_t ch, bool with_attr);
    void write(std::string_view s, bool with_attr);

    void set_cursor_visible(bool v) { cursor_visible_ = v; }
    bool cursor_visible() const { return cursor_visible_; }

    const Cell& cell(int col, int row) const { return cells_[index(col, row)]; }
    std::string row_text(int row) const;

    // Counts every change of content, mode or cursor, so a renderer can skip idle flushes.
    std::uint64_t version() const { return version_; }

private:
    static int index(int col, int row) { return (row - 1) * max_cols + (col - 1); }
    void advance();
    void scroll_up();

    std::array<Cell, rows * max_cols> cells_{};
    int width_ = 80;
    int col_ = 1;
    int row_ = 1;
    std::uint8_t attr_ = 0x07;
    bool cursor_visible_ = true;
    std::uint64_t version_ = 0;
};

}  // namespace platform
