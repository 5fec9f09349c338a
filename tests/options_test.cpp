// The command line: nothing means a consultation, a few options answer at once,
// anything else is refused with one line that is safe to show on a terminal.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "driver/options.h"
#include "settings.h"

namespace {

using Args = std::vector<std::string>;
using Action = CommandLine::Action;

// A system with dash options only, as Unix, or one that also takes "/?" and names
// its keys and manual its own way, as Windows.
platform::Conventions system_with(bool slash) {
    if (!slash) return {};
    return {true, "Ctrl-D or Ctrl-Z", "README.txt, beside numerology.exe"};
}

bool is_help(const CommandLine& cl) {
    return cl.action == Action::answer && cl.status == 0 && cl.err.empty() &&
           cl.out.rfind("Usage: numerology", 0) == 0;
}

TEST(CommandLine, NoArgumentsIsTheConsultation) {
    // "--" alone is the usual end of options, with none before it.
    for (const Args& args : {Args{}, Args{"--"}}) {
        for (bool slash : {false, true}) {
            SCOPED_TRACE(args.size());
            CommandLine cl = read_command_line(args, system_with(slash));
            EXPECT_EQ(cl.action, Action::consult);
            EXPECT_EQ(cl.out, "");
            EXPECT_EQ(cl.err, "");
        }
    }
}

TEST(CommandLine, HelpAndVersion) {
    struct Case {
        Args args;
        bool slash;
        bool help;  // else the version
    };
    const Case cases[] = {
        {{"--help"}, false, true},
        {{"-h"}, false, true},
        {{"/?"}, true, true},
        {{"--help"}, true, true},
        {{"--version"}, false, false},
        {{"-V"}, false, false},
        {{"-V"}, true, false},
        // Both asked for: the help, which also tells how to get the version.
        {{"--version", "--help"}, false, true},
        {{"-h", "-h"}, false, true},
        {{"--help", "--"}, false, true},
        {{"-V", "--"}, true, false},
    };
    const std::string version_line = std::string("numerology ") + settings::version + "\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.slash ? " (slash options)" : ""));
        CommandLine cl = read_command_line(c.args, system_with(c.slash));
        if (c.help) {
            EXPECT_TRUE(is_help(cl)) << cl.out << cl.err;
        } else {
            EXPECT_EQ(cl.action, Action::answer);
            EXPECT_EQ(cl.status, 0);
            EXPECT_EQ(cl.err, "");
            EXPECT_EQ(cl.out, version_line);
        }
    }
    EXPECT_TRUE(std::regex_match(version_line, std::regex("numerology [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << version_line;
}

TEST(CommandLine, AnythingElseIsRefusedByName) {
    struct Case {
        Args args;
        bool slash;
        std::string shown;  // how the refused argument is named
    };
    const std::string long_arg = "--" + std::string(100, 'x');
    const Case cases[] = {
        {{"--bogus"}, false, "--bogus"},
        {{"-x"}, false, "-x"},
        {{""}, false, ""},
        {{"help"}, false, "help"},
        {{"--HELP"}, false, "--HELP"},
        {{"-help"}, false, "-help"},
        {{"--help=yes"}, false, "--help=yes"},
        {{"-hV"}, false, "-hV"},
        {{"---"}, false, "---"},
        // After the end of options nothing is an option, and no operand is taken.
        {{"--", "--help"}, false, "--help"},
        {{"--", "--"}, false, "--"},
        {{"--", "Data.txt"}, false, "Data.txt"},
        // A slash means nothing where options start with a dash.
        {{"/?"}, false, "/?"},
        {{"/h"}, true, "/h"},
        {{"--bogus"}, true, "--bogus"},
        // Every argument counts, wherever it stands.
        {{"--help", "Data.txt"}, false, "Data.txt"},
        {{"extra", "--version"}, false, "extra"},
        {{"--version", "-q", "-r"}, false, "-q"},
        // What a terminal would obey is written out instead.
        {{"\x1b[2J\x1b]0;x\x07"}, false, "\\x1b[2J\\x1b]0;x\\x07"},
        {{"a\nb\tc\x7f"}, false, "a\\x0ab\\x09c\\x7f"},
        {{"\xc2\x9b" "31m"}, false, "\\xc2\\x9b31m"},
        {{"\xff\xc3(x"}, false, "\\xff\\xc3(x"},
        {{"\xed\xa0\x80"}, false, "\\xed\\xa0\\x80"},
        // Characters drawn as nothing, or that reverse what follows on a bidi terminal.
        {{"--x\xe2\x80\xae" "pleh"}, false, "--x\\xe2\\x80\\xaepleh"},                 // U+202E
        {{"--he\xe2\x80\x8blp"}, false, "--he\\xe2\\x80\\x8blp"},                     // U+200B
        {{"\xef\xbb\xbf--help"}, false, "\\xef\\xbb\\xbf--help"},                     // U+FEFF
        {{"a\xe2\x80\xa8" "b"}, false, "a\\xe2\\x80\\xa8b"},                          // U+2028
        {{"a\xe2\x80\x8f" "b\xe2\x81\xa6" "c"}, false, "a\\xe2\\x80\\x8fb\\xe2\\x81\\xa6c"},  // RLM, LRI
        {{"\xd8\x9c" "x\xc2\xad"}, false, "\\xd8\\x9cx\\xc2\\xad"},                // ALM, soft hyphen
        {{"x\xef\xb8\x8f\xf3\xa0\x80\x81"}, false, "x\\xef\\xb8\\x8f\\xf3\\xa0\\x80\\x81"},  // VS16, a tag
        {{"\xef\xbf\xbe"}, false, "\\xef\\xbf\\xbe"},                                 // a noncharacter
        // Typed letters and dashes beyond ASCII stay as they are.
        {{"\xe2\x80\x94help"}, false, "\xe2\x80\x94help"},
        {{"--h\xc3\xa9lp"}, false, "--h\xc3\xa9lp"},
        {{"-\xc3\xa9"}, false, "-\xc3\xa9"},
        {{"--\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"}, false, "--\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"},  // Hebrew letters
        {{"\xf0\x9f\x98\x80\xe2\x80\x8d\xf0\x9f\x98\x80"}, false,
         "\xf0\x9f\x98\x80\\xe2\\x80\\x8d\xf0\x9f\x98\x80"},  // emoji joined by ZWJ
        {{long_arg}, false, long_arg.substr(0, 64) + "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        CommandLine cl = read_command_line(c.args, system_with(c.slash));
        EXPECT_EQ(cl.action, Action::answer);
        EXPECT_EQ(cl.status, 2);
        EXPECT_EQ(cl.out, "");
        // Pointing to the help as the system's users ask for it.
        const std::string help = c.slash ? "/?" : "--help";
        EXPECT_EQ(cl.err, "numerology: unknown option '" + c.shown + "'; try 'numerology " + help + "'\n");
    }
}

TEST(CommandLine, HelpFitsTheScreenAndSaysWhatIsNeeded) {
    for (bool slash : {false, true}) {
        SCOPED_TRACE(slash ? "slash options" : "dash options");
        std::string help = read_command_line({"--help"}, system_with(slash)).out;
        std::istringstream in(help);
        std::string line;
        int lines = 0;
        while (std::getline(in, line)) {
            ++lines;
            EXPECT_LE(line.size(), 79u) << line;
            for (unsigned char b : line) EXPECT_TRUE(b >= 0x20 && b < 0x7F) << line;
        }
        EXPECT_LE(lines, 25);
        EXPECT_EQ(help.back(), '\n');
        const platform::Conventions system = system_with(slash);
        for (const char* needed : {"80 columns and 25 rows", "Data.txt", "numerology.txt", "Enter", "Ctrl-C",
                                   "--version", system.end_keys, system.manual})
            EXPECT_NE(help.find(needed), std::string::npos) << needed;
        if (settings::print_command[0] != '\0') {
            EXPECT_NE(help.find("NUMEROLOGY_PRINT_COMMAND"), std::string::npos);
            EXPECT_NE(help.find(std::string("\"") + printable(settings::print_command) + "\""), std::string::npos);
        } else {
            EXPECT_NE(help.find("default printer"), std::string::npos);
        }
        EXPECT_EQ(help.find("/?") != std::string::npos, slash);
        EXPECT_EQ(help.substr(0, help.find('\n')),
                  slash ? "Usage: numerology [/? | --help | --version]" : "Usage: numerology [--help | --version]");
    }
}

}  // namespace
