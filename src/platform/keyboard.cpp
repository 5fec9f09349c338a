// The key queue, the read loop and the waits every system shares.
#include "platform/keyboard.h"

#include <csignal>

#include "platform/backend.h"
#include "platform/keys.h"

namespace platform {

void Keyboard::push(int k) {
    if (k == ctrl_c) {
        if (!print_.printing) throw Quit{SIGINT};
        print_.cancel = true;
        return;
    }
    if (keys_.size() >= limit) {
        if (!full_) overflow_ = true;
        full_ = true;
        return;
    }
    // One beep for one flood: a queue read down meanwhile is not a new one until
    // half of it has room again.
    if (keys_.size() < limit / 2) full_ = false;
    keys_.push_back(k);
}

bool Keyboard::wait_for_size(KeySource& source) {
    bool waited = false;
    while (source.too_small() && !source.ended()) {
        waited = true;
        std::size_t before = keys_.size();
        source.wait_for_key();
        source.settle();
        // Cuts off only the tail: with 2 keys queued before and 3 typed blind, the first 2 stay.
        keys_.resize(before);
    }
    if (waited) pacer_.break_chain();
    return waited;
}

int Keyboard::read_key(KeySource& source) {
    pacer_.break_chain();
    for (;;) {
        source.settle();
        wait_for_size(source);
        if (!keys_.empty()) {
            int k = keys_.front();
            keys_.pop_front();
            return k;
        }
        if (source.ended()) return key::eof;
        source.wait_for_key();
    }
}

namespace {

// The backend's clock, with the screen size watched after every wake-up.
class Watched final : public PaceClock {
public:
    Watched(Keyboard& keyboard, KeySource& source) : keyboard_(keyboard), source_(source) {}
    std::int64_t now_ns() override { return source_.now_ns(); }
    void wait_until(std::int64_t deadline_ns) override {
        source_.wait_until(deadline_ns);
        source_.settle();
        // This may break the chain in the middle of a pause; the pacer loops on its own copy of
        // the deadline, so only the next pause is affected.
        keyboard_.wait_for_size(source_);
    }

private:
    Keyboard& keyboard_;
    KeySource& source_;
};

}  // namespace

void Keyboard::pause(int ms, KeySource& source) {
    source.settle();
    wait_for_size(source);
    Watched clock(*this, source);
    pacer_.pause(ms, clock);
}

}  // namespace platform
