// Body, disease and food, keyed by the Fate Number.
#include "numbers/numbers.h"
#include "readings/frame.h"
#include "readings/readings.h"
#include "readings/texts.h"

// Shows the body reading for the number held in dd1, taking the block from body_text; a number
// outside 1 to 9 gives the framed page with its heading alone, still closed by a key.
void body() {
    short no = dd1;
    // The foot row 18 and the end row 19 both lie inside the box, so a page that ends in the foot
    // must keep its own lines clear of row 18.
    static const readings::Frame frame{1, 20, " BODY_DISEASE AND FOOD-MEDICINE ",
                                       " BODY-DISEASE AND FOOD-MEDICINE ", 25,
                                       {"Press Any Key . . . ", 45, 18}, {"* OVER *", 35, 19}};
    readings::show(frame, readings::by_key(readings::body_text, no));
}
