// Lucky and unlucky colours, keyed by the Fate Number.
#include "numbers/numbers.h"
#include "platform/console.h"
#include "readings/frame.h"
#include "readings/readings.h"
#include "readings/texts.h"

// Puts the lucky and unlucky colours for the number in dd1 on one screen, in two boxes; when dd1
// has no entry, only the empty upper box appears before the key wait.
void colour() {
    short no = dd1;
    readings::draw_box(1, 11, " LUCKY COLORS ", 35);
    if (const readings::TwoBox* b = readings::by_key(readings::colour_text, no)) {
        readings::print_page(b->lucky);
        // heading_box rather than draw_box, which would clear the screen and wipe out the lucky
        // lines just printed.
        readings::heading_box(13, 23, " UNLUCKY COLOURS ", 35);
        readings::print_page(b->unlucky);
    }
    con::getkey();
}
