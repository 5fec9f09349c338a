// Placeholder until the wording is written.
#include "readings/texts.h"

namespace readings {
const std::vector<Keyed> pec_name_f7;
const std::vector<Keyed> pec_name_f8;
const std::vector<Keyed> pec_name_f9;
}
