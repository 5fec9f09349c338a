// The speaker: the page plays the tone on a Web Audio square-wave oscillator,
// which it may only start after the user's first gesture (the start line).
#include <emscripten.h>

#include "platform/web/web.h"

namespace platform::web {

namespace {

EM_JS(void, page_tone, (int hz), { Module.page.tone(hz); });

}  // namespace

void tone(int hz) { page_tone(hz < 0 ? 0 : hz); }

}  // namespace platform::web
