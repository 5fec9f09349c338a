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
    "all of these on the PC screen, for an operator who never uses a shell",
    "",
    run,
};

}  // namespace desk
