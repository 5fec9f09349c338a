// Input and the clock. The page queues what is typed, as a terminal sends it
// (UTF-8 bytes); the bytes go through the same key decoder as on a Unix terminal, and the
// keys into the shared keyboard. A key wait and a pause each suspend the program
// (ASYNCIFY) on one promise: typed input resolves a key wait, a timer set for the
// deadline ends a pause. Nothing polls.
#include <emscripten.h>

#include <cmath>

#include "platform/keys.h"
#include "platform/web/web.h"

namespace platform::web {

namespace {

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
    while (decoder_.ready()) keyboard_.push(decoder_.take());
}

bool Input::key_waiting() {
    take_input();
    return !keyboard_.empty();
}

void Input::wait_for_key() { page_wait_input(); }

std::int64_t Input::now_ns() { return std::llround(page_now() * 1e6); }

void Input::wait_until(std::int64_t deadline_ns) { page_sleep_until(static_cast<double>(deadline_ns) / 1e6); }

}  // namespace platform::web
