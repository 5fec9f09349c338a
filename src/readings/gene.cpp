// General characteristics, keyed by the Fate Number.
#include "readings/frame.h"
#include "readings/readings.h"
#include "readings/texts.h"

// Shows the general characteristics for the number passed in; unlike body(), it takes the number
// as an argument instead of reading dd1.
void gene(short n) {
    // The foot stands on row 24, in the bottom border, and the end marker on row 23, which leaves
    // rows up to 22 for text.
    static const readings::Frame frame{1, 24, " GENERAL CHARACTERISTIC ", " GENERAL CHARACTERISTICS ", 30,
                                       {"Press Any Key to Continue. . . ", 45, 24}, {"* OVER *", 35, 23}};
    readings::show(frame, readings::by_key(readings::gene_text, n));
}
