// The order of a run: titles, then customer after customer, then the closing screen.
#pragma once

#include <string>

void consultation();

// Shows a text file from the cursor on, one screenful at a time.
void page_file(const std::string& path);

// What the program does when it has to stop early: keep what was accepted.
void close_files();
