// Looking up past consultations in the log: what `find` and the desk's screens
// both use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "desk/log.h"

namespace desk {

// What is looked for: part of a name, or a date of birth when the text is one.
struct Query {
    std::string name;  // as name_key makes it
    bool by_date = false;
    int day = 0, month = 0, year = 0;
};
Query query_of(std::string_view text);
bool matches(const Query& q, const Entry& e);

// One line of find's list, line break included.
std::string found_line(const Entry& e);

}  // namespace desk
