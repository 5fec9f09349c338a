// The files the desk offers beside its screen for the customer on it: their
// report again and their full reading, to take away where the system has a place
// for that (the page's download buttons). A console has the pager, the printer
// and -o for it, and lets the offer pass.
#pragma once

#include <string>
#include <string_view>

#include "desk/customer.h"
#include "desk/log.h"

namespace desk {

// File names with the customer's name in them, so that a reprint never takes the
// place of a Data.txt kept earlier: "Data ASHA DEVI.txt", "Reading ASHA DEVI.txt".
std::string reprint_file_name(std::string_view name);
std::string reading_file_name(std::string_view name);

// While it lives, offers the report of the consultation of `e` (the stones
// reading chosen; none without a consultation) and the full reading of `c`, its
// lines ended in `line_end`; withdraws them when it goes.
class CustomerOffer {
public:
    CustomerOffer(const Entry* e, const Customer& c, std::string_view line_end);
    ~CustomerOffer();
    CustomerOffer(const CustomerOffer&) = delete;
    CustomerOffer& operator=(const CustomerOffer&) = delete;
};

}  // namespace desk
