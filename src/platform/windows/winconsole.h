// The parts of the Windows console backend and what they share. The session owns
// the console (handles, the modes and looks it found, our 80 x 25 screen buffer,
// the control handler); the renderer draws the text screen into that buffer; the
// input part reads key events and waits against deadlines; the speaker plays tones
// on a thread of its own; printing hands the report to the printer.
#pragma once

#include <windows.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/keyboard.h"
#include "platform/palette.h"
#include "platform/system.h"
#include "platform/toosmall.h"
#include "platform/textscreen.h"

namespace platform::windows {


// The console as the program found it, to be given back on every way out.
struct Saved {
    DWORD in_mode = 0;
    DWORD out_mode = 0;
    bool have_in_mode = false;
    bool have_out_mode = false;
    UINT in_cp = 0;
    UINT out_cp = 0;
    CONSOLE_CURSOR_INFO cursor{};
    bool have_cursor = false;
    std::wstring title;
    bool have_title = false;
};

// Milliseconds of a steady clock that does not jump with the time of day.
long long steady_ms();
// The same clock in its own ticks, for deadlines finer than a millisecond.
long long steady_ticks();
long long ticks_per_second();

// ---- keys ----------------------------------------------------------------------

// The key value of a console key event (keys.h), 0 for none: key releases and
// keys without a character. A character outside the basic plane comes in two
// events; the first half waits in `high_surrogate`.
int key_of_event(const KEY_EVENT_RECORD& k, wchar_t& high_surrogate);
// Whether this event leaves the first half in `high_surrogate` without its second
// (it is then forgotten): that half was typed and counts as key::foreign.
bool orphaned_half(const KEY_EVENT_RECORD& k, wchar_t& high_surrogate);

// ---- the renderer --------------------------------------------------------------

class Renderer {
public:
    // Draws what changed since the last call; blinking cells as the phase says.
    // The whole screen when `all` is set.
    void draw(HANDLE out, const TextScreen& screen, bool blink_on, bool all);
    // The two-line message on a console that is smaller than 80 x 25.
    void draw_too_small(HANDLE out, int cols, int rows);
    // Whether the last screen drawn has a blinking cell with something to show.
    bool blinks() const { return blinks_; }
    void forget() { known_ = false; }

private:
    std::array<CHAR_INFO, TextScreen::rows * TextScreen::max_cols> shown_{};
    bool known_ = false;
    bool blinks_ = false;
    int cursor_x_ = -1, cursor_y_ = -1;
    int cursor_visible_ = -1;
};

// ---- the speaker ---------------------------------------------------------------

// Beep blocks for as long as the tone lasts, so a thread of its own plays it in
// short pieces and picks up every change between two pieces.
class Speaker {
public:
    Speaker();
    ~Speaker();
    void set(int hz);

private:
    void run();
    std::mutex mutex_;
    std::condition_variable changed_;
    int hz_ = 0;
    bool stop_ = false;
    bool silent_ = false;  // no speaker of our own to play on
    std::thread worker_;
};

// ---- printing ------------------------------------------------------------------

// How printing waits for the command: until one of `handles` is signalled or
// something else calls for attention. False once the printing is to be cancelled;
// a request to end the program goes up as Quit.
using PrintWait = std::function<bool(const HANDLE* handles, DWORD count)>;

// Prints the file at `path`: with an empty command through the file's print verb,
// otherwise by running the command without a shell, the path its one argument.
// Without `wait`, waits for the command alone.
PrintResult print_file(const std::string& command, const std::string& path, const PrintWait& wait = {});

// ---- the session ---------------------------------------------------------------

// What the control handler and the crash filter found; read by the waits.
// `printing`: Ctrl-C now cancels the printing; `cancel`: and it did.
struct Signals : PrintFlags {
    std::atomic<int> quit{0};  // the Unix signal number it stands for, 0 for none
    HANDLE wake = nullptr;     // set when something arrived
    HANDLE closed = nullptr;   // set once the console is given back
};
Signals& signals();

class Session : public System, private KeySource {
public:
    static std::unique_ptr<Session> open(std::string print_command);
    ~Session() override;

    void close() override;
    void present(const TextScreen& screen) override;
    int read_key() override;
    bool key_waiting() override;
    void pause(int ms) override;
    void tone(int hz) override;
    std::time_t now() override;
    PrintResult print(const std::string& path) override;

    // Restores the console; also called from the crash filter and the handler.
    void restore();

private:
    Session() = default;
    bool start();
    void update_size();
    void redraw(bool all);
    void check_quit();

    // Input (input.cpp).
    bool pump(long long until_ticks, bool forever);
    void read_events();
    void take_key(const KEY_EVENT_RECORD& k);
    void blink_tick();
    long long next_blink_ticks() const;

    // The shared keyboard's waits.
    void settle() override;
    bool too_small() override;
    bool ended() override;
    void wait_for_key() override;
    std::int64_t now_ns() override;
    void wait_until(std::int64_t deadline_ns) override;

    // Printing (printing.cpp).
    bool print_wait(const HANDLE* handles, DWORD count);

    std::string print_command_;
    HANDLE in_ = INVALID_HANDLE_VALUE;
    HANDLE out_ = INVALID_HANDLE_VALUE;   // the standard output the program found
    HANDLE buffer_ = INVALID_HANDLE_VALUE;  // ours
    HANDLE timer_ = nullptr;
    bool own_buffer_ = false;
    bool open_ = false;
    bool raised_resolution_ = false;
    Saved saved_;

    Renderer renderer_;
    TextScreen latest_;
    bool have_latest_ = false;
    bool blink_on_ = true;
    int cols_ = 0, rows_ = 0;
    bool too_small_ = false;

    Keyboard keyboard_{signals()};
    bool input_ended_ = false;
    wchar_t high_surrogate_ = 0;

    Speaker* speaker_ = nullptr;
};

}  // namespace platform::windows
