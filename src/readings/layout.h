// Reading content as data: every line is stored already broken to length and is
// printed exactly as it stands at its own column and row. Nothing is wrapped or cut.
#pragma once

#include <string_view>
#include <vector>

namespace readings {

struct Line {
    short col;
    short row;
    std::string_view text;
};

// The lines shown between two key waits.
using Page = std::vector<Line>;

// The content for one key value: one page or more.
struct Block {
    std::vector<Page> pages;
};

// A block chosen by an exact value inside a family (a name total, a day).
struct Keyed {
    short key;
    Page lines;
};

// The two lists of the two-box readings, each numbered from 1.
struct TwoBox {
    Page lucky;
    Page unlucky;
};

}  // namespace readings
