// Dispatch of the desk's subcommands and what they all share: help and the
// one-line messages.
#include "desk/commands.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/printable.h"

namespace desk {

namespace {

// Finds the subcommand named by the first argument and either prints its help or hands the
// remaining arguments to its handler. One table serves both lookup and the help listing, so its
// order is the order users see. Handlers report trouble through fail() or usage(), which return
// the exit status, so a handler can return the call itself.
const Command* const table[] = {
    &find_command_entry,    &report_command_entry, &reading_command_entry,
    &match_command_entry,   &names_command_entry,  &desk_command_entry,
};

}  // namespace

std::string Io::glyph(unsigned char byte) const {
    return platform::cp437::utf8(platform::cp437::to_unicode(byte));
}

std::span<const Command* const> commands() { return table; }

const Command* find_command(std::string_view name) {
    for (const Command* c : table)
        if (name == c->name) return c;
    return nullptr;
}

std::string help_of(const Command& c) {
    return std::string("Usage: numerology ") + c.name + " " + c.synopsis + "\n\n" + c.help;
}

std::string commands_help() {
    std::string text =
        "The desk beside the consultation: past customers, their reports and more,\n"
        "without a terminal ('numerology COMMAND --help' tells each one):\n";
    for (const Command* c : table) {
        std::string name = c->name;
        // Short names are padded to 8 columns; without the max, resize would cut a longer name.
        name.resize(std::max<std::size_t>(name.size(), 8), ' ');
        text += "  " + name + " " + c->summary + "\n";
    }
    return text;
}

int fail(const Command& c, Io& io, std::string_view message) {
    io.err(std::string("numerology ") + c.name + ": " + std::string(message) + "\n");
    return trouble;
}

int usage(const Command& c, Io& io, std::string_view message) {
    return fail(c, io, std::string(message) + "; try 'numerology " + c.name + " --help'");
}

int run_command(const std::vector<std::string>& args, Io& io) {
    // An empty argument list takes the same path as an unknown name, which also keeps the `begin()
    // + 1` below valid.
    const Command* c = args.empty() ? nullptr : find_command(args[0]);
    if (!c) {
        io.err("numerology: unknown option '" + platform::printable(args.empty() ? std::string() : args[0]) +
               "'; try 'numerology --help'\n");
        return trouble;
    }
    std::vector<std::string> rest(args.begin() + 1, args.end());
    // Help is looked for before the handler parses anything, so it wins even in the place of an
    // option's value: "find --log -h" prints the help.
    for (const std::string& a : rest) {
        if (a == "--") break;  // what follows is an operand, even --help
        if (a == "--help" || a == "-h" || (io.slash_options() && a == "/?")) {
            std::string text = help_of(*c);
            // Help that could not be written out counts as trouble, not as done.
            return io.out(text) ? done : fail(*c, io, "cannot write to standard output");
        }
    }
    return c->run(*c, rest, io);
}

}  // namespace desk
