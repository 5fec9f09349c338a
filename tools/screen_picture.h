// A picture of the program's own text screen for the README: a real screen of a
// consultation, run on the headless console, drawn as SVG in the PC palette.
#pragma once

#include <string>

#include "platform/textscreen.h"

namespace picture {

// The number summary of a sample customer, as the consultation shows it. The
// customer files go to a temporary folder of their own, removed afterwards.
platform::TextScreen summary_screen();

// The screen as an SVG image, one 9 x 16 cell a character: the letters as text in
// a monospace font, each at its cell; frames, blocks and shades as shapes, so
// that they join up in any viewer whatever its fonts; blinking cells blink.
std::string svg(const platform::TextScreen& screen);

}  // namespace picture
