// Plain text for paper: words filled into lines that fit a printer's 80
// columns, headings underlined, "\n" for every line break. What goes out to a
// file or the printer turns the line breaks into the system's own.
#pragma once

#include <string>
#include <string_view>

namespace desk::plain {

// The widest line written, with a margin inside the printer's 80 columns.
inline constexpr std::size_t width = 78;

// Runs of blanks, tabs and line breaks become one blank; none at either end.
std::string squeeze(std::string_view text);

// The words of `text` filled into lines of at most `width` columns: the first
// line starts with `lead`, the others with as many blanks as `lead` is long. A
// word longer than a line stands alone on its line.
void fill(std::string& out, std::string_view lead, std::string_view text);

// A heading and a rule of '=' under it as long as the heading.
void heading(std::string& out, std::string_view title);

// `text` set in the middle of a line of `width` columns.
void centre(std::string& out, std::string_view text);

}  // namespace desk::plain
