// The desk on the 80 x 25 console, in the consultation's own look: a menu, a
// customer found in the log by part of a name, their report again, the full
// reading, marriage matching and the name bench, shown in the pager and printed
// as P prints the report.
#pragma once

#include <string>

#include "report/files.h"

namespace desk {

struct Place {
    std::string log = report::log_path;  // the customer log looked in
    std::string line_end = "\n";        // how the texts handed to the printer end a line
};

// The desk menu and its screens, on the console installed with con::install,
// until the operator chooses 9. Uses nothing of the system but the console.
void desk_menu(const Place& place = {});

}  // namespace desk
