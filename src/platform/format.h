// printf-style formatting into a string, for every writer that takes formats.
#pragma once

#include <cstdarg>
#include <string>

namespace platform {

__attribute__((format(printf, 1, 0))) std::string vformat(const char* fmt, va_list ap);

}  // namespace platform
