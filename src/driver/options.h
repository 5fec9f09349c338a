// The command line: help, the version, or the consultation. Read before the
// console is taken over, so that the answers work without a terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/printable.h"
#include "platform/system.h"

struct CommandLine {
    enum class Action { consult, answer };
    Action action = Action::consult;
    std::string out;  // for standard output
    std::string err;  // for standard error
    int status = 0;   // the exit status of an answer
};

// `args` are the arguments after the program name; `system` says how this system
// spells help and names its keys and manual; `commands`, when given, are the
// lines of the help that tell the subcommands beside the consultation.
CommandLine read_command_line(const std::vector<std::string>& args, const platform::Conventions& system,
                              std::string_view commands = {});

using platform::printable;
