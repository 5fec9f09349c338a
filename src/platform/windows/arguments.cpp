// The command line as Windows holds it, in UTF-16, so that a letter beyond the
// ANSI code page arrives as itself; and the answers written as wide text on a
// console, or as UTF-8 where they are redirected to a file or a pipe.
#include "platform/windows/wide.h"

#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "platform/cp437.h"
#include "platform/system.h"

namespace platform {

std::vector<std::string> arguments(int argc, char** argv) {
    int n = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &n)) {
        std::vector<std::string> args;
        for (int i = 1; i < n; ++i) args.push_back(windows::narrow(wide[i]));
        LocalFree(wide);
        return args;
    }
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

bool write_text(bool to_error, const std::string& utf8) {
    std::FILE* f = to_error ? stderr : stdout;
    HANDLE h = GetStdHandle(to_error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (h && h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode)) {
        std::fflush(f);
        // A console takes the line feeds as they are.
        std::wstring w = windows::widen(utf8);
        DWORD done = 0;
        return w.empty() || WriteConsoleW(h, w.data(), static_cast<DWORD>(w.size()), &done, nullptr);
    }
    return std::fputs(utf8.c_str(), f) >= 0 && std::fflush(f) == 0;
}

bool write_bytes(std::string_view bytes) {
    std::fflush(stdout);
    int fd = _fileno(stdout);
    int before = _setmode(fd, _O_BINARY);  // the bytes' own CR LF, not one more CR
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
    if (before != -1) _setmode(fd, before);
    return ok;
}

// The console takes every glyph as wide text.
std::string console_glyph(unsigned char byte) { return cp437::utf8(cp437::to_unicode(byte)); }

bool output_is_console() {
    HANDLE h = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    return h && h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode);
}

}  // namespace platform
