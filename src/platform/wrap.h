// Messages fitted to the columns they have: one line cut at a word with "..."
// where it must be cut, or several lines broken at words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The text as it is when it fits in `room` columns; otherwise cut after the last
// whole word that leaves room for "...", which follows it (a first word too long
// for that is cut within itself).
std::string fit(std::string_view text, std::size_t room);

// The text in lines of at most `width` columns, broken at blanks; a word longer
// than a line is broken where the line ends. Line breaks in the text are kept.
std::vector<std::string> wrap(std::string_view text, std::size_t width);

}  // namespace platform
