// The Unix terminal backend as its parts share it. The renderer turns screens
// into bytes; the session owns the terminal's modes, the alternate screen,
// signals, suspend and resize (session.cpp, signals.cpp); the input pump waits
// for keys, signals and deadlines (input.cpp); the speaker and the print command
// have files of their own. Signal handlers only record what arrived; the waits
// act on it. Output goes to a non-blocking descriptor of the terminal of our
// own, so a terminal that stops reading cannot hold off a request to end; where
// the terminal cannot be opened again, to standard output, written only when
// there is room (renderer.cpp).
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <csignal>
#include <ctime>
#include <deque>
#include <memory>
#include <string>

#include "platform/keyboard.h"
#include "platform/keydecode.h"
#include "platform/posix/renderer.h"
#include "platform/posix/speaker.h"
#include "platform/system.h"

namespace platform::posix {

// The user's locale has a Latin-1 character set (it sets the program's LC_CTYPE
// from the environment).
bool latin1_locale();

// ---- monotonic time ------------------------------------------------------------

inline timespec mono_now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t;
}

inline timespec add_ns(timespec t, long long ns) {
    t.tv_sec += static_cast<time_t>(ns / 1000000000LL);
    t.tv_nsec += static_cast<long>(ns % 1000000000LL);
    if (t.tv_nsec >= 1000000000L) {
        t.tv_nsec -= 1000000000L;
        ++t.tv_sec;
    } else if (t.tv_nsec < 0) {
        t.tv_nsec += 1000000000L;
        --t.tv_sec;
    }
    return t;
}

inline timespec add_ms(timespec t, long ms) { return add_ns(t, ms * 1000000LL); }

// a - b in nanoseconds.
inline long long diff_ns(timespec a, timespec b) {
    return (static_cast<long long>(a.tv_sec) - b.tv_sec) * 1000000000LL + (a.tv_nsec - b.tv_nsec);
}

// ---- what the signal handlers record (signals.cpp) ----------------------------------

namespace signals {

extern volatile sig_atomic_t quit;   // the first request to end, 0 for none
extern volatile sig_atomic_t winch;  // the window changed size
extern volatile sig_atomic_t cont;   // continued
extern volatile sig_atomic_t child;  // a child ended
// Readable whenever a handler ran; -1 when there is none.
int wake_fd();
void drain_wake();
// Readable while a stop (SIGTSTP) is pending; -1 when there is none.
int stop_fd();
bool stop_pending();
// Something recorded that a wait has to act on before it blocks.
bool pending();

// Catches what the program acts on and everything that would end it, and
// ignores what would end it for a failed write. `tty` and `reset` (written to
// `out_fd`) give the terminal back from a fault handler.
bool install(const termios* tty, const std::string& reset, int out_fd);
// The dispositions as they were found.
void uninstall();
// The signals a child must start with the default action for, whatever ours are.
void child_defaults(sigset_t* set);
// Stops the program as a job: the stop pending, or a new one when `raise_it`.
// Returns once continued, at once when a continue overtook the stop, or where
// the kernel drops it.
void stop_self(bool raise_it);

}  // namespace signals

// ---- printing (printing.cpp) ---------------------------------------------------------

// Starts the print command on `path`, without a shell, in a session of its own,
// with standard input from the null device and its output and errors to
// `out_fd`; its process id, or -1 when it cannot be run.
pid_t spawn_print(const std::string& print_command, const std::string& path, int out_fd);

// ---- the backend -----------------------------------------------------------------------

class Terminal final : public System, private KeySource {
public:
    // Takes over the terminal, or says on standard error why it cannot.
    static std::unique_ptr<Terminal> open(std::string print_command);

    ~Terminal() override;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    void close() override;
    void present(const TextScreen& screen) override;
    int read_key() override;
    bool key_waiting() override;
    void pause(int ms) override;
    void tone(int hz) override;
    std::time_t now() override;
    PrintResult print(const std::string& path) override;

private:
    Terminal() = default;

    // The session.
    bool start();
    void enter();
    void leave();
    void handle_signals(bool may_quit);
    void suspend(bool by_key);
    void resumed();
    void update_size();

    // The input pump.
    bool pump(const timespec* until);
    void read_input();
    void collect();
    void settle_escape();

    // The shared keyboard's waits.
    void settle() override;
    bool too_small() override;
    bool ended() override;
    void wait_for_key() override;
    std::int64_t now_ns() override;
    void wait_until(std::int64_t deadline_ns) override;

    std::string print_command;
    PrintFlags print_flags;  // Ctrl-C cancels the printing instead of ending the program
    bool is_open = false;
    int out_fd = 1;  // the terminal, for our output only if it could be opened again
    bool away = false;  // the terminal is back with the shell (stopped)
    bool have_tty = false;
    termios saved_tty{};  // the modes found at the start
    termios prog_tty{};   // ours

    Renderer renderer;
    Speaker speaker;

    KeyDecoder decoder{KeyDecoder::Charset::utf8};
    Keyboard keyboard{print_flags};
    bool input_ended = false;
    timespec last_input{};
};

}  // namespace platform::posix
