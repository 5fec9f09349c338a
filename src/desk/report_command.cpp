// `numerology report`: not built yet.
#include "desk/commands.h"

namespace desk {

namespace {

int run(const Command& self, const std::vector<std::string>&, Io& io) {
    return fail(self, io, "not available in this build");
}

}  // namespace

const Command report_command_entry = {
    "report",
    "[--log FILE] [--when DATE] [--no-stones] [-o FILE | --print] NAME DATE",
    "Write a past customer's report again",
    "",
    run,
};

}  // namespace desk
