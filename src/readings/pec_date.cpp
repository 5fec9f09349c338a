// Birth-date characteristics: the Birth Number picks the family, the day of birth
// the block within it; the heading ends with the day.
#include "numbers/numbers.h"
#include "platform/console.h"
#include "readings/frame.h"
#include "readings/readings.h"
#include "readings/texts.h"

namespace {

// Shows the page for one day of birth and waits for a key. pec_date uses dd2 to pick a function
// from its table and passes it dd3; that function hands its own blocks and box position to the
// shared helper. Both numbers must be set beforehand.
constexpr const char* heading = " PECULIAR CHARACTERISTIC FOR BIRTH_DATE[ ";

void family(const std::vector<readings::Keyed>& blocks, short n, short top, const char* text) {
    readings::draw_box(top, 22, text, 20);
    // Completes the heading where draw_box left the cursor, so day 13 ends it with "13 ]". This
    // has to come before the page is printed, which moves the cursor.
    con::outf("%d ]", n);
    if (const readings::Page* p = readings::by_exact(blocks, n)) readings::print_page(*p);
    con::getkey();
}

}  // namespace

void pec_d1(short n) { family(readings::pec_date_f1, n, 6, heading); }
void pec_d2(short n) { family(readings::pec_date_f2, n, 1, heading); }
void pec_d3(short n) { family(readings::pec_date_f3, n, 1, heading); }
void pec_d4(short n) { family(readings::pec_date_f4, n, 1, heading + 1); }
void pec_d5(short n) { family(readings::pec_date_f5, n, 1, heading); }
void pec_d6(short n) { family(readings::pec_date_f6, n, 1, heading); }
void pec_d7(short n) { family(readings::pec_date_f7, n, 1, heading); }
void pec_d8(short n) { family(readings::pec_date_f8, n, 1, heading); }
void pec_d9(short n) { family(readings::pec_date_f9, n, 1, heading); }

void pec_date() {
    static void (*const families[9])(short) = {pec_d1, pec_d2, pec_d3, pec_d4, pec_d5,
                                                pec_d6, pec_d7, pec_d8, pec_d9};
    // With dd2 = 4 and dd3 = 13 this calls pec_d4(13). Outside 1 to 9 nothing is drawn and no key
    // is awaited.
    if (dd2 >= 1 && dd2 <= 9) families[dd2 - 1](dd3);
}
