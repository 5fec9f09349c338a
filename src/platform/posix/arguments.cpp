// The command line and the answers to it in the character set of the user's
// locale: UTF-8 as it comes; on a Latin-1 terminal each byte its letter, and the
// answer turned back into Latin-1 for it.
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <climits>
#include <cwchar>
#include <cstdio>
#include <cstring>

#include "platform/cp437.h"
#include "platform/posix/terminal.h"
#include "platform/system.h"

namespace platform {

namespace posix {

bool latin1_locale() {
    std::setlocale(LC_CTYPE, "");  // only the character set: numbers keep the C format
    const char* codeset = nl_langinfo(CODESET);
    return std::strncmp(codeset, "ISO-8859-1", 10) == 0 || std::strcmp(codeset, "ISO-8859-15") == 0;
}

}  // namespace posix

std::vector<std::string> arguments(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (!posix::latin1_locale()) return args;
    for (std::string& a : args) {
        std::string u;
        for (unsigned char b : a) u += cp437::utf8(b);
        a = u;
    }
    return args;
}

bool write_text(bool to_error, const std::string& utf8) {
    std::FILE* f = to_error ? stderr : stdout;
    std::string text = utf8;
    if (posix::latin1_locale()) {
        text.clear();
        for (std::size_t i = 0; i < utf8.size();) {
            char32_t cp = 0;
            std::size_t n = cp437::utf8_char(utf8, i, cp);
            text += n == 0 || cp > 0xFF ? '?' : static_cast<char>(cp);
            i += n == 0 ? 1 : n;
        }
    }
    return std::fputs(text.c_str(), f) >= 0 && std::fflush(f) == 0;
}

bool write_bytes(std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

bool output_is_console() { return isatty(STDOUT_FILENO) == 1; }

std::string console_glyph(unsigned char byte) {
    posix::latin1_locale();  // the locale's character set taken
    char32_t cp = cp437::to_unicode(byte);
    char mb[MB_LEN_MAX];
    std::mbstate_t st{};
    if (cp >= 0x80 && std::wcrtomb(mb, static_cast<wchar_t>(cp), &st) == static_cast<std::size_t>(-1))
        return std::string(1, cp437::to_ascii(byte));
    return cp437::utf8(cp);
}

}  // namespace platform
