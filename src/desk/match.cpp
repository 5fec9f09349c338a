// `numerology match`: not built yet.
#include "desk/commands.h"

namespace desk {

namespace {

int run(const Command& self, const std::vector<std::string>&, Io& io) {
    return fail(self, io, "not available in this build");
}

}  // namespace

const Command match_command_entry = {
    "match",
    "NAME1 DATE1 NAME2 DATE2",
    "Two people's numbers side by side, for marriage matching",
    "",
    run,
};

}  // namespace desk
