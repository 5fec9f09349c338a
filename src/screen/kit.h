// Text at a position and frames of PC line glyphs. Positions are column first,
// frames take top row, left column, bottom row, right column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glyph {
inline constexpr char dh = '\xCD', dv = '\xBA', dtl = '\xC9', dbl = '\xC8', dtr = '\xBB', dbr = '\xBC';
inline constexpr char h = '\xC4', v = '\xB3', tl = '\xDA', bl = '\xC0', tr = '\xBF', br = '\xD9';
inline constexpr char top_t = '\xC2', bottom_t = '\xC1', left_t = '\xC3', right_t = '\xB4', cross = '\xC5';
}  // namespace glyph

// Standard output: the text takes the colours already in the cells.
void printxy(short col, short row, const char* s);
// Console output: the text takes the current attribute.
void cprintxy(short col, short row, const char* s);

void dbox(short r1, short c1, short r2, short c2);
void box(short r1, short c1, short r2, short c2);
void hline(short row, short c1, short c2);
void vline(short r1, short r2, short col);
void jhline(short row, short c1, short c2);
void jvline(short r1, short r2, short col);
void pjoin(short col, short row);

// Puts a problem on the bottom row in light red, as far as it fits before the
// last cell, leaving the cursor and the colour as they were. Nothing for an
// empty text.
void show_problem(std::string_view text);
// Puts problems on the bottom rows in light red, each broken at words so that no
// line passes the last but one column, the last at the bottom row and none above
// row `top`; the cursor and the colour stay as they were.
void show_problems(const std::vector<std::string>& texts, int top);
