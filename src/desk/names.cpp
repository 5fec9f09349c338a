// `numerology names`: not built yet.
#include "desk/commands.h"

namespace desk {

namespace {

int run(const Command& self, const std::vector<std::string>&, Io& io) {
    return fail(self, io, "not available in this build");
}

}  // namespace

const Command names_command_entry = {
    "names",
    "DATE SPELLING...",
    "The numbers of several spellings of a name",
    "",
    run,
};

}  // namespace desk
