// What a window smaller than the text screen shows instead of it: two lines that
// say its size and the size it needs, centred, cut to the window.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The window the screen needs: 80 columns by 25 rows.
inline constexpr int need_cols = 80;
inline constexpr int need_rows = 25;

inline bool too_small(int cols, int rows) { return cols < need_cols || rows < need_rows; }

struct MessageLine {
    int row;  // from 0
    int col;  // from 0
    std::string text;
};

// The message for a window of `cols` by `rows`, only the lines and characters
// that fit in it.
std::vector<MessageLine> too_small_message(int cols, int rows);

}  // namespace platform
