// The input pump and timing: standard input is polled together with the pipe
// the signal handlers write to and the descriptor that shows a pending stop, so
// every wait blocks without a polling loop and a signal wakes it. Keys are decoded as they come; a lone Escape is told from
// the start of a sequence by a short silence (a control string waits longer). Pauses run against absolute
// deadlines on the monotonic clock.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/keys.h"
#include "platform/posix/terminal.h"

namespace platform::posix {

namespace {

constexpr long chain_slack_ms = 100;  // later than this after the last deadline: start afresh
constexpr int ctrl_c = 3;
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

// Takes the decoded keys; Ctrl-C ends the program (or the printing), Ctrl-Z stops it.
void Terminal::collect() {
    while (decoder.ready()) {
        int k = decoder.take();
        if (k == ctrl_c) {
            if (!printing) throw Quit{SIGINT};
            print_cancelled = true;
            continue;
        }
        if (k == ctrl_z) {
            suspend(true);
            continue;
        }
        keys.push_back(k);
    }
}

// A sequence that has waited long enough for its next byte is complete as it is.
void Terminal::settle_escape() {
    if (!decoder.incomplete()) return;
    decoder.settle(diff_ns(mono_now(), last_input) / 1000000LL);
    collect();
}

// While the window is too small nothing of the screen can be seen: wait for it to
// grow. Keys typed blind are dropped. Returns whether it waited.
bool Terminal::wait_for_size() {
    bool waited = false;
    while (renderer.window_too_small() && !input_ended) {
        waited = true;
        std::size_t before = keys.size();
        pump(nullptr);
        keys.resize(before);
        handle_signals(true);
    }
    if (waited) chained = false;
    return waited;
}

void Terminal::present(const TextScreen& screen) {
    if (!is_open) return;
    handle_signals(false);
    renderer.present(screen);
}

int Terminal::read_key() {
    if (!is_open) return key::eof;
    chained = false;
    for (;;) {
        handle_signals(true);
        wait_for_size();
        settle_escape();
        if (!keys.empty()) {
            int k = keys.front();
            keys.pop_front();
            return k;
        }
        if (input_ended) return key::eof;
        if (decoder.incomplete()) {
            timespec until = add_ms(last_input, decoder.patience_ms());
            pump(&until);
        } else {
            pump(nullptr);
        }
    }
}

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
    return !keys.empty() || decoder.incomplete();
}

// Deadlines follow on from each other, so the small lateness of every wake-up
// does not add up over a run of pauses; after other work or a wait for a key the
// chain starts again from now. Input and signals are watched until the last tenth
// of a millisecond or so.
void Terminal::pause(int ms) {
    if (!is_open) return;
    handle_signals(true);
    wait_for_size();
    timespec now = mono_now();
    if (!chained || diff_ns(now, deadline) > chain_slack_ms * 1000000LL) deadline = now;
    chained = true;
    if (ms <= 0) return;
    deadline = add_ms(deadline, ms);
    for (;;) {
        long long left = diff_ns(deadline, mono_now());
        if (left <= 0) break;
        // A long wait wakes up late by a thousandth of its length (the kernel's
        // timer slack), so the watching wait ends early by that much and a tenth
        // of a millisecond; the rest is slept to the deadline itself.
        long long early = left / 1000 + 100000LL;
        if (left > early) {
            timespec until = add_ns(deadline, -early);
            pump(&until);
        } else {
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr);
        }
        handle_signals(true);
        // Time spent waiting for the window to grow counts: the pause keeps its deadline.
        wait_for_size();
    }
}

void Terminal::tone(int hz) {
    if (is_open) speaker.set(hz);
}

std::time_t Terminal::now() { return std::time(nullptr); }

}  // namespace platform::posix
