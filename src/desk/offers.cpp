/*
 * Ties the two offered files to the life of a CustomerOffer: the constructor hands both texts to
 * con::offer, and the destructor offers empty names and texts in their place.
 */
#include "desk/offers.h"

#include "desk/full_reading.h"
#include "desk/reprint.h"
#include "platform/console.h"

namespace desk {

std::string reprint_file_name(std::string_view name) { return "Data " + capitals(name) + ".txt"; }
std::string reading_file_name(std::string_view name) { return "Reading " + capitals(name) + ".txt"; }

CustomerOffer::CustomerOffer(const Entry* e, const Customer& c, std::string_view line_end) {
    // Without an entry there is no consultation to reprint, so the text is empty though the file
    // name is still given.
    con::offer(platform::Offer::reprint, reprint_file_name(c.name), e ? reprint(*e, true) : "");
    std::string text;
    // Only line breaks are exchanged; form feeds go through as they are.
    for (char ch : full_reading(c)) {
        if (ch == '\n') text += line_end;
        else text += ch;
    }
    con::offer(platform::Offer::reading, reading_file_name(c.name), text);
}

CustomerOffer::~CustomerOffer() {
    con::offer(platform::Offer::reprint, "", "");
    con::offer(platform::Offer::reading, "", "");
}

}  // namespace desk
