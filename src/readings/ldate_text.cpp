// Placeholder until the wording is written.
#include "readings/texts.h"

namespace readings {
const std::vector<TwoBox> ldate_text(9);
}
