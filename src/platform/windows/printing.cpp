// Printing. Windows has no print spooler command, so the default (an empty print
// command) hands the report to the default printer the way Windows programs do:
// the file's "print" verb. A print command set at build time is run as on Unix,
// without a shell (CreateProcessW, the report's path its one argument), its
// standard output and error gathered for the screen.
#include "platform/windows/winconsole.h"

#include <shellapi.h>

#include <string>

#include "platform/windows/wide.h"

namespace platform::windows {

namespace {

// One argument quoted the way the C runtime splits a command line back up.
std::wstring quoted(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
    std::wstring q = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"') q.append(backslashes * 2 + 1, L'\\');
        else q.append(backslashes, L'\\');
        backslashes = 0;
        q += c;
    }
    q.append(backslashes * 2, L'\\');
    q += L'"';
    return q;
}

// Waits for the process, or until the program has to stop.
DWORD wait_for(HANDLE process) {
    HANDLE handles[2] = {process, signals().wake};
    for (;;) {
        DWORD r = WaitForMultipleObjects(2, handles, FALSE, INFINITE);
        if (r != WAIT_OBJECT_0 + 1 || signals().quit.load()) break;
    }
    DWORD code = 0;
    if (!GetExitCodeProcess(process, &code) || code == STILL_ACTIVE) code = 1;
    return code;
}

PrintResult print_verb(const std::wstring& file) {
    PrintResult result;
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpVerb = L"print";
    info.lpFile = file.c_str();
    info.nShow = SW_HIDE;
    if (!ShellExecuteExW(&info)) return result;
    result.started = true;
    if (info.hProcess) {
        result.status = static_cast<int>(wait_for(info.hProcess));
        CloseHandle(info.hProcess);
    }
    return result;
}

PrintResult run_command(const std::wstring& command, const std::wstring& file) {
    PrintResult result;
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE read_end = nullptr, write_end = nullptr;
    if (!CreatePipe(&read_end, &write_end, &sa, 0)) return result;
    SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
    HANDLE nul = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, OPEN_EXISTING, 0, nullptr);

    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = nul;
    si.hStdOutput = write_end;
    si.hStdError = write_end;
    std::wstring line = quoted(command) + L" " + quoted(file);
    PROCESS_INFORMATION pi{};
    BOOL ok = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi);
    CloseHandle(write_end);
    if (nul != INVALID_HANDLE_VALUE) CloseHandle(nul);
    if (!ok) {
        CloseHandle(read_end);
        return result;
    }
    result.started = true;
    char buf[4096];
    DWORD n = 0;
    while (ReadFile(read_end, buf, sizeof buf, &n, nullptr) && n > 0) result.output.append(buf, n);
    CloseHandle(read_end);
    result.status = static_cast<int>(wait_for(pi.hProcess));
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return result;
}

}  // namespace

PrintResult print_file(const std::string& command, const std::string& path) {
    // A file name that starts with a dash must not read as an option.
    std::wstring file = widen((!path.empty() && path[0] == '-') ? ".\\" + path : path);
    if (command.empty()) return print_verb(file);
    return run_command(widen(command), file);
}

PrintResult Session::print(const std::string& path) { return print_file(print_command_, path); }

}  // namespace platform::windows
