// The wording of every reading, held as tables beside the readings that show them.
#pragma once

#include "readings/layout.h"

namespace readings {

// Keyed by a root number: element 0 is key 1, element 8 is key 9.
extern const std::vector<Block> gene_text;    // by Fate Number
extern const std::vector<Block> body_text;    // by Fate Number
// The last point of every body block, word for word.
extern const std::string_view doctor_note;
extern const std::vector<Block> mar_text;     // by Name Number
extern const std::vector<TwoBox> ldate_text;  // by Fate Number; key 1 fills two screens
extern const std::vector<TwoBox> colour_text; // by Fate Number

// Name characteristics: one family per Name Number, blocks keyed by the name total.
extern const std::vector<Keyed> pec_name_f1, pec_name_f2, pec_name_f3,
    pec_name_f4, pec_name_f5, pec_name_f6, pec_name_f7, pec_name_f8, pec_name_f9;

// Birth-date characteristics: one family per Birth Number, blocks keyed by the day.
extern const std::vector<Keyed> pec_date_f1, pec_date_f2, pec_date_f3,
    pec_date_f4, pec_date_f5, pec_date_f6, pec_date_f7, pec_date_f8, pec_date_f9;

}  // namespace readings
