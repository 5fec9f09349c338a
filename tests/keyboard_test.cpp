// The shared keyboard: what Ctrl-C means, the read loop, keys typed while the
// screen is too small, and pauses around key waits and a shrunken screen.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/keys.h"

namespace {

constexpr std::int64_t ms = 1000000;

// A system on a fake clock: keys and size changes arrive at given times, and
// every wait wakes at the next of them or at its deadline.
class FakeSource : public platform::KeySource {
public:
    struct Event {
        std::int64_t at;
        int key;  // 0: none
        int small = -1;  // 1: the screen shrinks, 0: it grows again, -1: no change
    };
    explicit FakeSource(platform::Keyboard& kb) : kb_(kb) {}

    std::int64_t now = 0;
    std::vector<Event> events;
    bool small = false;
    int settles = 0;

    void settle() override {
        ++settles;
        arrive();
    }
    bool too_small() override { return small; }
    bool ended() override { return next_ == events.size(); }
    void wait_for_key() override {
        if (next_ < events.size()) now = events[next_].at;
    }
    std::int64_t now_ns() override { return now; }
    void wait_until(std::int64_t deadline) override {
        now = next_ < events.size() && events[next_].at < deadline ? events[next_].at : deadline;
    }

private:
    void arrive() {
        for (; next_ < events.size() && events[next_].at <= now; ++next_) {
            if (events[next_].small >= 0) small = events[next_].small == 1;
            if (events[next_].key) kb_.push(events[next_].key);
        }
    }
    platform::Keyboard& kb_;
    std::size_t next_ = 0;
};

class KeyboardTest : public ::testing::Test {
protected:
    platform::PrintFlags flags;
    platform::Keyboard kb{flags};
    FakeSource src{kb};
};

}  // namespace

TEST_F(KeyboardTest, CtrlCEndsTheProgramAsTheInterruptSignalDoes) {
    kb.push('a');
    try {
        kb.push(platform::ctrl_c);
        FAIL() << "Ctrl-C did not end the program";
    } catch (const platform::Quit& q) {
        EXPECT_EQ(q.signal, SIGINT);
        EXPECT_EQ(128 + q.signal, 130);  // the exit status the driver makes of it
    }
    EXPECT_FALSE(flags.cancel);
}

TEST_F(KeyboardTest, CtrlCWhilePrintingCancelsThePrintingAndIsNoKey) {
    flags.printing = true;
    kb.push('a');
    EXPECT_NO_THROW(kb.push(platform::ctrl_c));
    kb.push('b');
    EXPECT_TRUE(flags.cancel);
    src.events = {{5 * ms, 0}};
    EXPECT_EQ(kb.read_key(src), 'a');
    EXPECT_EQ(kb.read_key(src), 'b');
}

TEST_F(KeyboardTest, KeysComeInTheOrderTypedThenTheEndOfTheKeyboard) {
    kb.push('x');
    src.events = {{10 * ms, 'y'}, {20 * ms, key::enter}};
    EXPECT_EQ(kb.read_key(src), 'x');
    EXPECT_EQ(src.now, 0);  // a key already there is no wait
    EXPECT_EQ(kb.read_key(src), 'y');
    EXPECT_EQ(kb.read_key(src), key::enter);
    EXPECT_EQ(src.now, 20 * ms);
    EXPECT_EQ(kb.read_key(src), key::eof);
    EXPECT_EQ(kb.read_key(src), key::eof);
}

TEST_F(KeyboardTest, KeysTypedWhileTheScreenIsTooSmallAreDroppedAndEarlierOnesKept) {
    kb.push('a');  // typed while the screen could be seen
    src.small = true;
    src.events = {{10 * ms, 'b'}, {20 * ms, 'c'}, {30 * ms, 0, 0}, {40 * ms, 'd'}, {50 * ms, 0}};
    EXPECT_EQ(kb.read_key(src), 'a');
    EXPECT_EQ(src.now, 30 * ms);  // not before the screen grew
    EXPECT_EQ(kb.read_key(src), 'd');
}

TEST_F(KeyboardTest, APauseLastsThroughAShrunkenScreenAndTheNextOneStartsAfresh) {
    src.events = {{10 * ms, 0, 1}, {70 * ms, 0, 0}, {500 * ms, 0}};
    kb.pause(50, src);
    // The screen was too small past the deadline: the time counted, nothing more waited.
    EXPECT_EQ(src.now, 70 * ms);
    kb.pause(50, src);
    EXPECT_EQ(src.now, 120 * ms);
}

TEST_F(KeyboardTest, APauseAfterAKeyWaitStartsFromTheKey) {
    src.events = {{60 * ms, 'k'}, {500 * ms, 0}};
    kb.pause(50, src);
    EXPECT_EQ(src.now, 50 * ms);
    EXPECT_EQ(kb.read_key(src), 'k');
    EXPECT_EQ(src.now, 60 * ms);
    kb.pause(50, src);  // chained, it would end at 100 ms
    EXPECT_EQ(src.now, 110 * ms);
}

TEST_F(KeyboardTest, APauseCutByAKeyKeepsTheKeyForTheNextRead) {
    src.events = {{20 * ms, 'k'}, {500 * ms, 0}};
    kb.pause(100, src);
    EXPECT_EQ(src.now, 100 * ms);
    EXPECT_FALSE(kb.empty());
    EXPECT_EQ(kb.read_key(src), 'k');
}

TEST_F(KeyboardTest, CtrlCDuringAPauseEndsIt) {
    src.events = {{20 * ms, platform::ctrl_c}, {500 * ms, 0}};
    EXPECT_THROW(kb.pause(100, src), platform::Quit);
    EXPECT_EQ(src.now, 20 * ms);
}

// A flood of keys (a paste of megabytes) keeps the queue at its limit: the first
// keys in order, the rest dropped, and one beep for the flood, not one for each
// key dropped, nor one for each key read while the flood goes on. Ctrl-C still
// ends the program.
TEST_F(KeyboardTest, AFloodOfKeysIsCutAtTheLimitWithOneBeep) {
    constexpr std::size_t limit = platform::Keyboard::limit;
    static_assert(limit >= 1000, "far above a line of typing");
    for (std::size_t i = 0; i < 3 * limit; ++i) kb.push('a' + static_cast<int>(i % 26));
    EXPECT_EQ(kb.size(), limit);
    EXPECT_TRUE(kb.take_overflow());
    EXPECT_FALSE(kb.take_overflow());
    src.events = {{5 * ms, 0}};
    for (int i = 0; i < 10; ++i) {  // read while the flood goes on
        EXPECT_EQ(kb.read_key(src), 'a' + i % 26);
        kb.push('x');
        kb.push('y');
    }
    EXPECT_EQ(kb.size(), limit);
    EXPECT_FALSE(kb.take_overflow());
    EXPECT_THROW(kb.push(platform::ctrl_c), platform::Quit);

    // Read down to less than half: the next flood beeps again.
    while (kb.size() >= limit / 2) kb.read_key(src);
    for (std::size_t i = 0; i < limit; ++i) kb.push('z');
    EXPECT_EQ(kb.size(), limit);
    EXPECT_TRUE(kb.take_overflow());
}
