// The console of the machine the program runs on. Each system's backend
// implements `open_system`; the build picks which one is linked in, so the code
// above the platform never asks which system it runs on.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace platform {

class System : public Backend {
public:
    // Gives the console back as it was found: modes, cursor, colours, screen,
    // speaker off. Safe to call more than once.
    virtual void close() = 0;
};

// Takes over the console. When standard input or output is not a console, or it
// cannot be driven, it prints one line on standard error and returns nullptr;
// the caller then exits with status 1.
std::unique_ptr<System> open_system(const std::string& print_command);

// How this system's users spell a few things, for the help text and the refusals.
// Each backend defines `conventions`; it needs no console.
struct Conventions {
    bool slash_options = false;       // "/?" asks for help as well
    const char* end_keys = "Ctrl-D";  // beside Ctrl-C, what ends the program on an empty line
    const char* manual = "man numerology (numerology(1))";  // where the manual is
    const char* console = "terminal";  // what the program runs in
    const char* line_end = "\n";       // how the system's own text files end a line
};
Conventions conventions();

// The arguments after the program's name, as UTF-8 whatever form the system
// hands them over in; and an answer (help, version, a refusal) written to
// standard output or error so that its letters show as typed there. Both need no
// console; write_text says whether the text went out.
std::vector<std::string> arguments(int argc, char** argv);
bool write_text(bool to_error, const std::string& utf8);

// Bytes to standard output exactly as given, without a change of line ends; and
// whether standard output is a terminal or console, where text is shown.
bool write_bytes(std::string_view bytes);
bool output_is_console();
// A PC byte's glyph as UTF-8 for text written with write_text, where the user's
// character set has it; otherwise a printable ASCII look-alike.
std::string console_glyph(unsigned char byte);

// The print command run on `path` without the console (an empty command: the
// system's own way to the default printer), its output and errors collected.
// Ctrl-C ends it and the program alike, as it would at a shell.
PrintResult print_plain(const std::string& command, const std::string& path);

// The lines a backend says on standard error when it cannot have the console,
// in the system's word for it.
inline std::string not_a_console() {
    return std::string("numerology: standard input and output must be a ") + conventions().console + "\n";
}
inline std::string console_in_use() {
    return std::string("numerology: the ") + conventions().console + " is already in use\n";
}

}  // namespace platform
