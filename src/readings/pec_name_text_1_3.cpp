// Placeholder until the wording is written.
#include "readings/texts.h"

namespace readings {
const std::vector<Keyed> pec_name_f1;
const std::vector<Keyed> pec_name_f2;
const std::vector<Keyed> pec_name_f3;
}
