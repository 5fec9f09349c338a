// The program is run without arguments for a consultation; these few answer the
// questions a user or a packager asks a console program before using it.
#include "driver/options.h"

#include <cstdio>
#include <cstdint>

#include "platform/cp437.h"
#include "settings.h"

namespace {

constexpr std::size_t shown_length = 64;  // characters of an argument echoed back

void hex_byte(std::string& s, unsigned char b) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02x", b);
    s += buf;
}

// Characters a terminal draws as nothing, or that turn the direction of the text
// after them (so a bidi terminal would show the rest of the line reversed): format
// characters, line and paragraph separators, fillers and variation selectors.
bool invisible(char32_t cp) {
    return cp == 0xAD || cp == 0x34F || cp == 0x61C || cp == 0x115F || cp == 0x1160 || cp == 0x17B4 ||
           cp == 0x17B5 || (cp >= 0x180B && cp <= 0x180F) || (cp >= 0x200B && cp <= 0x200F) ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x206F) || cp == 0x3164 ||
           (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF || cp == 0xFFA0 || (cp >= 0xFFF9 && cp <= 0xFFFB) ||
           (cp & 0xFFFE) == 0xFFFE || (cp >= 0x1D173 && cp <= 0x1D17A) || (cp >= 0xE0000 && cp <= 0xE0FFF);
}

// The print line names the command, or the default printer where the system's own
// way of printing is used.
std::string printing_text() {
    if (settings::print_command[0] == '\0') return "P sends the report to the default printer.\n";
    return "P runs the print command fixed when the program was built\n"
           "(NUMEROLOGY_PRINT_COMMAND, here \"" +
           printable(settings::print_command) + "\") with the path of a copy of the report.\n";
}

std::string help_text(const platform::Conventions& system) {
    const char* help = system.slash_options ? "-h, --help, /?" : "-h, --help";
    const char* version = "-V, --version";
    char options[160];
    std::snprintf(options, sizeof options, "  %-16s show this help and exit\n  %-16s show the version and exit\n",
                  help, version);
    return std::string("Usage: numerology [") + (system.slash_options ? "/? | " : "") + "--help | --version]\n" +
           "\n"
           "A numerology consultation at a PC-style text console. The operator types a\n"
           "customer's full name and date of birth; the program works out the Name, Birth\n"
           "and Fate Numbers, offers eight readings and then shows or prints a report.\n"
           "It needs a " +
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
           "\n"
           "The manual: " +
           system.manual + ".\n";
}

}  // namespace

std::string printable(const std::string& arg) {
    std::string s;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < arg.size(); ++shown) {
        if (shown == shown_length) {
            s += "...";
            break;
        }
        unsigned char b = static_cast<unsigned char>(arg[i]);
        if (b < 0x80) {
            if (b < 0x20 || b == 0x7F) hex_byte(s, b);
            else s += static_cast<char>(b);
            ++i;
            continue;
        }
        char32_t cp = 0;
        std::size_t n = platform::cp437::utf8_char(arg, i, cp);
        if (n == 0) {
            hex_byte(s, b);
            ++i;
        } else if (cp < 0xA0 || invisible(cp)) {  // C1 controls a terminal would obey, or the unseen
            for (std::size_t k = 0; k < n; ++k) hex_byte(s, static_cast<unsigned char>(arg[i + k]));
            i += n;
        } else {
            s.append(arg, i, n);
            i += n;
        }
    }
    return s;
}

namespace {

CommandLine unknown(const std::string& arg, const platform::Conventions& system) {
    CommandLine cl;
    cl.action = CommandLine::Action::answer;
    cl.err = "numerology: unknown option '" + printable(arg) + "'; try 'numerology " + help_option(system) + "'\n";
    cl.status = 2;
    return cl;
}

}  // namespace

bool asks_for_help(const std::string& arg, const platform::Conventions& system) {
    return arg == "--help" || arg == "-h" || (system.slash_options && arg == "/?");
}

const char* help_option(const platform::Conventions& system) { return system.slash_options ? "/?" : "--help"; }

CommandLine read_command_line(const std::vector<std::string>& args, const platform::Conventions& system) {
    CommandLine cl;
    bool help = false, version = false, options_ended = false;
    for (const std::string& a : args) {
        if (a == "--" && !options_ended) {
            options_ended = true;  // the usual end of options; no operand is taken after it
        } else if (options_ended) {
            return unknown(a, system);
        } else if (asks_for_help(a, system)) {
            help = true;
        } else if (a == "--version" || a == "-V") {
            version = true;
        } else {
            // Nothing else is known, not even as an operand: say so and draw nothing.
            return unknown(a, system);
        }
    }
    if (help) {
        cl.action = CommandLine::Action::answer;
        cl.out = help_text(system);
    } else if (version) {
        cl.action = CommandLine::Action::answer;
        cl.out = std::string("numerology ") + settings::version + "\n";
    }
    return cl;
}
