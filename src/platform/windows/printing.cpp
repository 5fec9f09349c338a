// Printing. Windows has no print spooler command, so the default (an empty print
// command) hands the report to the default printer the way Windows programs do:
// the file's "print" verb. A print command set at build time is run as on Unix,
// without a shell (CreateProcessW, the report's path its one argument), its
// standard output and error gathered for the screen. While it runs the program
// keeps watching its keyboard and the control handler: Ctrl-C cancels the
// printing, a request to end stops the command (and whatever it started) and
// then ends the program.
#include "platform/windows/winconsole.h"

#include <shellapi.h>

#include <atomic>
#include <string>

#include "platform/system.h"
#include "platform/windows/wide.h"

namespace platform::windows {

namespace {

constexpr std::size_t output_limit = 64 * 1024;  // what is kept of its output
constexpr DWORD stop_wait_ms = 2000;             // for the command to be gone once stopped
constexpr DWORD output_grace_ms = 200;           // for the end of its output once it has ended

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

// Without a console to watch (the tests): the handles alone.
bool wait_plain(const HANDLE* handles, DWORD count) {
    WaitForMultipleObjects(count, handles, FALSE, INFINITE);
    return true;
}

// The command's standard output and error: a pipe of our own whose reading end is
// read with overlapped I/O, so that waiting for output is one more handle in the
// wait beside the command and the keyboard.
class OutputPipe {
public:
    OutputPipe() = default;
    OutputPipe(const OutputPipe&) = delete;
    OutputPipe& operator=(const OutputPipe&) = delete;
    ~OutputPipe() {
        if (reading_) {
            CancelIo(pipe_);
            DWORD n = 0;
            GetOverlappedResult(pipe_, &ov_, &n, TRUE);  // the buffer stays ours until then
        }
        if (pipe_ != INVALID_HANDLE_VALUE) CloseHandle(pipe_);
        if (ov_.hEvent) CloseHandle(ov_.hEvent);
    }

    // Makes the pipe; `child_end` is the inheritable writing end for the command.
    bool open(HANDLE& child_end) {
        static std::atomic<unsigned> serial{0};
        std::wstring name = L"\\\\.\\pipe\\numerology-print-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                            std::to_wstring(serial++);
        pipe_ = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
                                 PIPE_TYPE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 0, 4096, 0, nullptr);
        if (pipe_ == INVALID_HANDLE_VALUE) return false;
        ov_.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
        child_end = CreateFileW(name.c_str(), GENERIC_WRITE, 0, &sa, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (!ov_.hEvent || child_end == INVALID_HANDLE_VALUE) return false;
        open_ = true;
        next();
        return true;
    }

    // A read is under way: its event tells when it is done.
    bool reading() const { return reading_; }
    HANDLE event() const { return ov_.hEvent; }

    // Takes what the read under way brought, if it is done, and starts the next.
    void take() {
        if (!reading_) return;
        DWORD n = 0;
        if (!GetOverlappedResult(pipe_, &ov_, &n, FALSE)) {
            if (GetLastError() == ERROR_IO_INCOMPLETE) return;
            reading_ = open_ = false;  // the end of its output (a broken pipe)
            return;
        }
        reading_ = false;
        keep(n);
        next();
    }

    // After the command ended: the rest of its output, but a process it left
    // behind holding the pipe does not keep us.
    void finish() {
        while (reading_ && WaitForSingleObject(ov_.hEvent, output_grace_ms) == WAIT_OBJECT_0) take();
    }

    std::string output;

private:
    void keep(DWORD n) {
        std::size_t room = output.size() < output_limit ? output_limit - output.size() : 0;
        output.append(buf_, n < room ? n : room);
    }
    // Starts the next read; one that is done at once is taken at once.
    void next() {
        while (open_) {
            ResetEvent(ov_.hEvent);
            DWORD n = 0;
            if (ReadFile(pipe_, buf_, sizeof buf_, &n, &ov_)) {
                keep(n);
                continue;
            }
            if (GetLastError() == ERROR_IO_PENDING) {
                reading_ = true;
                return;
            }
            open_ = false;
        }
    }

