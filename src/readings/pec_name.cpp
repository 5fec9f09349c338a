// Name characteristics: the Name Number picks the family, the compound name total
// the block within it.
#include "numbers/numbers.h"
#include "platform/console.h"
#include "readings/frame.h"
#include "readings/readings.h"
#include "readings/texts.h"

namespace {

// Draws the box, prints the block whose key equals n and waits for a key. pec_name chooses the
// blocks through nn1 and passes nn2 as n, so both must be set first. When no block matches, the
// empty box still appears and waits.
void family(const std::vector<readings::Keyed>& blocks, short n) {
    readings::draw_box(1, 22, " PECULIAR CHARACTERISTIC FOR NAME ", 22);
    if (const readings::Page* p = readings::by_exact(blocks, n)) readings::print_page(*p);
    con::getkey();
}

}  // namespace

void pec1(short n) { family(readings::pec_name_f1, n); }
void pec2(short n) { family(readings::pec_name_f2, n); }
void pec3(short n) { family(readings::pec_name_f3, n); }
void pec4(short n) { family(readings::pec_name_f4, n); }
void pec5(short n) { family(readings::pec_name_f5, n); }
void pec6(short n) { family(readings::pec_name_f6, n); }
void pec7(short n) { family(readings::pec_name_f7, n); }
void pec8(short n) { family(readings::pec_name_f8, n); }
void pec9(short n) { family(readings::pec_name_f9, n); }

void pec_name() {
    static void (*const families[9])(short) = {pec1, pec2, pec3, pec4, pec5, pec6, pec7, pec8, pec9};
    con::clrscr();
    // The table starts at 0, so nn1 = 1 selects pec1. The range check keeps the index inside the
    // nine entries; any other value leaves the cleared screen and returns at once.
    if (nn1 >= 1 && nn1 <= 9) families[nn1 - 1](nn2);
}
