// The console session: taking the console over (an 80 x 25 screen buffer of our
// own made active, the input modes for single key events, the window title) and
// giving it back as it was on every way out: the normal end, Ctrl-C and
// Ctrl-Break, the console window closed, logoff or shutdown (the control handler),
// and a crash (the unhandled-exception filter and the abort signal). The control
// handler runs on a thread of the system's: it only records and wakes the waits,
// except when the process is about to be ended, where it waits for the program to
// give the console back first.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cwchar>

#include "platform/windows/winconsole.h"

#include <mmsystem.h>

namespace platform::windows {

namespace {

Session* active = nullptr;
LPTOP_LEVEL_EXCEPTION_FILTER old_filter = nullptr;
void (*old_abort)(int) = SIG_DFL;

// The Unix signal number each console event stands for, so that the program ends
// with the same status as on Unix: 130 for Ctrl-C, 129 for a closed window.
int signal_of(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT: return 2;       // SIGINT
    case CTRL_BREAK_EVENT: return 3;   // SIGQUIT, as Ctrl-\ on a terminal
    case CTRL_CLOSE_EVENT: return 1;   // SIGHUP: the terminal went away
    default: return 15;                // SIGTERM: logoff, shutdown
    }
}

BOOL WINAPI on_control(DWORD event) {
    Signals& s = signals();
    if (event == CTRL_C_EVENT && s.printing) {
        s.cancel = true;
        if (s.wake) SetEvent(s.wake);
        return TRUE;
    }
    int expected = 0;
    s.quit.compare_exchange_strong(expected, signal_of(event));
    if (s.wake) SetEvent(s.wake);
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
        // The process ends when this returns: let the program close its files and
        // give the console back, within the few seconds the system allows.
        if (s.closed) WaitForSingleObject(s.closed, 4000);
    }
    return TRUE;
}

LONG WINAPI on_crash(EXCEPTION_POINTERS* info) {
    if (active) active->restore();
    return old_filter ? old_filter(info) : EXCEPTION_CONTINUE_SEARCH;
}

void on_abort(int sig) {
    if (active) active->restore();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// The PC colours in our buffer, whatever palette the console was set up with.
// Only our own buffer: the user's keeps its colours.
void use_pc_palette(HANDLE buffer) {
    CONSOLE_SCREEN_BUFFER_INFOEX info{};
    info.cbSize = sizeof info;
    if (!GetConsoleScreenBufferInfoEx(buffer, &info)) return;
    for (int i = 0; i < 16; ++i) info.ColorTable[i] = RGB(pc_palette[i].r, pc_palette[i].g, pc_palette[i].b);
    // The call reads the window's right and bottom edges as one past the last cell.
    ++info.srWindow.Right;
    ++info.srWindow.Bottom;
    SetConsoleScreenBufferInfoEx(buffer, &info);
}

void close_at_exit() {
    if (active) active->close();
}

}  // namespace

Signals& signals() {
    static Signals s;
    return s;
}

long long steady_ticks() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart;
}

long long ticks_per_second() {
    static const long long f = [] {
        LARGE_INTEGER q;
        QueryPerformanceFrequency(&q);
        return q.QuadPart;
    }();
    return f;
}

long long steady_ms() { return steady_ticks() * 1000 / ticks_per_second(); }

std::unique_ptr<Session> Session::open(std::string print_command) {
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (in == INVALID_HANDLE_VALUE || out == INVALID_HANDLE_VALUE || !in || !out || !GetConsoleMode(in, &mode) ||
        !GetConsoleMode(out, &mode)) {
        std::fputs(not_a_console().c_str(), stderr);
        return nullptr;
    }
    if (active) {
        std::fputs(console_in_use().c_str(), stderr);
        return nullptr;
    }
    std::unique_ptr<Session> s(new Session());
    s->print_command_ = std::move(print_command);
    s->in_ = in;
    s->out_ = out;
    if (!s->start()) return nullptr;
    static bool registered = false;
    if (!registered) {
        std::atexit(close_at_exit);
        registered = true;
    }
    active = s.get();
    return s;
}

bool Session::start() {
    Signals& sig = signals();
    sig.quit = 0;
    if (!sig.wake) sig.wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!sig.closed) sig.closed = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ResetEvent(sig.closed);

    saved_.have_in_mode = GetConsoleMode(in_, &saved_.in_mode);
    saved_.have_out_mode = GetConsoleMode(out_, &saved_.out_mode);
    saved_.in_cp = GetConsoleCP();
    saved_.out_cp = GetConsoleOutputCP();
    saved_.have_cursor = GetConsoleCursorInfo(out_, &saved_.cursor);
    wchar_t title[1024];
    DWORD n = GetConsoleTitleW(title, 1024);
    saved_.have_title = true;
    saved_.title.assign(title, n);

    // A buffer of our own: whatever the user had on the console stays untouched
    // beneath it and comes back at the end.
    buffer_ = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        CONSOLE_TEXTMODE_BUFFER, nullptr);
    own_buffer_ = buffer_ != INVALID_HANDLE_VALUE;
    if (!own_buffer_) buffer_ = out_;
    if (own_buffer_) use_pc_palette(buffer_);

    timer_ = CreateWaitableTimerExW(nullptr, nullptr, 0x00000002 /* high resolution */, TIMER_ALL_ACCESS);
    if (!timer_) {
        timer_ = CreateWaitableTimerW(nullptr, FALSE, nullptr);
        raised_resolution_ = timeBeginPeriod(1) == TIMERR_NOERROR;
    }

    SetConsoleCtrlHandler(on_control, TRUE);
    old_filter = SetUnhandledExceptionFilter(on_crash);
    old_abort = std::signal(SIGABRT, on_abort);

    // Single key events, no echo, no line editing, Ctrl-C as a key, no mouse
    // selection swallowing keys; size changes reported.
    SetConsoleMode(in_, ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS);
    SetConsoleTitleW(L"Numerology");
    if (own_buffer_) SetConsoleActiveScreenBuffer(buffer_);
    speaker_ = new Speaker();
    open_ = true;
    update_size();
    return true;
}

