// Placeholder until the wording is written.
#include "readings/texts.h"

namespace readings {
const std::vector<TwoBox> colour_text(9);
}
