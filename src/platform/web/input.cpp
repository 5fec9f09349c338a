// Input and timing. The page queues what xterm.js reports as typed (UTF-8 bytes);
// the bytes go through the same key decoder as on a Unix terminal. A key wait and
// a pause each suspend the program (ASYNCIFY) on one promise: typed input resolves
// a key wait, a timer set for the deadline ends a pause. Nothing polls.
#include <emscripten.h>

#include <csignal>

#include "platform/keys.h"
#include "platform/web/web.h"

namespace platform::web {

namespace {

constexpr double chain_slack_ms = 100;  // later than this after the last deadline: start afresh
constexpr int ctrl_c = 3;

// clang-format off
EM_JS(int, page_take_input, (char* buf, int room), {
    return Module.page.takeInput(HEAPU8.subarray(buf, buf + room));
});
EM_JS(double, page_now, (), { return performance.now(); });
// Resolves when input is queued.
EM_ASYNC_JS(void, page_wait_input, (), {
    await Module.page.waitInput();
});
// Resolves at the deadline, on the clock of page_now.
EM_ASYNC_JS(void, page_sleep_until, (double deadline), {
    await Module.page.sleepUntil(deadline);
});
// clang-format on

}  // namespace

// Each piece the page hands over is what one key (or one paste) sent, so a lone
// Escape is known at once and needs no timeout.
void Input::take_input() {
    char buf[256];
    for (;;) {
        int n = page_take_input(buf, sizeof buf);
        if (n <= 0) break;
        decoder_.feed(std::string_view(buf, static_cast<std::size_t>(n)));
        decoder_.end_of_burst();
    }
    collect();
}

// Ctrl-C ends the consultation as it does on the console.
void Input::collect() {
    while (decoder_.ready()) {
        int k = decoder_.take();
        if (k == ctrl_c) throw Quit{SIGINT};
        keys_.push_back(k);
    }
}

int Input::read_key() {
    chained_ = false;
    for (;;) {
        take_input();
        if (!keys_.empty()) {
            int k = keys_.front();
            keys_.pop_front();
            return k;
        }
        page_wait_input();
    }
}

bool Input::key_waiting() {
    take_input();
    return !keys_.empty();
}

// Deadlines follow on from each other, so the lateness of each timer does not add
// up over a run of pauses; after other work or a key wait the chain starts from now.
// A pause whose deadline has already gone by returns at once, which lets a late run
// catch up.
void Input::pause(int ms) {
    double now = page_now();
    if (!chained_ || now - deadline_ > chain_slack_ms) deadline_ = now;
    chained_ = true;
    if (ms <= 0) return;
    deadline_ += ms;
    while (page_now() < deadline_) page_sleep_until(deadline_);
}

}  // namespace platform::web
