// `numerology match NAME1 DATE1 NAME2 DATE2`: two people's numbers side by side.
#include "desk/commands.h"
#include "desk/matching.h"
#include "desk/operands.h"

namespace desk {

namespace {

// Asks people_of for exactly two people, so people[0] and people[1] exist once it has returned
// true. When it returns false, the message is out and `status` is set, and `text` stays untouched.
bool make(const Command& self, Io& io, const std::vector<std::string>& operands, std::string& text, int& status) {
    std::vector<Person> people;
    if (!people_of(self, io, operands, 2, people, status)) return false;
    text = match_text(people[0].customer, people[1].customer);
    return true;
}

// The whole flow of options, making and delivery is text_command's; this passes `make` as a plain
// function pointer, so its signature has to stay that of Make.
int run(const Command& self, const std::vector<std::string>& args, Io& io) {
    return text_command(self, io, args, make, "matching", "Matching.txt");
}

}  // namespace

// The help describes what match_text prints: the pairs in the order Birth, Fate, Name, once in
// each direction. A change to seen_by's pairs or to the options text_command reads has to be
// carried over here by hand.
const Command match_command_entry = {
    "match",
    "[-o FILE | --print] NAME1 DATE1 NAME2 DATE2",
    "two people's numbers side by side, for marriage matching",
    "Shows both people's Name, Birth and Fate Numbers side by side and, for Birth\n"
    "with Birth, Fate with Fate and Name with Name, where each partner's number\n"
    "stands in the other's friendly, neutral and unfavourable lists (the lists of\n"
    "that person's Birth Number, as the summary shows them), each way. The words\n"
    "are tradition's: no verdict on a marriage and no promise.\n"
    "\n"
    "Each NAME is a full name as name entry takes it (quoted, or as several words)\n"
    "and each DATE a date of birth as DD-MM-YYYY.\n"
    "\n"
    "Options:\n"
    "  -o FILE    write the matching to FILE instead of standard output\n"
    "  --print    hand it to the print command\n"
    "\n"
    "Exit status: 0 when done, 2 for a refused name or date, a usage error, or a\n"
    "file or printer that could not take it.\n",
    run,
};

}  // namespace desk
