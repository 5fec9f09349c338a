// The command line: help, the version, or the consultation. Read before the
// console is taken over, so that the answers work without a terminal.
#pragma once

#include <string>
#include <vector>

struct CommandLine {
    enum class Action { consult, answer };
    Action action = Action::consult;
    std::string out;  // for standard output
    std::string err;  // for standard error
    int status = 0;   // the exit status of an answer
};

// `args` are the arguments after the program name. `slash_options` says whether
// this system also spells help as "/?".
CommandLine read_command_line(const std::vector<std::string>& args, bool slash_options);

// An argument as it may be shown on a terminal: control bytes and broken UTF-8
// written as \xHH, cut short when long.
std::string printable(const std::string& arg);
