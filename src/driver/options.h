// The command line: help, the version, or the consultation. Read before the
// console is taken over, so that the answers work without a terminal.
#pragma once

#include <string>
#include <vector>

#include "platform/system.h"

struct CommandLine {
    enum class Action { consult, answer };
    Action action = Action::consult;
    std::string out;  // for standard output
    std::string err;  // for standard error
    int status = 0;   // the exit status of an answer
};

// `args` are the arguments after the program name; `system` says how this system
// spells help and names its keys and manual.
CommandLine read_command_line(const std::vector<std::string>& args, const platform::Conventions& system);

// Whether `arg` asks for help: -h and --help everywhere, and /? where the system
// spells options so. Every command that takes --help takes what this takes.
bool asks_for_help(const std::string& arg, const platform::Conventions& system);

// The help option as this system's users know it, for "try 'numerology /?'".
const char* help_option(const platform::Conventions& system);

// An argument as it may be shown on a terminal: control bytes, invisible and
// direction-changing characters and broken UTF-8 written as \xHH, cut short when long.
std::string printable(const std::string& arg);
