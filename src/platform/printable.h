// An argument as it may be shown in a message.
#pragma once

#include <string>

namespace platform {

// An argument as it may be shown on a terminal: control bytes, invisible and
// direction-changing characters and broken UTF-8 written as \xHH, cut short when long.
std::string printable(const std::string& arg);

}  // namespace platform
