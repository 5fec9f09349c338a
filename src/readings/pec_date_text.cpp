// Placeholder until the wording is written.
#include "readings/texts.h"

namespace readings {
const std::vector<Keyed> pec_date_f1;
const std::vector<Keyed> pec_date_f2;
const std::vector<Keyed> pec_date_f3;
const std::vector<Keyed> pec_date_f4;
const std::vector<Keyed> pec_date_f5;
const std::vector<Keyed> pec_date_f6;
const std::vector<Keyed> pec_date_f7;
const std::vector<Keyed> pec_date_f8;
const std::vector<Keyed> pec_date_f9;
}
