// The desk's command line: each subcommand answers its own help, says trouble in
// one line and exits as grep does.
#include <gtest/gtest.h>

#include <string>

#include "desk_fixture.h"
#include "driver/options.h"

TEST_F(DeskTest, EverySubcommandAnswersItsOwnHelp) {
    for (const desk::Command* c : desk::commands()) {
        SCOPED_TRACE(c->name);
        const std::string usage = std::string("Usage: numerology ") + c->name + " ";
        for (const char* ask : {"--help", "-h"}) {
            EXPECT_EQ(run({c->name, "x", ask}), 0);
            EXPECT_EQ(io.out_text.rfind(usage, 0), 0u) << io.out_text;
            EXPECT_EQ(io.out_text, desk::help_of(*c));
            EXPECT_EQ(io.err_text, "");
        }
        // After "--" it is an operand, and "/?" asks for help only where the
        // system spells help so.
        run({c->name, "--", "--help"});
        EXPECT_NE(io.out_text, desk::help_of(*c));
        io = CapturedIo();
        io.slash = true;
        EXPECT_EQ(desk::run_command({c->name, "/?"}, io), 0);
        EXPECT_EQ(io.out_text, desk::help_of(*c));
    }
}

TEST_F(DeskTest, ProgramHelpListsEverySubcommand) {
    CommandLine cl = read_command_line({"--help"}, platform::Conventions{}, desk::commands_help());
    for (const desk::Command* c : desk::commands()) {
        EXPECT_NE(cl.out.find(std::string("\n  ") + c->name + " "), std::string::npos) << c->name;
        EXPECT_NE(cl.out.find(c->summary), std::string::npos) << c->name;
    }
    EXPECT_EQ(cl.out.rfind("Usage: numerology [--help | --version]\n       numerology COMMAND", 0), 0u);
    // Only a subcommand's name leads to the desk; anything else stays the
    // consultation's and is refused as before.
    EXPECT_EQ(desk::find_command("finder"), nullptr);
    EXPECT_EQ(desk::find_command("FIND"), nullptr);
    CommandLine unknown = read_command_line({"finder"}, platform::Conventions{}, desk::commands_help());
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "numerology: unknown option 'finder'; try 'numerology --help'\n");
}

TEST_F(DeskTest, OutputThatCannotBeWrittenIsTrouble) {
    write("numerology.txt", entry("Sun Jan 03 17:02:11 2027", "ASHA DEVI", "5/3/1980"));
    for (std::vector<std::string> args : {std::vector<std::string>{"find", "asha"},
                                          std::vector<std::string>{"report", "asha devi", "5-3-1980"},
                                          std::vector<std::string>{"find", "--help"}}) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        io = CapturedIo();
        io.out_works = false;
        EXPECT_EQ(desk::run_command(args, io), 2);
        EXPECT_EQ(io.err_text, "numerology " + args[0] + ": cannot write to standard output\n");
    }
}
