// A backend without a terminal, for tests: keys come from a script, time is a
// virtual clock that pauses advance, tones and print jobs are recorded.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace platform {

class Headless : public Backend {
public:
    struct Key {
        long at_ms;  // the key arrives at this virtual time
        int code;
    };
    struct Tone {
        long at_ms;
        int hz;
    };

    // Each byte a key; '\n' is Enter.
    void type(std::string_view s, long at_ms = 0);
    void press(int code, long at_ms = 0);

    void present(const TextScreen& screen) override;
    int read_key() override;
    bool key_waiting() override;
    void pause(int ms) override;
    void tone(int hz) override;
    std::time_t now() override { return epoch + clock_ms / 1000; }
    PrintResult print(const std::string& path) override;
    void offer(Offer kind, const std::string& name, std::string_view bytes) override;

    long clock_ms = 0;
    std::time_t epoch = 1078927629;  // Wed Mar 10 14:07:09 2004 UTC
    std::deque<Key> keys;
    std::vector<int> pauses;
    std::vector<Tone> tones;
    int key_reads = 0;
    int presents = 0;
    // Called at every present with the screen as shown, for tests that watch a
    // screen while it runs.
    std::function<void(const TextScreen&)> on_present;

    PrintResult print_result{true, 0, ""};
    long print_ms = 0;                 // how long each printing takes
    std::vector<std::string> printed;  // the content of each printed file

    // What is on offer now, by kind: its file name and bytes (both empty: nothing).
    struct Offered {
        std::string name, bytes;
    };
    Offered offered[2];
    const Offered& on_offer(Offer kind) const { return offered[static_cast<int>(kind)]; }
};

}  // namespace platform
