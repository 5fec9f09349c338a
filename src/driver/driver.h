// The order of a run: titles, then customer after customer, then the closing screen.
#pragma once

#include <cstddef>
#include <string_view>

void consultation();

// Shows text as stored in a file (CR LF line breaks) from the cursor on, one
// screenful at a time.
void page_text(std::string_view bytes);

// What the program does when it has to stop early: keep what was accepted.
void close_files();
