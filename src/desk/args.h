// The arguments of a subcommand: options before, among or after the operands, as
// Unix tools take them ("--log FILE", "--log=FILE", "-o FILE", "-oFILE"), and
// "--" before operands that start with a dash.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "desk/commands.h"
#include "desk/customer.h"

namespace desk {

struct Option {
    const char* name;        // the long name, without its dashes: "log"
    char letter = 0;         // a one-letter name, or 0
    bool takes_value = false;
};

struct Args {
    std::vector<std::string> operands;
    std::map<std::string, std::string> values;  // by long name; a flag holds ""
    bool has(const std::string& name) const { return values.count(name) != 0; }
    std::string value(const std::string& name) const {
        auto it = values.find(name);
        return it == values.end() ? std::string() : it->second;
    }
};

// False after saying what is wrong (an unknown option, a value missing or given
// twice); `status` then holds the exit status.
bool parse_args(const Command& c, Io& io, const std::vector<std::string>& args, std::span<const Option> options,
                Args& out, int& status);

// The customer of a NAME and a DATE operand, refused as name entry and
// birth-date entry refuse them: false after the usage message.
bool customer_of(const Command& c, Io& io, const std::string& name, const std::string& date, Customer& out,
                 int& status);

}  // namespace desk
