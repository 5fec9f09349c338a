// A past customer's report made again from their entry in the log.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "desk/customer.h"
#include "desk/log.h"
#include "platform/file.h"

namespace desk {

// The report bytes of the consultation of this log entry, as Data.txt held them.
std::string reprint(const Entry& e, bool stones);

// The customer's latest consultation in the log (or the one at `when`, the date
// text as the log writes it, when not empty).
struct LatestFound {
    platform::FileStatus status;  // the log could not be read
    bool found = false;
    std::string when, name;       // of the entry, as the log holds them
    std::uint64_t skipped = 0;
    std::string report(const Customer& who, bool stones) const;
};
LatestFound find_latest(const std::string& path, const Customer& who, std::string_view when);

}  // namespace desk
