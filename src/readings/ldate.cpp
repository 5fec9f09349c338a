// Lucky and unlucky dates, keyed by the Fate Number: two boxes on one screen, or
// for Fate Number 1 one screen for each list.
#include "numbers/numbers.h"
#include "platform/console.h"
#include "readings/frame.h"
#include "readings/readings.h"
#include "readings/texts.h"

void ldate() {
    short no = dd1;
    readings::draw_box(1, 10, " LUCKY DATES ", 34);
    if (const readings::TwoBox* b = readings::by_key(readings::ldate_text, no)) {
        if (no == 1) {
            readings::draw_box(1, 17, " LUCKY DATES ", 34);
            readings::print_page(b->lucky);
            con::getkey();
            readings::draw_box(1, 17, " UNLUCKY DATES ", 34);
            readings::print_page(b->unlucky);
        } else {
            readings::print_page(b->lucky);
            readings::heading_box(12, 22, " UNLUCKY DATES ", 34);
            readings::print_page(b->unlucky);
        }
    }
    con::getkey();
}