    HANDLE pipe_ = INVALID_HANDLE_VALUE;
    OVERLAPPED ov_{};
    char buf_[4096];
    bool open_ = false;
    bool reading_ = false;
};

// The command's process, in a job of its own where the system allows, so that
// stopping it reaches what it started.
struct Child {
    PROCESS_INFORMATION pi{};
    HANDLE job = nullptr;

    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (pi.hThread) CloseHandle(pi.hThread);
        if (pi.hProcess) CloseHandle(pi.hProcess);
        if (job) CloseHandle(job);
    }
    bool ended() const { return WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0; }
    // Windows has no polite request to end for a program without a console
    // window: it is ended at once.
    void stop() {
        if (!(job && TerminateJobObject(job, 1))) TerminateProcess(pi.hProcess, 1);
        WaitForSingleObject(pi.hProcess, stop_wait_ms);
    }
    int status() const {
        DWORD code = 1;
        if (!GetExitCodeProcess(pi.hProcess, &code) || code == STILL_ACTIVE) code = 1;
        return static_cast<int>(code);
    }
};

// Waits until the process has ended, or the printing is cancelled (stopping it);
// a request to end the program stops it and goes on up.
void watch(Child& child, OutputPipe* out, const PrintWait& wait, PrintResult& result) {
    try {
        while (!child.ended()) {
            HANDLE handles[2] = {child.pi.hProcess, nullptr};
            DWORD n = 1;
            if (out && out->reading()) handles[n++] = out->event();
            if (!wait(handles, n)) {
                result.cancelled = true;
                child.stop();
                break;
            }
            if (out) out->take();
        }
    } catch (...) {
        child.stop();
        throw;
    }
    result.status = child.status();
}

PrintResult print_verb(const std::wstring& file, const PrintWait& wait) {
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
        Child child;
        child.pi.hProcess = info.hProcess;
        watch(child, nullptr, wait, result);
    }
    return result;
}

PrintResult run_command(const std::wstring& command, const std::wstring& file, const PrintWait& wait) {
    PrintResult result;
    OutputPipe out;
    HANDLE child_out = INVALID_HANDLE_VALUE;
    if (!out.open(child_out)) {
        if (child_out != INVALID_HANDLE_VALUE) CloseHandle(child_out);
        return result;
    }
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE nul = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, OPEN_EXISTING, 0, nullptr);

    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = nul;
    si.hStdOutput = child_out;
    si.hStdError = child_out;
    std::wstring line = quoted(command) + L" " + quoted(file);
    Child child;
    child.job = CreateJobObjectW(nullptr, nullptr);
    BOOL ok = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW | CREATE_SUSPENDED, nullptr,
                             nullptr, &si, &child.pi);
    // Only the command holds the writing end now, so its output ends when it does.
    CloseHandle(child_out);
    if (nul != INVALID_HANDLE_VALUE) CloseHandle(nul);
    if (!ok) return result;
    if (child.job && !AssignProcessToJobObject(child.job, child.pi.hProcess)) {
        CloseHandle(child.job);
        child.job = nullptr;
    }
    ResumeThread(child.pi.hThread);
    result.started = true;
    watch(child, &out, wait, result);
    if (!result.cancelled) out.finish();
    result.output = std::move(out.output);
    return result;
}

}  // namespace

PrintResult print_file(const std::string& command, const std::string& path, const PrintWait& wait) {
    const PrintWait& how = wait ? wait : PrintWait(wait_plain);
    // A file name that starts with a dash must not read as an option.
    std::wstring file = widen((!path.empty() && path[0] == '-') ? ".\\" + path : path);
    if (command.empty()) return print_verb(file, how);
    return run_command(widen(command), file, how);
}

// While printing, Ctrl-C (a key, or the control handler's event) cancels it
// instead of ending the program.
PrintResult Session::print(const std::string& path) {
    Signals& sig = signals();
    sig.cancel = false;
    sig.printing = true;
    struct Done {
        ~Done() { signals().printing = false; }
    } done;
    return print_file(print_command_, path, [this](const HANDLE* handles, DWORD count) {
        return print_wait(handles, count);
    });
}

// One wait while printing: the command's handles, the control handler and the
// keyboard together. False once the printing is to be cancelled.
bool Session::print_wait(const HANDLE* handles, DWORD count) {
    check_quit();
    if (signals().cancel) return false;
    HANDLE all[4];
    DWORD n = 0;
    for (DWORD i = 0; i < count && n < 2; ++i) all[n++] = handles[i];
    all[n++] = signals().wake;
    int in_slot = -1;
    if (!input_ended_) {
        in_slot = static_cast<int>(n);
        all[n++] = in_;
    }
    DWORD r = WaitForMultipleObjects(n, all, FALSE, INFINITE);
    if (in_slot >= 0 && r == WAIT_OBJECT_0 + static_cast<DWORD>(in_slot)) {
        read_events();
    } else if (r == WAIT_FAILED) {
        if (in_slot < 0) return false;  // nothing left that could end the wait
        input_ended_ = true;
    }
    check_quit();
    return !signals().cancel;
}

}  // namespace platform::windows

namespace platform {

PrintResult print_plain(const std::string& command, const std::string& path) {
    return windows::print_file(command, path, {});
}

}  // namespace platform
