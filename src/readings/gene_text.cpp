// Placeholder until the wording is written.
#include "readings/texts.h"

namespace readings {
const std::vector<Block> gene_text(9);
}
