// The pause deadlines on a fake clock: chaining, a late deadline, a pause cut by
// a key, and the chain broken on purpose.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/pacer.h"

namespace {

constexpr std::int64_t ms = 1000000;

// Every wait wakes `late` after its deadline, or at the next key before that.
class FakeClock : public platform::PaceClock {
public:
    std::int64_t now = 1000 * ms;
    std::int64_t late = 0;
    std::vector<std::int64_t> keys;  // times a key arrives
    std::vector<std::int64_t> waits;  // the deadline of every wait

    std::int64_t now_ns() override { return now; }
    void wait_until(std::int64_t deadline) override {
        waits.push_back(deadline);
        std::int64_t wake = deadline + late;
        for (std::int64_t k : keys)
            if (k > now && k < wake) wake = k;
        now = wake;
    }
};

}  // namespace

TEST(PacerTest, ChainedDeadlinesKeepTheLatenessOfEachWakeUpFromAddingUp) {
    FakeClock clock;
    clock.late = 2 * ms;
    platform::Pacer pacer;
    std::int64_t start = clock.now;
    for (int i = 1; i <= 10; ++i) {
        pacer.pause(50, clock);
        EXPECT_EQ(clock.waits.back(), start + i * 50 * ms) << "pause " << i;
    }
    // Ten pauses of 50 ms: late by one wake-up at the end, not by ten.
    EXPECT_EQ(clock.now - start, 502 * ms);
}

TEST(PacerTest, WorkBetweenPausesFollowsOnWithinTheSlackAndStartsAfreshBeyondIt) {
    struct Case {
        std::int64_t work_ms;  // time spent between two pauses of 50 ms
        std::int64_t ends_ms;  // when the second pause ends, from the first deadline
        bool waits;            // whether the second pause waits at all
    };
    const Case cases[] = {
        {0, 50, true},     // straight on
        {30, 50, true},    // the second pause is shorter by the work
        {80, 80, false},   // its deadline has gone by: at once, the run catches up
        {100, 100, false},  // the slack itself still chains
        {101, 151, true},  // beyond the slack: a full pause from now, no burst
        {400, 450, true},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        platform::Pacer pacer;
        pacer.pause(50, clock);
        std::int64_t first = clock.now;
        clock.now += c.work_ms * ms;
        std::size_t before = clock.waits.size();
        pacer.pause(50, clock);
        EXPECT_EQ(clock.now - first, c.ends_ms * ms) << "work " << c.work_ms << " ms";
        EXPECT_EQ(clock.waits.size() > before, c.waits) << "work " << c.work_ms << " ms";
    }
}

TEST(PacerTest, APauseCutByKeysStillLastsToItsDeadline) {
    FakeClock clock;
    std::int64_t start = clock.now;
    clock.keys = {start + 20 * ms, start + 30 * ms};
    platform::Pacer pacer;
    pacer.pause(100, clock);
    EXPECT_EQ(clock.now - start, 100 * ms);
    // Each wake-up waits again for the same deadline.
    EXPECT_EQ(clock.waits, (std::vector<std::int64_t>(3, start + 100 * ms)));
}

TEST(PacerTest, ABrokenChainStartsTheNextPauseFromNow) {
    FakeClock clock;
    platform::Pacer pacer;
    pacer.pause(50, clock);
    clock.now += 30 * ms;  // a key wait, say
    pacer.break_chain();
    std::int64_t from = clock.now;
    pacer.pause(50, clock);
    EXPECT_EQ(clock.now - from, 50 * ms);
}

TEST(PacerTest, AnEmptyPauseWaitsForNothingButAnchorsTheChain) {
    FakeClock clock;
    clock.late = 3 * ms;
    platform::Pacer pacer;
    std::int64_t start = clock.now;
    pacer.pause(0, clock);
    EXPECT_TRUE(clock.waits.empty());
    pacer.pause(20, clock);
    pacer.pause(20, clock);
    EXPECT_EQ(clock.waits, (std::vector<std::int64_t>{start + 20 * ms, start + 40 * ms}));
}
