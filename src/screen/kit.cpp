// Every glyph of a frame is placed with its own cursor move, in a fixed order, so
// frames that touch the last column or overlap come out the same every time.
#include "screen/kit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/wrap.h"

namespace {
// The view is given a length of one because a lone char has no terminating null.
void at(int col, int row, char g) {
    con::gotoxy(col, row);
    con::out(std::string_view(&g, 1));
}
}  // namespace

// The text goes through a "%s" format, so a percent sign inside it is printed as it stands.
void printxy(short col, short row, const char* s) {
    con::gotoxy(col, row);
    con::outf("%s", s);
}

void cprintxy(short col, short row, const char* s) {
    con::gotoxy(col, row);
    con::cputf("%s", s);
}

// Unlike box(), the edges stop one cell short of the corners, so each corner cell is written just
// once.
void dbox(short r1, short c1, short r2, short c2) {
    for (int c = c1 + 1; c <= c2 - 1; ++c) {
        at(c, r1, glyph::dh);
        at(c, r2, glyph::dh);
    }
    for (int r = r1 + 1; r <= r2 - 1; ++r) {
        at(c1, r, glyph::dv);
        at(c2, r, glyph::dv);
    }
    at(c1, r1, glyph::dtl);
    at(c1, r2, glyph::dbl);
    at(c2, r1, glyph::dtr);
    at(c2, r2, glyph::dbr);
}

void box(short r1, short c1, short r2, short c2) {
    // The edges run into the corner cells; the corners then overwrite them.
    for (int c = c1 + 1; c <= c2; ++c) {
        at(c, r1, glyph::h);
        at(c, r2, glyph::h);
    }
    for (int r = r1; r <= r2; ++r) {
        at(c1, r, glyph::v);
        at(c2, r, glyph::v);
    }
    at(c1, r1, glyph::tl);
    at(c1, r2, glyph::bl);
    at(c2, r1, glyph::tr);
    at(c2, r2, glyph::br);
}

// Only the first cell is addressed; the rest rely on the cursor advancing with each glyph. With c2
// below c1 nothing is drawn, but the cursor still moves.
void hline(short row, short c1, short c2) {
    con::gotoxy(c1, row);
    for (int c = c1; c <= c2; ++c) con::out(std::string_view(&glyph::h, 1));
}

void vline(short r1, short r2, short col) {
    for (int r = r1; r <= r2; ++r) at(col, r, glyph::v);
}

// The tees go on last, over the line's own end cells, so c1 and c2 should be the columns of the
// verticals being joined.
void jhline(short row, short c1, short c2) {
    for (int c = c1; c <= c2; ++c) at(c, row, glyph::h);
    at(c1, row, glyph::left_t);
    at(c2, row, glyph::right_t);
}

void jvline(short r1, short r2, short col) {
    for (int r = r1; r <= r2; ++r) at(col, r, glyph::v);
    at(col, r1, glyph::top_t);
    at(col, r2, glyph::bottom_t);
}

void pjoin(short col, short row) { at(col, row, glyph::cross); }

namespace {
constexpr std::size_t room = 79;  // never into the last cell

void bottom_lines(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    int keep_attr = con::attr();
    int col = con::screen().col(), row = con::screen().row();
    con::textattr(0x0C);
    // The block ends on row 25: one line starts at row 25, three start at row 23. More than 25
    // lines would start above row 1, so callers must cap the count.
    int r = 26 - static_cast<int>(lines.size());
    for (const std::string& line : lines) {
        con::gotoxy(1, r++);
        con::cput(line);
    }
    con::textattr(keep_attr);
    con::gotoxy(col, row);
}
}  // namespace

void show_problem(std::string_view text) {
    if (!text.empty()) bottom_lines({platform::fit(text, room)});
}

void show_problems(const std::vector<std::string>& texts, int top) {
    std::vector<std::string> lines;
    for (const std::string& t : texts)
        for (std::string& l : platform::wrap(t, room)) lines.push_back(std::move(l));
    // Rows from `top` to 25 inclusive: top 23 gives three. A `top` off the screen leaves just the
    // bottom row.
    std::size_t rows = top >= 1 && top <= 25 ? static_cast<std::size_t>(26 - top) : 1;
    if (lines.size() > rows) {
        lines.resize(rows);
        // The dots lengthen a line that may already fill the room, so it is fitted again to stay
        // out of the last cell.
        lines.back() = platform::fit(lines.back() + " ...", room);
    }
    bottom_lines(lines);
}
