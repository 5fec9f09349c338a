// `numerology find`: not built yet.
#include "desk/commands.h"

namespace desk {

namespace {

int run(const Command& self, const std::vector<std::string>&, Io& io) {
    return fail(self, io, "not available in this build");
}

}  // namespace

const Command find_command_entry = {
    "find",
    "[--log FILE] TEXT",
    "List past consultations from the customer log",
    "",
    run,
};

}  // namespace desk
