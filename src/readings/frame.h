// The common page frame of the readings: a cleared screen, a double box across
// columns 1 to 79 with its heading set into the top border, the lines of a page at
// their places, a foot between pages, an end marker and a closing key wait.
#pragma once

#include "readings/layout.h"

namespace readings {

struct Text {
    const char* text = nullptr;  // none when null
    short col = 0, row = 0;
};

struct Frame {
    short top, bottom;
    const char* heading;
    const char* later_heading;  // pages after the first
    short heading_col;
    Text foot;  // at a page break
    Text end;   // after the last page
};

// A box across columns 1 to 79 with its heading set into the top border.
void heading_box(short top, short bottom, const char* heading, short heading_col);
// The same on a cleared screen.
void draw_box(short top, short bottom, const char* heading, short heading_col);
void print_page(const Page& page);

// Shows a block page by page and waits for the closing key; a missing block
// leaves the empty frame with its heading.
void show(const Frame& frame, const Block* block);

// The block for a key 1 to 9, or none.
template <class T>
const T* by_key(const std::vector<T>& table, int key) {
    if (key < 1 || key > static_cast<int>(table.size())) return nullptr;
    return &table[key - 1];
}

// The block of a family with exactly this key, or none.
const Page* by_exact(const std::vector<Keyed>& family, int key);

}  // namespace readings
