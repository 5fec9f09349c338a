// The order of a run: titles, then customer after customer, then the closing screen.
#pragma once

#include <cstddef>
#include <string_view>

void consultation();

// Shows text as stored in a file (CR LF line breaks) from the cursor on, one
// screenful at a time.
void page_text(std::string_view bytes);

// Hands `bytes` to the print command as a private copy named `name` and shows on
// the screen what the command said; a failure is told in one line about the
// `what` ("report") and the operator reads it before the screen changes.
void print_bytes(const char* name, std::string_view bytes, const char* what);

// What the program does when it has to stop early: keep what was accepted.
void close_files();
