// The program's one generator: the draw and its scaling to a range.
#include "platform/random.h"

namespace platform {

int Random::next() {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) & 0x7fff);
}

int Random::below(int n) {
    if (n < 1) return 0;
    // Scale rather than take a remainder: the high bits of the draw are the good ones.
    return static_cast<int>((static_cast<long>(next()) * n) / (max + 1));
}

}  // namespace platform
