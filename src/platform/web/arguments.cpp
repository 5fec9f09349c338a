// The page starts the program without arguments; what the module is handed is
// UTF-8 already, and its output goes to the browser's console as UTF-8.
#include <cstdio>

#include "platform/cp437.h"
#include "platform/system.h"

namespace platform {

std::vector<std::string> arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

bool write_text(bool to_error, const std::string& utf8) {
    std::FILE* f = to_error ? stderr : stdout;
    return std::fputs(utf8.c_str(), f) >= 0 && std::fflush(f) == 0;
}

bool write_bytes(std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

std::string console_glyph(unsigned char byte) { return cp437::utf8(cp437::to_unicode(byte)); }

// The page's console is the browser's log, never a terminal.

bool output_is_console() { return false; }

}  // namespace platform
