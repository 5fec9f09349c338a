// What the subcommands that take people share: a name and a date of birth for
// each, checked as the consultation checks them, and text put for where it goes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "desk/commands.h"
#include "desk/customer.h"
#include "desk/output.h"

namespace desk {

struct Person {
    std::string typed;  // the name as given
    Customer customer;
};

// `count` people from the operands, each a name of one or more words followed by
// the date of birth (DD-MM-YYYY). A name has no digit and a date starts with
// one, so the words need no quotes. False after a message, `status` set.
bool people_of(const Command& c, Io& io, const std::vector<std::string>& operands, std::size_t count,
               std::vector<Person>& out, int& status);

// Whether an operand is a date rather than a word of a name.
bool is_date(std::string_view operand);

// Delivers a text of "\n" line breaks as deliver does, put for where it goes: a
// file, the printer or a pipe get the system's own line ends and keep the form
// feeds; a terminal is shown the text as it is, a form feed as an empty line.
int deliver_text(const Command& c, Io& io, const Output& where, std::string_view text, const char* what,
                 const char* copy_name);

// A subcommand that makes one text from its operands: reads -o FILE and --print
// among them, has `make` make the text (false after a message, `status` set) and
// delivers it with deliver_text.
using Make = bool (*)(const Command& c, Io& io, const std::vector<std::string>& operands, std::string& text,
                      int& status);
int text_command(const Command& c, Io& io, const std::vector<std::string>& args, Make make, const char* what,
                 const char* copy_name);

}  // namespace desk
