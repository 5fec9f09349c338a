// Reads the screen of a running console program the way the console holds it:
// attaches to the console of the first process with the given image name and
// reads the active screen buffer with ReadConsoleOutputW. The end-to-end test
// under wine uses it for colours and attributes, which wine's terminal output
// does not always carry.
//
//   conread.exe IMAGE OUTFILE [SAMPLES [INTERVAL_MS]]
//
// OUTFILE gets, for each sample, a line "cursor X Y VISIBLE WIDTH HEIGHT" and then
// one line per row of the window: every cell as four hex digits of its UTF-16
// character and two of its attribute byte. Exit status 0 when read, 2 when no
// such process runs, 3 when its console cannot be read.
#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

DWORD find_process(const wchar_t* image) {
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snap == INVALID_HANDLE_VALUE) return 0;
    PROCESSENTRY32W pe{};
    pe.dwSize = sizeof pe;
    DWORD pid = 0;
    for (BOOL ok = Process32FirstW(snap, &pe); ok; ok = Process32NextW(snap, &pe))
        if (_wcsicmp(pe.szExeFile, image) == 0 && pe.th32ProcessID != GetCurrentProcessId()) {
            pid = pe.th32ProcessID;
            break;
        }
    CloseHandle(snap);
    return pid;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: conread IMAGE OUTFILE [SAMPLES [INTERVAL_MS]]\n");
        return 1;
    }
    int samples = argc > 3 ? _wtoi(argv[3]) : 1;
    int interval = argc > 4 ? _wtoi(argv[4]) : 0;
    if (samples < 1) samples = 1;

    DWORD pid = find_process(argv[1]);
    if (!pid) return 2;
    FreeConsole();
    if (!AttachConsole(pid)) return 3;
    HANDLE con = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr);
    if (con == INVALID_HANDLE_VALUE) return 3;

    std::string text;
    for (int s = 0; s < samples; ++s) {
        if (s > 0) Sleep(static_cast<DWORD>(interval));
        CONSOLE_SCREEN_BUFFER_INFO info{};
        CONSOLE_CURSOR_INFO cursor{};
        if (!GetConsoleScreenBufferInfo(con, &info) || !GetConsoleCursorInfo(con, &cursor)) return 3;
        SHORT w = static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left + 1);
        SHORT h = static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top + 1);
        std::vector<CHAR_INFO> cells(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        SMALL_RECT region = info.srWindow;
        if (!ReadConsoleOutputW(con, cells.data(), COORD{w, h}, COORD{0, 0}, &region)) return 3;
        char line[64];
        std::snprintf(line, sizeof line, "cursor %d %d %d %d %d\n", info.dwCursorPosition.X - info.srWindow.Left,
                      info.dwCursorPosition.Y - info.srWindow.Top, cursor.bVisible ? 1 : 0, w, h);
        text += line;
        for (SHORT y = 0; y < h; ++y) {
            for (SHORT x = 0; x < w; ++x) {
                const CHAR_INFO& c = cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x];
                std::snprintf(line, sizeof line, "%04x%02x", static_cast<unsigned>(c.Char.UnicodeChar),
                              static_cast<unsigned>(c.Attributes & 0xFF));
                text += line;
            }
            text += '\n';
        }
    }
    FILE* f = _wfopen(argv[2], L"wb");
    if (!f) return 1;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return 0;
}
