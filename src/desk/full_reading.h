// The full reading of one customer to take home: the numbers and relations of
// the summary, the eight readings in the menu's order and the contact lines, as
// plain text for paper.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "desk/customer.h"
#include "readings/layout.h"

namespace desk {

// The whole reading: lines of at most 78 columns ending in "\n", a form feed at
// the start of the line that begins each reading, nothing but printable ASCII
// besides. Made from the customer's numbers alone; the same customer always
// gives the same text.
std::string full_reading(const Customer& c);

// A screen page's numbered points as paragraphs: the number label ("1.") and
// the text of its lines joined. A line that carries no label of its own
// continues the point above it; one before any point stands as a paragraph
// without a label.
struct Point {
    std::string label;
    std::string text;
};
std::vector<Point> points_of(const std::vector<const readings::Page*>& pages);

}  // namespace desk
