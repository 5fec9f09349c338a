// The real program asked for help, its version, or given an argument it does not
// know: each answers at once, without a terminal, and draws nothing on one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "pty_session.h"
#include "settings.h"

using namespace std::chrono_literals;
using e2e::Launch;
using e2e::Stream;

namespace {

Launch program(const e2e::TempDir& dir, std::vector<std::string> args) {
    return Launch{.program = NUMEROLOGY_PROGRAM, .args = std::move(args), .cwd = dir.path()};
}

struct Case {
    std::vector<std::string> args;
    int status;
    std::string out_starts, err;  // the start of stdout, and the whole of stderr
};

std::vector<Case> cases() {
    const std::string version = std::string("numerology ") + settings::version + "\n";
    return {
        {{"--help"}, 0, "Usage: numerology [--help | --version]\n", ""},
        {{"-h"}, 0, "Usage: numerology [--help | --version]\n", ""},
        {{"--version"}, 0, version, ""},
        {{"-V"}, 0, version, ""},
        {{"--colour"}, 2, "", "numerology: unknown option '--colour'; try 'numerology --help'\n"},
        {{"/?"}, 2, "", "numerology: unknown option '/?'; try 'numerology --help'\n"},
        {{"\x1b[2J"}, 2, "", "numerology: unknown option '\\x1b[2J'; try 'numerology --help'\n"},
        {{"-\xc3\xa9\xe2\x80\xae"}, 2, "", "numerology: unknown option '-\xc3\xa9\\xe2\\x80\\xae'; try 'numerology --help'\n"},
        // The desk's commands answer without a terminal too; a name that is none of
        // them is an unknown option.
        {{"finder"}, 2, "", "numerology: unknown option 'finder'; try 'numerology --help'\n"},
        {{"find", "--help"}, 0, "Usage: numerology find [--log FILE] TEXT\n", ""},
        {{"find", "asha"}, 2, "", "numerology find: cannot read numerology.txt: No such file or directory\n"},
        {{"report", "asha1", "5-3-1980"}, 2, "",
         "numerology report: the name 'asha1': PLEASE GIVE ALPHABETS ONLY; try 'numerology report --help'\n"},
    };
}

std::string escaped(const std::string& s) {
    std::string r;
    for (unsigned char b : s) {
        if (b < 0x20 && b != '\n') r += "^" + std::string(1, static_cast<char>(b + 0x40));
        else r += static_cast<char>(b);
    }
    return r;
}

// A terminal's line discipline ends each line with CR LF.
std::string crlf(const std::string& s) {
    std::string r;
    for (char ch : s) {
        if (ch == '\n') r += '\r';
        r += ch;
    }
    return r;
}

}  // namespace

// No terminal at all: standard input from /dev/null, output and errors to pipes.
TEST(CommandLine, AnswersWithoutATerminal) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(escaped(c.args[0]));
        e2e::TempDir dir;
        e2e::PipedRun r = e2e::run_piped(program(dir, c.args), Stream::null, Stream::pipe, 10s);
        ASSERT_FALSE(r.timed_out);
        EXPECT_TRUE(r.status.exited);
        EXPECT_EQ(r.status.code, c.status);
        EXPECT_EQ(escaped(r.err), escaped(c.err));
        if (c.out_starts.empty()) {
            EXPECT_EQ(r.out, "");
        } else {
            EXPECT_EQ(r.out.substr(0, c.out_starts.size()), c.out_starts) << r.out;
        }
        EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << escaped(r.out);
    }
}

// Standard input and output on a terminal, where the consultation would start:
// an answer goes out as plain lines and the screen is never taken over.
TEST(CommandLine, DrawsNothingOnATerminal) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(escaped(c.args[0]));
        e2e::TempDir dir;
        e2e::PipedRun r = e2e::run_piped(program(dir, c.args), Stream::tty, Stream::tty, 10s);
        ASSERT_FALSE(r.timed_out);
        EXPECT_TRUE(r.status.exited);
        EXPECT_EQ(r.status.code, c.status);
        EXPECT_EQ(escaped(r.err), escaped(c.err));
        EXPECT_EQ(r.tty.find('\x1b'), std::string::npos) << escaped(r.tty);
        if (c.status != 0) {
            EXPECT_EQ(r.tty, "");
        } else {
            EXPECT_EQ(r.tty.substr(0, crlf(c.out_starts).size()), crlf(c.out_starts)) << escaped(r.tty);
        }
    }
}

// The manual names the version the program was built as.
TEST(CommandLine, ManualCarriesTheVersion) {
    std::ifstream in(NUMEROLOGY_MANUAL);
    ASSERT_TRUE(in) << NUMEROLOGY_MANUAL;
    std::string first;
    std::getline(in, first);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(first, m, std::regex("\"numerology ([0-9.]+)\""))) << first;
    EXPECT_EQ(m[1].str(), settings::version);
}

// "--" alone ends the options and leaves none: the consultation starts as without it.
TEST(CommandLine, EndOfOptionsAloneRunsTheConsultation) {
    e2e::TempDir dir;
    e2e::PtySession s(program(dir, {"--"}));
    EXPECT_TRUE(s.wait_for([](const e2e::PtySession& p) { return p.alt_screen_entries() == 1 && !p.cursor_visible(); },
                           20s, "the console taken over"));
    EXPECT_TRUE(s.running()) << s.dump();
    s.send(e2e::keys::ctrl_c);
    ASSERT_TRUE(s.wait_exit(10s));
    EXPECT_EQ(s.status()->code, 130);
    EXPECT_TRUE(s.terminal_restored());
    EXPECT_EQ(s.output().find("unknown option"), std::string::npos);
}

// Under a Latin-1 locale an argument's bytes are Latin-1 letters: the refusal
// shows them as typed, in Latin-1, and still escapes the C1 controls.
TEST(CommandLine, RefusalSpeaksTheLatin1OfItsLocale) {
    e2e::TempDir dir;
    const std::string locales = dir.path() + "/locales";
    std::filesystem::create_directory(locales);
    const std::string make = "localedef -i en_US -f ISO-8859-1 '" + locales + "/en_US.ISO-8859-1' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no Latin-1 locale can be made here (localedef)";
    Launch l = program(dir, {"-\xe9t\xe9\x9b" "2J"});
    l.env["LOCPATH"] = locales;
    l.env["LANG"] = l.env["LC_ALL"] = "en_US.ISO-8859-1";
    e2e::PipedRun r = e2e::run_piped(l, Stream::null, Stream::pipe, 10s);
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.status.code, 2);
    EXPECT_EQ(escaped(r.err), escaped("numerology: unknown option '-\xe9t\xe9\\xc2\\x9b2J'; try 'numerology --help'\n"));
}
