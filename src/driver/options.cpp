// The program is run without arguments for a consultation; these few answer the
// questions a user or a packager asks a console program before using it.
#include "driver/options.h"

#include <cstdio>

#include "settings.h"

namespace {

// The print line names the command, or the default printer where the system's own
// way of printing is used.
std::string printing_text() {
    if (settings::print_command[0] == '\0') return "P sends the report to the default printer.\n";
    return "P runs the print command fixed when the program was built\n"
           "(NUMEROLOGY_PRINT_COMMAND, here \"" +
           printable(settings::print_command) + "\") with the path of a copy of the report.\n";
}

std::string help_text(const platform::Conventions& system, std::string_view commands) {
    const char* help = system.slash_options ? "-h, --help, /?" : "-h, --help";
    const char* version = "-V, --version";
    char options[160];
    std::snprintf(options, sizeof options, "  %-16s show this help and exit\n  %-16s show the version and exit\n",
                  help, version);
    return std::string(
               "Usage: numerology [--help | --version]\n"
               "       numerology COMMAND [OPTIONS] ARGUMENTS...\n"
               "\n"
               "A numerology consultation at a PC-style text console. The operator types a\n"
               "customer's full name and date of birth; the program works out the Name, Birth\n"
               "and Fate Numbers, offers eight readings and then shows or prints a report.\n"
               "It needs a ") +
           system.console +
           " of at least 80 columns and 25 rows.\n"
           "\n"
           "Keys: a reply ends with Enter; Backspace deletes, Escape clears the line.\n"
           "At the menu type a reading's number (9 leaves); at the delivery question\n"
           "M shows the report, P prints it, C skips. Other waits take any key.\n"
           "Ctrl-C, or " +
           system.end_keys +
           " on an empty line, ends the program.\n"
           "\n"
           "Files written in the current folder:\n"
           "  Data.txt        the report of the last customer, rewritten for each one\n"
           "  numerology.txt  the customer log, only ever appended to\n"
           "\n" +
           printing_text() +
           "\n"
           "Options:\n" +
           options +
           "\n" +
           (commands.empty() ? std::string() : std::string(commands) + "\n") +
           "The manual: " +
           system.manual + ".\n";
}

}  // namespace

namespace {

CommandLine unknown(const std::string& arg) {
    CommandLine cl;
    cl.action = CommandLine::Action::answer;
    cl.err = "numerology: unknown option '" + printable(arg) + "'; try 'numerology --help'\n";
    cl.status = 2;
    return cl;
}

}  // namespace

CommandLine read_command_line(const std::vector<std::string>& args, const platform::Conventions& system,
                              std::string_view commands) {
    CommandLine cl;
    bool help = false, version = false, options_ended = false;
    for (const std::string& a : args) {
        if (a == "--" && !options_ended) {
            options_ended = true;  // the usual end of options; no operand is taken after it
        } else if (options_ended) {
            return unknown(a);
        } else if (a == "--help" || a == "-h" || (system.slash_options && a == "/?")) {
            help = true;
        } else if (a == "--version" || a == "-V") {
            version = true;
        } else {
            // Nothing else is known, not even as an operand: say so and draw nothing.
            return unknown(a);
        }
    }
    if (help) {
        cl.action = CommandLine::Action::answer;
        cl.out = help_text(system, commands);
    } else if (version) {
        cl.action = CommandLine::Action::answer;
        cl.out = std::string("numerology ") + settings::version + "\n";
    }
    return cl;
}
