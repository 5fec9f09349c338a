// `numerology desk`: not built yet.
#include "desk/commands.h"

namespace desk {

namespace {

int run(const Command& self, const std::vector<std::string>&, Io& io) {
    return fail(self, io, "not available in this build");
}

}  // namespace

const Command desk_command_entry = {
    "desk",
    "",
    "The desk on screen: find, reprint, reading, matching, names",
    "",
    run,
};

}  // namespace desk