namespace {

// Whether the window belongs to a terminal rather than to the console. The
// classic console host draws its own window from the screen buffer: setting the
// buffer and the window to 80 x 25 sizes the window itself, as far as the screen
// holds 80 x 25 cells of the window's font. Under a pseudoconsole (Windows
// Terminal, or any terminal that runs console programs through ConPTY) the
// terminal owns the window and the console only mirrors its size; the terminal
// does not follow a size set through the console API (mode con does not resize
// Windows Terminal either). Setting it there would leave the console believing in
// 25 rows that a smaller window cannot show. Nor is the terminal's own resize
// request (CSI 8;25;80 t) sent: Windows Terminal does not let a program resize its
// window, and the pseudoconsole would take the request as the same change of its
// buffer. So in a terminal the program takes the size it is given and, when that
// is too small, shows the message until the operator makes the window larger.
// A pseudoconsole gives its programs a hidden window of this class to stand for
// the console window.
bool terminal_owns_window() {
    HWND window = GetConsoleWindow();
    wchar_t name[32] = L"";
    return window && GetClassNameW(window, name, 32) > 0 && std::wcscmp(name, L"PseudoConsoleWindow") == 0;
}

}  // namespace

// Makes the buffer and its window 80 x 25 where the console allows, and notes
// whether the window shows all of it.
void Session::update_size() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(buffer_, &info)) {
        int w = info.srWindow.Right - info.srWindow.Left + 1;
        int h = info.srWindow.Bottom - info.srWindow.Top + 1;
        bool fits = w == need_cols && h == need_rows && info.dwSize.X == need_cols && info.dwSize.Y == need_rows;
        if (!fits && !terminal_owns_window()) {
            COORD largest = GetLargestConsoleWindowSize(buffer_);
            if (largest.X >= need_cols && largest.Y >= need_rows) {
                // The window may never be larger than its buffer: shrink it first.
                SMALL_RECT tiny{0, 0, static_cast<SHORT>((w < need_cols ? w : need_cols) - 1),
                                static_cast<SHORT>((h < need_rows ? h : need_rows) - 1)};
                SetConsoleWindowInfo(buffer_, TRUE, &tiny);
                SetConsoleScreenBufferSize(buffer_, COORD{need_cols, need_rows});
                SMALL_RECT full{0, 0, need_cols - 1, need_rows - 1};
                SetConsoleWindowInfo(buffer_, TRUE, &full);
            }
            GetConsoleScreenBufferInfo(buffer_, &info);
        }
        cols_ = info.srWindow.Right - info.srWindow.Left + 1;
        rows_ = info.srWindow.Bottom - info.srWindow.Top + 1;
    } else {
        cols_ = need_cols;
        rows_ = need_rows;
    }
    too_small_ = platform::too_small(cols_, rows_);
    renderer_.forget();
    if (too_small_) renderer_.draw_too_small(buffer_, cols_, rows_);
    else if (have_latest_) redraw(true);
}

void Session::redraw(bool all) {
    blink_on_ = (steady_ms() / blink_half_period_ms) % 2 == 0;
    renderer_.draw(buffer_, latest_, blink_on_, all);
}

void Session::restore() {
    if (own_buffer_) SetConsoleActiveScreenBuffer(out_);
    else if (saved_.have_cursor) SetConsoleCursorInfo(out_, &saved_.cursor);
    if (saved_.have_in_mode) SetConsoleMode(in_, saved_.in_mode);
    if (saved_.have_out_mode) SetConsoleMode(out_, saved_.out_mode);
    if (saved_.in_cp) SetConsoleCP(saved_.in_cp);
    if (saved_.out_cp) SetConsoleOutputCP(saved_.out_cp);
    if (saved_.have_title) SetConsoleTitleW(saved_.title.c_str());
}

void Session::close() {
    if (!open_) return;
    open_ = false;
    delete speaker_;  // silent before the console is given back
    speaker_ = nullptr;
    restore();
    if (own_buffer_) CloseHandle(buffer_);
    own_buffer_ = false;
    buffer_ = INVALID_HANDLE_VALUE;
    if (timer_) CloseHandle(timer_);
    timer_ = nullptr;
    if (raised_resolution_) timeEndPeriod(1);
    raised_resolution_ = false;
    SetUnhandledExceptionFilter(old_filter);
    std::signal(SIGABRT, old_abort);
    SetConsoleCtrlHandler(on_control, FALSE);
    if (active == this) active = nullptr;
    SetEvent(signals().closed);
}

Session::~Session() { close(); }

void Session::check_quit() {
    if (int q = signals().quit.load()) throw Quit{q};
}

void Session::present(const TextScreen& screen) {
    if (!open_) return;
    latest_ = screen;
    have_latest_ = true;
    if (!too_small_) redraw(false);
}

void Session::tone(int hz) {
    if (open_ && speaker_) speaker_->set(hz);
}

std::time_t Session::now() { return std::time(nullptr); }

}  // namespace platform::windows

namespace platform {

// "/?" asks for help, as with the system's own commands.
Conventions conventions() {
    return {true, "Ctrl-D or Ctrl-Z", "README.txt, beside numerology.exe", "console window", "\r\n"};
}

std::unique_ptr<System> open_system(const std::string& print_command) {
    return windows::Session::open(print_command);
}

}  // namespace platform
