// Lucky and unlucky colours, keyed by the Fate Number.
#include "numbers/numbers.h"
#include "platform/console.h"
#include "readings/frame.h"
#include "readings/readings.h"
#include "readings/texts.h"
#include "screen/kit.h"

void colour() {
    short no = dd1;
    readings::draw_box(1, 11, " LUCKY COLORS ", 35);
    if (const readings::TwoBox* b = readings::by_key(readings::colour_text, no)) {
        readings::print_page(b->lucky);
        dbox(13, 1, 23, 79);
        printxy(35, 13, " UNLUCKY COLOURS ");
        readings::print_page(b->unlucky);
    }
    con::getkey();
}
