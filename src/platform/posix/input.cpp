// The input pump and the clock: standard input is polled together with the pipe
// the signal handlers write to and the descriptor that shows a pending stop, so
// every wait blocks without a polling loop and a signal wakes it. Keys are
// decoded as they come; a lone Escape is told from the start of a sequence by a
// short silence (a control string waits longer). The key queue and the pause
// deadlines are the shared keyboard's; this file only waits on the monotonic clock.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/keys.h"
#include "platform/posix/terminal.h"

namespace platform::posix {

namespace {

constexpr int ctrl_z = 26;

}  // namespace

// One wait for input, a signal or the time limit (none: as long as it takes).
// Returns whether input was read.
bool Terminal::pump(const timespec* until) {
    if (signals::pending()) return false;  // recorded while the pipe was drained elsewhere
    pollfd fds[3];
    nfds_t n = 0;
    if (signals::wake_fd() >= 0) fds[n++] = {signals::wake_fd(), POLLIN, 0};
    if (signals::stop_fd() >= 0) fds[n++] = {signals::stop_fd(), POLLIN, 0};
    int in_slot = -1;
    if (!input_ended) {
        in_slot = static_cast<int>(n);
        fds[n++] = {STDIN_FILENO, POLLIN, 0};
    }
    timespec rel{};
    timespec* timeout = nullptr;
    if (until) {
        long long ns = diff_ns(*until, mono_now());
        if (ns < 0) ns = 0;
        rel.tv_sec = static_cast<time_t>(ns / 1000000000LL);
        rel.tv_nsec = static_cast<long>(ns % 1000000000LL);
        timeout = &rel;
    }
    if (n == 0 && !timeout) {
        // Nothing left to wait for; a signal still ends this.
        ::pause();
        return false;
    }
    int r = ppoll(fds, n, timeout, nullptr);
    if (r <= 0) return false;
    if (in_slot >= 0 && fds[in_slot].revents) {
        read_input();
        return true;
    }
    return false;
}

void Terminal::read_input() {
    unsigned char buf[512];
    ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
    if (n > 0) {
        last_input = mono_now();
        decoder.feed(std::string_view(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n)));
        collect();
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        input_ended = true;  // the terminal is gone (end of file, EIO)
        decoder.end_of_burst();
        collect();
    }
}

// Takes the decoded keys; Ctrl-Z stops the program as a job. Keys past what the
// queue keeps ring the bell.
void Terminal::collect() {
    while (decoder.ready()) {
        int k = decoder.take();
        if (k == ctrl_z) suspend(true);
        else keyboard.push(k);
    }
    if (keyboard.take_overflow()) renderer.ring();
}

// A sequence that has waited long enough for its next byte is complete as it is.
void Terminal::settle_escape() {
    if (!decoder.incomplete()) return;
    decoder.settle(diff_ns(mono_now(), last_input) / 1000000LL);
    collect();
}

// What the shared key wait asks of the terminal.
void Terminal::settle() {
    handle_signals(true);
    settle_escape();
}

bool Terminal::too_small() { return renderer.window_too_small(); }

bool Terminal::ended() { return input_ended; }

void Terminal::wait_for_key() {
    if (decoder.incomplete()) {
        timespec until = add_ms(last_input, decoder.patience_ms());
        pump(&until);
    } else {
        pump(nullptr);
    }
}

std::int64_t Terminal::now_ns() {
    timespec t = mono_now();
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A long wait wakes up late by a thousandth of its length (the kernel's timer
// slack), so the wait that watches input and signals ends early by that much and
// a tenth of a millisecond; the rest is slept to the deadline itself.
void Terminal::wait_until(std::int64_t deadline_ns) {
    long long left = deadline_ns - now_ns();
    if (left <= 0) return;
    timespec deadline{static_cast<time_t>(deadline_ns / 1000000000), static_cast<long>(deadline_ns % 1000000000)};
    long long early = left / 1000 + 100000LL;
    if (left > early) {
        timespec until = add_ns(deadline, -early);
        pump(&until);
    } else {
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr);
    }
}

void Terminal::present(const TextScreen& screen) {
    if (!is_open) return;
    handle_signals(false);
    renderer.present(screen);
}

int Terminal::read_key() { return is_open ? keyboard.read_key(*this) : key::eof; }

bool Terminal::key_waiting() {
    if (!is_open) return false;
    handle_signals(true);
    if (!input_ended) {
        timespec now = mono_now();
        pump(&now);
    }
    handle_signals(true);
    settle_escape();
    // A sequence under way is a key on its way.
    return !keyboard.empty() || decoder.incomplete();
}

void Terminal::pause(int ms) {
    if (is_open) keyboard.pause(ms, *this);
}

void Terminal::tone(int hz) {
    if (is_open) speaker.set(hz);
}

std::time_t Terminal::now() { return std::time(nullptr); }

}  // namespace platform::posix
