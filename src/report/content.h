// What the customer report says, apart from how and when it is written: one
// function makes each section's text from the customer's facts. The consultation
// writes the sections as it goes; a reprint puts them all together.
#pragma once

#include <string>
#include <string_view>

namespace report {

// The labels of the relation lists, wherever the lists appear.
inline constexpr const char* friendly_label = "Friendly Number     : ";
inline constexpr const char* neutral_label = "Nuteral Number      : ";
inline constexpr const char* unfavourable_label = "Unfavourable Number : ";

struct Contact {
    std::string_view name, phone, email;
};

struct Facts {
    std::string_view date_text;  // as date_text() makes it, line break included
    std::string_view name;       // in capitals
    int day = 0, month = 0, year = 0;  // as typed
    int name_number = 0, birth_number = 0, fate_number = 0;
    // The relation lists of the Birth Number.
    std::string_view friendly, neutral, unfavourable;
    Contact contact;
};

// In the order they are written; `stones` and `stones_end` only for a customer
// who chose the stones reading.
enum class Section {
    heading,     // title line and name: the name accepted
    birth_date,  // the date accepted
    numbers,     // the three numbers and the relations: the summary shown
    stones,      // the stones and metals: the first stones reading
    stones_end,  // after its key
    trailer,     // the contact block and the closing mark: the menu left
};

// The section's text, line breaks as "\n" (the file stores CR LF); it reads only
// the facts the section shows.
std::string section(Section s, const Facts& f);

// The whole report as the file of such a consultation holds it, CR LF included.
std::string whole_report(const Facts& f, bool stones);

}  // namespace report
