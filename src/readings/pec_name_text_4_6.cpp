// Placeholder until the wording is written.
#include "readings/texts.h"

namespace readings {
const std::vector<Keyed> pec_name_f4;
const std::vector<Keyed> pec_name_f5;
const std::vector<Keyed> pec_name_f6;
}
