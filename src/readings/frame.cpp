// The page frame every reading shares: heading box, pages, feet and the end marker.
#include "readings/frame.h"

#include "platform/console.h"
#include "screen/kit.h"

namespace readings {

// Draws the boxed pages of the readings and steps the reader through them. show() drives the rest:
// it draws the box, prints one page, and at each page break waits for a key before clearing for
// the next. heading_box() leaves the screen as it is, so a second box can join the first, while
// draw_box() starts afresh.
void heading_box(short top, short bottom, const char* heading, short heading_col) {
    dbox(top, 1, bottom, 79);
    printxy(heading_col, top, heading);
}

void draw_box(short top, short bottom, const char* heading, short heading_col) {
    con::clrscr();
    heading_box(top, bottom, heading, heading_col);
}

void print_page(const Page& page) {
    // The text is a string_view, which need not end in a null, so it is copied into a std::string
    // to give printxy a proper C string.
    for (const Line& line : page) printxy(line.col, line.row, std::string(line.text).c_str());
}

void show(const Frame& f, const Block* block) {
    draw_box(f.top, f.bottom, f.heading, f.heading_col);
    if (block) {
        for (std::size_t i = 0; i < block->pages.size(); ++i) {
            // The foot and the key wait come before the redraw, because draw_box() clears the page
            // being read. A block with one page never shows the foot.
            if (i > 0) {
                if (f.foot.text) printxy(f.foot.col, f.foot.row, f.foot.text);
                con::getkey();
                draw_box(f.top, f.bottom, f.later_heading ? f.later_heading : f.heading, f.heading_col);
            }
            print_page(block->pages[i]);
        }
        // Sits inside the test for a block, so an empty frame gets no end marker.
        if (f.end.text) printxy(f.end.col, f.end.row, f.end.text);
    }
    con::getkey();
}

// Compares keys instead of indexing, so the keys may have gaps and stand in any order; with
// duplicates the first wins. The pointer leads into the family's own storage and holds only while
// that vector is unchanged.
const Page* by_exact(const std::vector<Keyed>& family, int key) {
    for (const Keyed& k : family)
        if (k.key == key) return &k.lines;
    return nullptr;
}

}  // namespace readings
