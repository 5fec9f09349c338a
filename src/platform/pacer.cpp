// The chain of pause deadlines.
#include "platform/pacer.h"

namespace platform {

void Pacer::pause(int ms, PaceClock& clock) {
    std::int64_t now = clock.now_ns();
    if (!chained_ || now - deadline_ > chain_slack_ms * 1000000) deadline_ = now;
    chained_ = true;
    if (ms <= 0) return;
    deadline_ += static_cast<std::int64_t>(ms) * 1000000;
    // A key or a signal may end a wait early; the pause still lasts to its deadline.
    std::int64_t deadline = deadline_;
    while (clock.now_ns() < deadline) clock.wait_until(deadline);
}

}  // namespace platform
