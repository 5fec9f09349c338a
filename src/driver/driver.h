// The order of a run: titles, then customer after customer, then the closing screen.
#pragma once

#include <cstddef>
#include <string>

void consultation();

// Shows a text file from the cursor on, one screenful at a time: at most the
// first `pager_limit` bytes (a report is a few kilobytes), saying so when cut.
// A file that cannot be read is one line in red.
inline constexpr std::size_t pager_limit = 1 << 20;
void page_file(const std::string& path);

// What the program does when it has to stop early: keep what was accepted.
void close_files();
