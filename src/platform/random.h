// The program's one pseudo-random generator: a linear congruential generator with
// a fixed start-up state, so that an unseeded run draws the same numbers every time.
#pragma once

namespace platform {

class Random {
public:
    static constexpr int max = 32767;
    int next();              // 0 .. 32767
    int below(int n);        // 0 .. n - 1; 0 when n < 1
    void seed(unsigned s) { state_ = s; }

private:
    unsigned state_ = 1;
};

}  // namespace platform
