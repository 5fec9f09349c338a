// The subcommands that take people: reading, match and names, from the command
// line to where their text goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desk_fixture.h"

namespace {

// The headless console as the system's: it counts how often it is given back.
class HeadlessSystem : public platform::System {
public:
    // Holds references only. run_command is handed this object through io.screen, while the
    // console and the counter stay with the test, which reads them after the command has returned.
    explicit HeadlessSystem(platform::Headless& h, int& closed) : h_(h), closed_(closed) {}
    void present(const platform::TextScreen& s) override { h_.present(s); }
    int read_key() override { return h_.read_key(); }
    bool key_waiting() override { return h_.key_waiting(); }
    void pause(int ms) override { h_.pause(ms); }
    void tone(int hz) override { h_.tone(hz); }
    std::time_t now() override { return h_.now(); }
    platform::PrintResult print(const std::string& path) override { return h_.print(path); }
    // Counts and does not pass the call on, so the headless screen can still be examined
    // afterwards.
    void close() override { ++closed_; }

private:
    platform::Headless& h_;
    int& closed_;
};

// keep() uses the fixture's io as it stands, so options such as crlf and terminal can be set
// before the run. A test that needs empty buffers between runs assigns a new CapturedIo itself.
class PeopleCommands : public DeskTest {
protected:
    // As run, with the Io as the test has set it up.
    int keep(std::vector<std::string> args) { return desk::run_command(args, io); }
};

// Counts occurrences that do not overlap, moving on by the length of what after each hit. what
// must not be empty, or the position would never advance.
std::size_t count(const std::string& s, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + what.size())) ++n;
    return n;
}

TEST_F(PeopleCommands, ReadingGoesToAPipeInTheSystemsLineEnds) {
    io.crlf = true;
    // The name comes as two words and the date with leading zeros; the report joins the words and
    // prints 5/3/1980.
    EXPECT_EQ(keep({"reading", "ASHA", "DEVI", "05-03-1980"}), 0);
    EXPECT_EQ(io.err_text, "");
    const std::string& t = io.out_text;
    EXPECT_NE(t.find("NAME : ASHA DEVI\r\n"), std::string::npos);
    EXPECT_NE(t.find("DOB  : 5/3/1980\r\n"), std::string::npos);
    EXPECT_EQ(count(t, "\f"), 8u);
    // Each CR LF holds exactly one line feed, so equal counts mean that no line feed stands
    // without its carriage return.
    EXPECT_EQ(count(t, "\n"), count(t, "\r\n")) << "every line ends in CR LF";

    // A new CapturedIo drops the first run's text and the crlf setting together.
    io = CapturedIo();
    EXPECT_EQ(keep({"reading", "ASHA DEVI", "5-3-1980"}), 0);
    EXPECT_EQ(count(io.out_text, "\r"), 0u) << "LF alone where the system has it so";
    EXPECT_EQ(count(io.out_text, "\f"), 8u);
}

// On a terminal the text goes to shown and out_text stays empty. The form feeds, eight in a pipe
// or a file, are left out.
TEST_F(PeopleCommands, ReadingOnATerminalIsShownWithoutFormFeeds) {
    io.terminal = true;
    EXPECT_EQ(keep({"reading", "ASHA DEVI", "5-3-1980"}), 0);
    EXPECT_EQ(io.out_text, "");
    EXPECT_NE(io.shown.find("General characteristics\n"), std::string::npos);
    EXPECT_EQ(count(io.shown, "\f"), 0u);
}

TEST_F(PeopleCommands, ReadingToAFileAndToThePrinter) {
    io.crlf = true;
    EXPECT_EQ(keep({"reading", "-o", "asha.txt", "ASHA DEVI", "5-3-1980"}), 0);
    // Opened in binary so that reading does not translate the line ends being checked.
    std::ifstream f("asha.txt", std::ios::binary);
    std::stringstream file;
    file << f.rdbuf();
    EXPECT_NE(file.str().find("NAME : ASHA DEVI\r\n"), std::string::npos);
    EXPECT_EQ(count(file.str(), "\f"), 8u);
    EXPECT_EQ(io.out_text, "");

    // crlf is still set, so the printer must get the same bytes as the file, form feeds included.
    EXPECT_EQ(keep({"reading", "--print", "ASHA DEVI", "5-3-1980"}), 0);
    ASSERT_EQ(io.printed.size(), 1u);
    EXPECT_EQ(io.printed[0], file.str());
    EXPECT_EQ(io.printed_names[0], "Reading.txt");

    // A folder cannot be opened as an output file, which makes a failed write without depending on
    // permissions.
    std::filesystem::create_directory("folder");
    EXPECT_EQ(keep({"reading", "-o", "folder", "ASHA DEVI", "5-3-1980"}), 2);
    EXPECT_NE(io.err_text.find("numerology reading: cannot write folder"), std::string::npos) << io.err_text;
}

