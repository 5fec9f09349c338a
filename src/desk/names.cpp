// `numerology names DATE SPELLING...`: spellings of a name tried against a date.
#include "desk/commands.h"
#include "desk/customer.h"
#include "desk/matching.h"
#include "desk/operands.h"
#include "platform/printable.h"

namespace desk {

namespace {

// A refused date ends the command with a usage message, but a refused spelling does not: it
// becomes part of the text, and the result is still true.
bool make(const Command& self, Io& io, const std::vector<std::string>& operands, std::string& text, int& status) {
    auto refuse = [&](const std::string& message) {
        status = usage(self, io, message);
        return false;
    };
    // The test for no operands has to come first, as operands[0] is read right after it. is_date
    // looks only at the first character that is not a blank, which is enough to tell a forgotten
    // date from a mistyped one; check_date below judges the date itself.
    if (operands.empty() || !is_date(operands[0])) return refuse("the date of birth comes first, then the spellings");
    if (operands.size() < 2) return refuse("at least one spelling is needed after the date");
    int day = 0, month = 0, year = 0;
    std::string refusal;
    if (!check_date(operands[0], day, month, year, refusal))
        return refuse("the date '" + platform::printable(operands[0]) + "': " + refusal);
    // Each remaining operand is one whole spelling. Words are not joined as people_of joins them,
    // since nothing would mark where one spelling ends.
    std::vector<std::string> spellings(operands.begin() + 1, operands.end());
    text = bench_text(day, month, year, try_spellings(day, month, year, spellings));
    return true;
}

int run(const Command& self, const std::vector<std::string>& args, Io& io) {
    return text_command(self, io, args, make, "name bench", "Names.txt");
}

}  // namespace

// The order of groups told here is the one bench_text prints, so the two change together.
const Command names_command_entry = {
    "names",
    "[-o FILE | --print] DATE SPELLING...",
    "spellings of a name tried against a date of birth",
    "For each SPELLING (one argument each; quote a spelling of several words) shows\n"
    "the value of every letter, the compound total, the Name Number and where it\n"
    "stands in the friendly, neutral and unfavourable lists of the Birth Number of\n"
    "DATE (DD-MM-YYYY). Friendly spellings come first, then neutral and\n"
    "unfavourable ones. A spelling that name entry would refuse is shown refused,\n"
    "with the reason.\n"
    "\n"
    "Options:\n"
    "  -o FILE    write the bench to FILE instead of standard output\n"
    "  --print    hand it to the print command\n"
    "\n"
    "Exit status: 0 when done, 2 for a refused date, a usage error, or a file or\n"
    "printer that could not take it.\n",
    run,
};

}  // namespace desk
