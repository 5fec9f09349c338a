// `numerology reading NAME DATE`: the full reading of one customer, to standard
// output, a file or the printer.
#include "desk/commands.h"
#include "desk/full_reading.h"
#include "desk/operands.h"

namespace desk {

namespace {

// The step run() hands to text_command(): it turns the operands into the text and leaves delivery
// to others. people_of() is asked for one person, and only its success makes people[0] valid; on
// its refusal `text` stays untouched and false is passed up.
bool make(const Command& self, Io& io, const std::vector<std::string>& operands, std::string& text, int& status) {
    std::vector<Person> people;
    if (!people_of(self, io, operands, 1, people, status)) return false;
    text = full_reading(people[0].customer);
    return true;
}

// Parsing and output are text_command()'s work; this supplies the maker of the text, the word for
// it and a file name.
int run(const Command& self, const std::vector<std::string>& args, Io& io) {
    return text_command(self, io, args, make, "reading", "Reading.txt");
}

}  // namespace

// The members are filled by position, so their order must follow Command. The usage line and help
// text are plain strings: a change to options or exit statuses has to be made here too.
const Command reading_command_entry = {
    "reading",
    "[-o FILE | --print] NAME DATE",
    "the full reading of one customer to take home",
    "Writes the whole reading of one customer: the numbers and relations of the\n"
    "summary, then the eight readings in the menu's order, each under its own\n"
    "heading and on a page of its own, the stones and metals last, and the contact\n"
    "lines. Plain text of 80 columns that prints on any printer. The customer need\n"
    "not be in the log: the reading follows from the name and the date alone.\n"
    "\n"
    "NAME is the full name as name entry takes it (quoted, or as several words);\n"
    "DATE is the date of birth as DD-MM-YYYY.\n"
    "\n"
    "Options:\n"
    "  -o FILE    write the reading to FILE instead of standard output\n"
    "  --print    hand the reading to the print command, as P prints the report\n"
    "\n"
    "Exit status: 0 when the reading was written, 2 for a refused name or date, a\n"
    "usage error, or a file or printer that could not take it.\n",
    run,
};

}  // namespace desk
