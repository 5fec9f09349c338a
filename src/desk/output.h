// Where a subcommand's text goes: standard output (raw to a pipe or file, shown
// as the pager shows it on a terminal), a file made as the consultation makes its
// files, or the print command through a private copy, as P prints.
#pragma once

#include <string>
#include <string_view>

#include "desk/args.h"
#include "desk/commands.h"

namespace desk {

// The options that choose it; list them among a subcommand's own.
inline constexpr Option output_option{"output", 'o', true};
inline constexpr Option print_option{"print", 0, false};

struct Output {
    std::string file;    // -o FILE
    bool print = false;  // --print
    std::string log;     // a customer log read besides the current folder's, never written over
};

// False after a usage message when both are asked for.
bool output_of(const Command& c, Io& io, const Args& args, Output& out, int& status);

// Delivers `bytes` (a text file's bytes, CR LF line ends as stored); `what` names
// them in a message ("report"), `copy_name` is the private copy's file name.
// Returns done, or trouble after a one-line message.
int deliver(const Command& c, Io& io, const Output& where, std::string_view bytes, const char* what,
            const char* copy_name);

// The bytes as the pager shows them, for `io`'s terminal: line breaks and tabs as
// they are, every other byte its PC glyph (io.glyph), so no control byte reaches
// a terminal.
std::string glyph_text(std::string_view bytes, const Io& io);

// Writes `bytes` to `path` as the consultation writes its report: never through a
// link, never over a folder, FIFO or device, never into a file another
// consultation holds, and never over the customer log (the current folder's,
// or `log`). An empty message when it went well.
std::string write_file(const std::string& path, std::string_view bytes, const std::string& log = {});

}  // namespace desk
