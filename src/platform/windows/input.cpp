// Input and timing: key events from ReadConsoleInputW turned into key values by
// the same rules as the Unix key decoder (a typed character its code page 437
// byte, keys without a character ignored, Enter, Backspace and Escape by their
// virtual key whatever character comes with them), and every wait made on the
// console input, the wake-up event of the control handler and one waitable timer
// together, so that waiting costs nothing. The key queue, Ctrl-C and the pause
// deadlines are the shared keyboard's. While blinking cells are on the screen the
// timer also wakes the wait at each blink change.
#include "platform/keydecode.h"
#include "platform/keys.h"
#include "platform/windows/winconsole.h"

namespace platform::windows {

namespace {

constexpr int ctrl_z = 26;

int special_key(WORD vk) {
    switch (vk) {
    case VK_RETURN: return key::enter;
    case VK_BACK: return key::backspace;
    case VK_ESCAPE: return key::escape;
    case VK_UP: return key::up;
    case VK_DOWN: return key::down;
    case VK_LEFT: return key::left;
    case VK_RIGHT: return key::right;
    case VK_HOME: return key::home;
    case VK_END: return key::end;
    case VK_PRIOR: return key::page_up;
    case VK_NEXT: return key::page_down;
    case VK_INSERT: return key::insert;
    case VK_DELETE: return key::del;
    default: break;
    }
    if (vk >= VK_F1 && vk <= VK_F12) return key::f1 + (vk - VK_F1);
    return 0;
}

}  // namespace

long long Session::next_blink_ticks() const {
    long long now = steady_ms();
    long long next = (now / blink_half_period_ms + 1) * blink_half_period_ms;
    return next * ticks_per_second() / 1000;
}

void Session::blink_tick() {
    if (have_latest_ && !too_small_ && renderer_.blinks()) redraw(false);
}

// One wait for input, the control handler or the time limit (`forever`: as long
// as it takes). Returns whether input was read.
bool Session::pump(long long until, bool forever) {
    check_quit();
    bool blinking = have_latest_ && !too_small_ && renderer_.blinks();
    long long wake_at = until;
    bool timed = !forever;
    if (blinking) {
        long long b = next_blink_ticks();
        if (!timed || b < wake_at) wake_at = b;
        timed = true;
    }
    HANDLE handles[3];
    DWORD n = 0;
    handles[n++] = signals().wake;
    int in_slot = -1;
    if (!input_ended_) {
        in_slot = static_cast<int>(n);
        handles[n++] = in_;
    }
    int timer_slot = -1;
    if (timed) {
        long long left = wake_at - steady_ticks();
        if (left < 0) left = 0;
        LARGE_INTEGER due;
        // Relative, in units of 100 ns; negative means relative.
        due.QuadPart = -(left * 10000000LL / ticks_per_second());
        if (due.QuadPart == 0) due.QuadPart = -1;
        if (timer_ && SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE)) {
            timer_slot = static_cast<int>(n);
            handles[n++] = timer_;
        }
    }
    DWORD limit = INFINITE;
    if (timed && timer_slot < 0) {
        long long left = (wake_at - steady_ticks()) * 1000 / ticks_per_second();
        limit = left < 0 ? 0 : static_cast<DWORD>(left);
    }
    DWORD r = WaitForMultipleObjects(n, handles, FALSE, limit);
    if (timer_slot >= 0) CancelWaitableTimer(timer_);
    check_quit();
    bool got_input = false;
    if (in_slot >= 0 && r == WAIT_OBJECT_0 + static_cast<DWORD>(in_slot)) {
        read_events();
        got_input = true;
    } else if (r == WAIT_FAILED) {
        input_ended_ = true;
    }
    bool on_now = (steady_ms() / blink_half_period_ms) % 2 == 0;
    if (blinking && on_now != blink_on_) blink_tick();
    return got_input;
}

