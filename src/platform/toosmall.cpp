// The too-small message and where it goes.
#include "platform/toosmall.h"

#include <string>

namespace platform {

std::vector<MessageLine> too_small_message(int cols, int rows) {
    const std::string lines[] = {
        "This window is " + std::to_string(cols) + " x " + std::to_string(rows) + ".",
        "Please make it at least " + std::to_string(need_cols) + " x " + std::to_string(need_rows) + ".",
    };
    std::vector<MessageLine> out;
    // At 20 rows the pair takes rows 9 and 10; at 0 or 1 the sum gives -1, so it is held at 0.
    int row = rows / 2 - 1 < 0 ? 0 : rows / 2 - 1;
    for (const std::string& text : lines) {
        // A one-row window keeps just the size line; without rows or columns the result is empty.
        if (row >= rows || cols <= 0) break;
        int len = static_cast<int>(text.size());
        // At 60 x 20 the first line has 23 characters and starts at column 18; a longer line than
        // the window starts at 0 and loses its end.
        int col = len < cols ? (cols - len) / 2 : 0;
        out.push_back({row, col, text.substr(0, static_cast<std::size_t>(cols - col))});
        ++row;
    }
    return out;
}

}  // namespace platform
