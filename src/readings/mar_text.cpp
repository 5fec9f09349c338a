// Placeholder until the wording is written.
#include "readings/texts.h"

namespace readings {
const std::vector<Block> mar_text(9);
}
