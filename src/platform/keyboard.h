// The keys typed and not read yet, and the program's rules for waiting on them:
// what Ctrl-C means, that keys typed while the screen cannot be seen are
// dropped, and that a pause or a key wait sits out a screen that is too small.
// Each system only reads its keyboard and waits (a KeySource).
#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <utility>

#include "platform/pacer.h"

namespace platform {

// The key value Ctrl-C types.
inline constexpr int ctrl_c = 3;

// Whether a print job runs and whether Ctrl-C cancelled it. A system's control
// handler may set them from a thread of its own.
struct PrintFlags {
    std::atomic<bool> printing{false};
    std::atomic<bool> cancel{false};
};

// What a system's backend does for the keyboard.
class KeySource : public PaceClock {
public:
    // Act on what arrived (signals, a request to end, input to decode) before
    // the queue is looked at; throws Quit when the program has to stop.
    virtual void settle() = 0;
    // The user cannot see the screen: the window is smaller than the screen.
    virtual bool too_small() = 0;
    // The keyboard is gone; no key will come any more.
    virtual bool ended() = 0;
    // Waits for input or a signal, as long as it takes (the backend may wake
    // earlier for reasons of its own).
    virtual void wait_for_key() = 0;
};

class Keyboard {
public:
    explicit Keyboard(PrintFlags& print) : print_(print) {}

    // Keys typed ahead and not read yet are kept up to this many: far more than a
    // name or a whole consultation typed ahead, a screenful pasted twice over,
    // yet a few kilobytes however much is pasted.
    static constexpr std::size_t limit = 4096;

    // A key as typed. Ctrl-C cancels a print job that runs; at any other time it
    // ends the program as the interrupt signal does (exit status 130). A key past
    // the limit is dropped.
    void push(int k);
    // Keys were dropped since the last call, for the first time since the queue
    // was last half empty: once per flood, the system beeps.
    bool take_overflow() { return std::exchange(overflow_, false); }
    // The next key, waiting as long as it takes; key::eof once the keyboard is
    // gone and every key typed has been read. A pause after it starts afresh.
    int read_key(KeySource& source);
    // A pause on chained deadlines; time spent waiting for the screen to grow
    // counts towards it.
    void pause(int ms, KeySource& source);
    // Waits while the screen is too small; keys typed meanwhile were typed blind
    // and are dropped. Returns whether it waited (the next pause starts afresh).
    bool wait_for_size(KeySource& source);
    // The next pause starts from now (the program was stopped, for instance).
    void break_chain() { pacer_.break_chain(); }

    bool empty() const { return keys_.empty(); }
    std::size_t size() const { return keys_.size(); }
    void clear() { keys_.clear(); }

private:
    PrintFlags& print_;
    std::deque<int> keys_;
    bool full_ = false;      // keys are being dropped
    bool overflow_ = false;  // and that has not been told yet
    Pacer pacer_;
};

}  // namespace platform
