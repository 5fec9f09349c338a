// `numerology reading`: not built yet.
#include "desk/commands.h"

namespace desk {

namespace {

int run(const Command& self, const std::vector<std::string>&, Io& io) {
    return fail(self, io, "not available in this build");
}

}  // namespace

const Command reading_command_entry = {
    "reading",
    "[-o FILE | --print] NAME DATE",
    "The full reading of one customer to take home",
    "",
    run,
};

}  // namespace desk
