// printf-style formatting into a std::string, whatever the length of the result.
#include "platform/format.h"

#include <cstdio>
#include <vector>

namespace platform {

std::string vformat(const char* fmt, va_list ap) {
    va_list copy;
    va_copy(copy, ap);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return {};
    if (n < static_cast<int>(sizeof small)) return std::string(small, n);
    std::vector<char> big(n + 1);
    std::vsnprintf(big.data(), big.size(), fmt, ap);
    return std::string(big.data(), n);
}

}  // namespace platform
