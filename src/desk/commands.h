// The desk's subcommands: `numerology NAME ARGS...` beside the consultation.
//
// Each subcommand is one `Command`, defined in its own file (find.cpp,
// report_command.cpp, reading.cpp, match.cpp, names.cpp, screens.cpp) and listed in
// the table of commands.cpp. `run_command` finds it by name and answers --help
// (and /? where the system spells help so) from its `help` text itself; the
// handler gets the arguments after the subcommand's name and an Io, and returns
// the exit status: 0 found or done, 1 nothing found, 2 a usage error or trouble,
// as grep has it. A handler writes its output through the Io and says what went
// wrong in one line through fail() or usage(). Its options are read by
// parse_args (args.h); a text it makes goes out through deliver (output.h), which
// takes -o FILE and --print. Nothing here knows the system: the program's Io
// (system_io.h) writes to the real standard output and error, tests capture them.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system.h"

namespace desk {

enum Status { done = 0, nothing_found = 1, trouble = 2 };

class Io {
public:
    virtual ~Io() = default;
    // Standard output, bytes as given; false when they could not all be written.
    virtual bool out(std::string_view bytes) = 0;
    // Standard output is a terminal or console, where text is shown, not stored.
    virtual bool out_is_terminal() const = 0;
    // Text for a terminal on standard output, UTF-8, in the user's character set.
    virtual bool show(std::string_view text) = 0;
    // A PC byte as show() can put it on that terminal: its glyph, or a look-alike.
    virtual std::string glyph(unsigned char byte) const;
    // Text for standard error, UTF-8.
    virtual void err(std::string_view text) = 0;
    // Hands `bytes` to the print command as a private copy named `name`; when no
    // copy can be made, `problem` says why and nothing is printed.
    virtual platform::PrintResult print(const char* name, std::string_view bytes, std::string& problem) = 0;
    // "/?" asks for help as well as --help on this system.
    virtual bool slash_options() const { return false; }
    // How the system's own text files end a line.
    virtual const char* line_end() const { return "\n"; }
    // The console for the desk's screens, taken over until closed; null after a
    // line on standard error when there is none to be had.
    virtual std::unique_ptr<platform::System> console() { return nullptr; }
};

struct Command;
using Handler = int (*)(const Command& self, const std::vector<std::string>& args, Io& io);

struct Command {
    const char* name;
    const char* synopsis;  // the operands and options after the name, for usage lines
    const char* summary;   // one line for the program's --help
    const char* help;      // the text of `numerology NAME --help`, after its usage line
    Handler run;
};

// Every subcommand, in the order the program's --help lists them.
std::span<const Command* const> commands();
const Command* find_command(std::string_view name);

// `args` are the program's arguments; args[0] names the subcommand.
int run_command(const std::vector<std::string>& args, Io& io);

// The lines of the program's --help that tell the subcommands.
std::string commands_help();

// The help of one subcommand: its usage line and its help text.
std::string help_of(const Command& c);

// "numerology NAME: MESSAGE" on standard error; returns trouble.
int fail(const Command& c, Io& io, std::string_view message);
// The same, followed by where to find the usage; returns trouble.
int usage(const Command& c, Io& io, std::string_view message);

// The subcommands, each defined in its own file.
extern const Command find_command_entry;
extern const Command report_command_entry;
extern const Command reading_command_entry;
extern const Command match_command_entry;
extern const Command names_command_entry;
extern const Command desk_command_entry;

}  // namespace desk
