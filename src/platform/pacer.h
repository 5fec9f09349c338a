// Fixed pauses paced against chained deadlines, over a small clock that each
// system provides: it tells the time and waits until a deadline or until a key
// or a signal needs attention.
#pragma once

#include <cstdint>

namespace platform {

// A monotonic clock in nanoseconds and a wait on it.
class PaceClock {
public:
    virtual ~PaceClock() = default;
    virtual std::int64_t now_ns() = 0;
    // Waits until `deadline_ns` or until input or a signal arrives; returning
    // early is fine, the pacer waits again.
    virtual void wait_until(std::int64_t deadline_ns) = 0;
};

// Later than this after the last deadline, a pause starts afresh from now
// instead of following on from it.
inline constexpr std::int64_t chain_slack_ms = 100;

// Deadlines follow on from each other, so the small lateness of every wake-up
// does not add up over a run of pauses (a typed-out prompt keeps its length).
// After other work that took longer than the slack, or after a wait for a key,
// the chain starts again from now: a late run is not made up in a burst.
class Pacer {
public:
    void pause(int ms, PaceClock& clock);
    // The next pause starts from now.
    void break_chain() { chained_ = false; }

private:
    std::int64_t deadline_ = 0;
    bool chained_ = false;
};

}  // namespace platform