void Session::read_events() {
    INPUT_RECORD records[64];
    DWORD got = 0;
    DWORD waiting = 0;
    if (!GetNumberOfConsoleInputEvents(in_, &waiting)) {
        input_ended_ = true;
        return;
    }
    if (waiting == 0) return;
    if (!ReadConsoleInputW(in_, records, 64, &got)) {
        input_ended_ = true;
        return;
    }
    for (DWORD i = 0; i < got; ++i) {
        const INPUT_RECORD& rec = records[i];
        if (rec.EventType == KEY_EVENT && rec.Event.KeyEvent.bKeyDown) take_key(rec.Event.KeyEvent);
        else if (rec.EventType == WINDOW_BUFFER_SIZE_EVENT) update_size();
    }
    // Keys past what the queue keeps: the system's beep, which does not wait.
    if (keyboard_.take_overflow()) MessageBeep(0xFFFFFFFF);
}

int key_of_event(const KEY_EVENT_RECORD& k, wchar_t& high_surrogate) {
    if (!k.bKeyDown) return 0;
    int key = special_key(k.wVirtualKeyCode);
    if (key) return key;
    wchar_t ch = k.uChar.UnicodeChar;
    if (ch == 0) return 0;  // Shift, Ctrl and other keys without a character
    char32_t cp = ch;
    if (ch >= 0xD800 && ch <= 0xDBFF) {
        high_surrogate = ch;
        return 0;
    }
    if (ch >= 0xDC00 && ch <= 0xDFFF) {
        if (!high_surrogate) return key::foreign;  // a second half alone is no character
        cp = 0x10000 + ((static_cast<char32_t>(high_surrogate) - 0xD800) << 10) + (ch - 0xDC00);
    }
    high_surrogate = 0;
    bool alt = k.dwControlKeyState & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED);
    bool ctrl = k.dwControlKeyState & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED);
    // Alt with a key is no key of ours (AltGr, which is Ctrl and Alt, types characters).
    if (alt && !ctrl) return key::unknown;
    key = key_of_char(cp);
    // Ctrl-Z ends input on Windows as Ctrl-D does on Unix.
    return key == ctrl_z ? key::ctrl_d : key;
}

bool orphaned_half(const KEY_EVENT_RECORD& k, wchar_t& high_surrogate) {
    wchar_t ch = k.uChar.UnicodeChar;
    if (!high_surrogate || !k.bKeyDown || ch == 0 || (ch >= 0xDC00 && ch <= 0xDFFF)) return false;
    high_surrogate = 0;
    return true;
}

void Session::take_key(const KEY_EVENT_RECORD& k) {
    if (orphaned_half(k, high_surrogate_)) keyboard_.push(key::foreign);
    int key = key_of_event(k, high_surrogate_);
    if (key == 0) return;
    int repeat = k.wRepeatCount > 0 ? k.wRepeatCount : 1;
    for (int i = 0; i < repeat && i < 64; ++i) keyboard_.push(key);
}

// What the shared keyboard asks of the console.
void Session::settle() { check_quit(); }

bool Session::too_small() { return too_small_; }

bool Session::ended() { return input_ended_; }

void Session::wait_for_key() { pump(0, true); }

// Nanoseconds of the tick clock, split so that a long uptime does not overflow.
std::int64_t Session::now_ns() {
    long long t = steady_ticks(), tps = ticks_per_second();
    return (t / tps) * 1000000000LL + (t % tps) * 1000000000LL / tps;
}

// The last half millisecond is waited out on the clock itself, finer than any timer.
void Session::wait_until(std::int64_t deadline_ns) {
    long long tps = ticks_per_second();
    long long deadline = (deadline_ns / 1000000000LL) * tps + (deadline_ns % 1000000000LL) * tps / 1000000000LL;
    // Rounded up, so that the wait never ends before the deadline in nanoseconds.
    if ((deadline_ns % 1000000000LL) * tps % 1000000000LL) ++deadline;
    const long long spin = tps / 2000;
    long long left = deadline - steady_ticks();
    if (left <= 0) return;
    if (left > spin) pump(deadline - spin, false);
    else
        while (steady_ticks() < deadline) YieldProcessor();
}

int Session::read_key() { return open_ ? keyboard_.read_key(*this) : key::eof; }

bool Session::key_waiting() {
    if (!open_) return false;
    check_quit();
    if (!input_ended_) {
        DWORD waiting = 0;
        if (GetNumberOfConsoleInputEvents(in_, &waiting) && waiting > 0) read_events();
    }
    return !keyboard_.empty();
}

void Session::pause(int ms) {
    if (open_) keyboard_.pause(ms, *this);
}

}  // namespace platform::windows
