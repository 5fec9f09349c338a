// Marriage life, keyed by the Name Number.
#include "readings/frame.h"
#include "readings/readings.h"
#include "readings/texts.h"

void mar(short no) {
    static const readings::Frame frame{1, 20, " MARRIAGE LIFE ", nullptr, 27, {}, {"OVER", 35, 19}};
    readings::show(frame, readings::by_key(readings::mar_text, no));
}
