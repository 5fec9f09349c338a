// Arguments echoed back in a message: what a terminal would hide or obey is
// written out as bytes instead.
#include "platform/printable.h"

#include <cstdio>

#include "platform/cp437.h"

namespace platform {

namespace {

constexpr std::size_t shown_length = 64;  // characters of an argument echoed back

void hex_byte(std::string& s, unsigned char b) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02x", b);
    s += buf;
}

// Characters a terminal draws as nothing, or that turn the direction of the text
// after them (so a bidi terminal would show the rest of the line reversed): format
// characters, line and paragraph separators, fillers and variation selectors.
bool invisible(char32_t cp) {
    return cp == 0xAD || cp == 0x34F || cp == 0x61C || cp == 0x115F || cp == 0x1160 || cp == 0x17B4 ||
           cp == 0x17B5 || (cp >= 0x180B && cp <= 0x180F) || (cp >= 0x200B && cp <= 0x200F) ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x206F) || cp == 0x3164 ||
           (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF || cp == 0xFFA0 || (cp >= 0xFFF9 && cp <= 0xFFFB) ||
           (cp & 0xFFFE) == 0xFFFE || (cp >= 0x1D173 && cp <= 0x1D17A) || (cp >= 0xE0000 && cp <= 0xE0FFF);
}

}  // namespace

std::string printable(const std::string& arg) {
    std::string s;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < arg.size(); ++shown) {
        if (shown == shown_length) {
            s += "...";
            break;
        }
        unsigned char b = static_cast<unsigned char>(arg[i]);
        if (b < 0x80) {
            if (b < 0x20 || b == 0x7F) hex_byte(s, b);
            else s += static_cast<char>(b);
            ++i;
            continue;
        }
        char32_t cp = 0;
        std::size_t n = platform::cp437::utf8_char(arg, i, cp);
        if (n == 0) {
            hex_byte(s, b);
            ++i;
        } else if (cp < 0xA0 || invisible(cp)) {  // C1 controls a terminal would obey, or the unseen
            for (std::size_t k = 0; k < n; ++k) hex_byte(s, static_cast<unsigned char>(arg[i + k]));
            i += n;
        } else {
            s.append(arg, i, n);
            i += n;
        }
    }
    return s;
}

}  // namespace platform