// A date closes each person: the words before it are joined into one name, and the next word
// begins the second person.
TEST_F(PeopleCommands, MatchTakesNamesOfSeveralWordsWithoutQuotes) {
    EXPECT_EQ(keep({"match", "ASHA", "DEVI", "5-3-1980", "RAVI", "KUMAR", "12-8-1978"}), 0) << io.err_text;
    EXPECT_NE(io.out_text.find("ASHA DEVI                   RAVI KUMAR\n"), std::string::npos) << io.out_text;
}

// Here the date comes first and each argument after it is one spelling, so a name of two words has
// to be quoted.
TEST_F(PeopleCommands, NamesTriesEverySpellingAgainstTheDate) {
    EXPECT_EQ(keep({"names", "5-3-1980", "ASHA DEVI", "ASHA", "O'NEIL"}), 0) << io.err_text;
    // The newlines on both sides match a whole line, so ASHA is not found inside ASHA DEVI. Typed
    // second, ASHA still comes first: its 1 is friendly to Birth Number 5, while the 8 of ASHA
    // DEVI is neutral.
    std::size_t asha = io.out_text.find("\n  ASHA\n"), devi = io.out_text.find("\n  ASHA DEVI\n");
    EXPECT_NE(asha, std::string::npos);
    EXPECT_LT(asha, devi) << "the friendly spelling first";
    // A refused spelling is listed with the others and leaves the status at 0.
    EXPECT_NE(io.out_text.find("'O'NEIL'"), std::string::npos);
}

// Each a usage error or a refusal: status 2 and one line on standard error.
TEST_F(PeopleCommands, RefusalsAndUsageErrorsSayWhatInOneLine) {
    // Each message is a part of the line expected, not the whole of it. A date that is out of
    // range or written with slashes is still taken as the date and refused as one, not added to
    // the name.
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"reading"}, "numerology reading: a name and a date of birth are needed; try 'numerology reading --help'"},
        {{"reading", "ASHA DEVI"}, "numerology reading: the date of birth of 'ASHA DEVI' is missing;"},
        {{"reading", "5-3-1980"}, "numerology reading: a name is needed before the date '5-3-1980';"},
        {{"reading", "ASHA", "5-3-1980", "RAVI", "12-8-1978"}, "more people than this subcommand takes"},
        {{"reading", "ASHA2", "5-3-1980"}, "numerology reading: the name 'ASHA2': PLEASE GIVE ALPHABETS ONLY"},
        {{"reading", "ASHA", "32-3-1980"}, "numerology reading: the date '32-3-1980': INVALID DATE"},
        {{"reading", "ASHA", "5/3/1980"}, "numerology reading: the date '5/3/1980': INVALID DATE"},
        {{"reading", "--bogus", "ASHA", "5-3-1980"}, "numerology reading: unknown option '--bogus'"},
        {{"reading", "-o", "x", "--print", "ASHA", "5-3-1980"}, "-o and --print do not go together"},
        {{"match", "ASHA", "5-3-1980"}, "numerology match: two names, each with its date of birth, are needed"},
        {{"names", "ASHA", "5-3-1980"}, "numerology names: the date of birth comes first, then the spellings"},
        {{"names", "5-3-1980"}, "numerology names: at least one spelling is needed after the date"},
        {{"names", "5-13-1980", "ASHA"}, "numerology names: the date '5-13-1980': INVALID DATE"},
    };
    for (const Case& c : cases) {
        io = CapturedIo();
        EXPECT_EQ(keep(c.args), 2) << c.message;
        EXPECT_NE(io.err_text.find(c.message), std::string::npos) << io.err_text;
        // One newline in all means one line per refusal, without a usage text after it.
        EXPECT_EQ(count(io.err_text, "\n"), 1u) << io.err_text;
        EXPECT_EQ(io.out_text, "");
    }
}

TEST_F(PeopleCommands, TheDeskTakesTheConsoleAndGivesItBack) {
    // io.screen is not set yet, so there is no console to take.
    EXPECT_EQ(keep({"desk"}), 2) << "no console to be had: the system has said why";
    EXPECT_EQ(keep({"desk", "extra"}), 2);
    EXPECT_NE(io.err_text.find("numerology desk: the desk takes no operands"), std::string::npos);

    int closed = 0;
    io.screen = std::make_unique<HeadlessSystem>(term, closed);
    // The keys are queued before the run: 9 and Enter leave the desk's menu at once.
    term.type("9\n");
    EXPECT_EQ(keep({"desk", "--log", "other.txt"}), 0);
    EXPECT_EQ(closed, 1);
    // The desk's last picture is still on the console after the system has been closed.
    EXPECT_NE(con::screen().row_text(5).find(" THE DESK "), std::string::npos);

    // The keyboard gone ends the desk as it ends the consultation.
    io.screen = std::make_unique<HeadlessSystem>(term, closed);
    // No keys are queued this time. Running out of input counts as a normal end, with status 0,
    // and the console is still given back.
    EXPECT_EQ(keep({"desk"}), 0);
    EXPECT_EQ(closed, 2);
    con::install(term);  // not the system given back
}

}  // namespace
