// The desk beside real consultations: two customers served in a pseudo-terminal,
// the first choosing the stones reading and the second not; then each one's
// report made again from the log, equal byte for byte to the Data.txt their
// consultation left, and shown on a terminal with the PC's glyphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "consultation_expect.h"
#include "pty_session.h"

using namespace std::chrono_literals;
using e2e::Launch;
using e2e::PtySession;
using e2e::Stream;
using expect::read_file;

namespace {

// Every run in a test gets the same dir as its working directory, which is how the later report
// and find runs meet the log written by the consultations.
Launch program(const e2e::TempDir& dir, std::vector<std::string> args = {}) {
    return Launch{.program = NUMEROLOGY_PROGRAM, .args = std::move(args), .cwd = dir.path(), .env = {{"TZ", "UTC"}}};
}

// One customer from the name prompt to the next-customer question.
::testing::AssertionResult serve(PtySession& s, const std::string& name, const std::string& date, bool stones) {
    // The long limit leaves room for the titles before the first customer; any wait that fails
    // returns at once, with its screen dump, so no later key is typed at the wrong screen.
    if (auto r = s.wait_for_text("ENTER YOUR FULL NAME WITH INITIAL : ", 60s); !r) return r;
    s.settle();
    s.send(name + "\r");
    if (auto r = s.wait_for_text("IF ANY CORRECTIONS IN YOUR NAME (Y/N):", 20s); !r) return r;
    s.send("N\r");
    if (auto r = s.wait_for_text("ENTER DATE OF BIRTH (DD-MM-YYYY) : ", 10s); !r) return r;
    s.settle();
    s.send(date + "\r");
    if (auto r = s.wait_for_text("IF ANY CORRECTIONS IN YOUR DATE OF BIRTH (Y/N):", 10s); !r) return r;
    s.send("N\r");
    if (auto r = s.wait_for_text("Unfavourable Number : ", 10s); !r) return r;
    s.send(" ");
    if (auto r = s.wait_for(expect::menu_ready, 10s, "the readings menu"); !r) return r;
    if (stones) {
        // Viewing the stones is what puts them in this customer's Data.txt; the menu must then
        // come back before 9 can be typed.
        s.send("8\r");
        if (auto r = s.wait_for_text("FAVOURATE GEM FOR NAME", 10s); !r) return r;
        s.settle();
        s.send(" ");
        if (auto r = s.wait_for(expect::menu_ready, 10s, "the menu after the stones"); !r) return r;
    }
    s.send("9\r");
    if (auto r = s.wait_for_text("Do you want report in", 10s); !r) return r;
    // C cancels the delivery, yet Data.txt is there for the caller to read once this returns. The
    // last question is left unanswered, so the caller picks Y or N.
    s.send("C\r");
    return s.wait_for_text("DO YOU ENTER ANOTHER NAME (Y/N) : ", 10s);
}

}  // namespace

TEST(Desk, ReprintIsTheReportOfTheConsultationByteForByte) {
    e2e::TempDir dir;
    std::string with_stones, without_stones;
    {
        PtySession s(program(dir));
        ASSERT_TRUE(serve(s, "asha devi", "05-03-1980", true));
        // Read before Y is sent, because the second consultation leaves its own report under the
        // same name.
        with_stones = read_file(dir.path() + "/Data.txt");
        s.send("Y\r");
        // The two blanks are deliberate: the report is asked for below with one blank and in small
        // letters, while find must still show both blanks.
        ASSERT_TRUE(serve(s, "Ram  kumar", "12-11-1975", false));
        without_stones = read_file(dir.path() + "/Data.txt");
        s.send("N\r");
        ASSERT_TRUE(s.wait_for_text(" Any doubt contact :", 20s));
        s.settle();
        s.send(" ");
        ASSERT_TRUE(s.wait_exit(10s));
    }
    // Without this difference between the two files, the comparisons below would not show that
    // --no-stones matters.
    ASSERT_NE(with_stones.find("Stone for Number"), std::string::npos);
    ASSERT_EQ(without_stones.find("Stone for Number"), std::string::npos);
    const std::string log = read_file(dir.path() + "/numerology.txt");

    struct Case {
        std::vector<std::string> args;
        // A reference, so both strings are declared outside the session's block and outlive it.
        const std::string& data;
    };
    const Case cases[] = {
        {{"report", "ASHA DEVI", "5-3-1980"}, with_stones},
        {{"report", "--no-stones", "ram kumar", "12-11-1975"}, without_stones},
    };
    for (const Case& c : cases) {
        // Index 2 is the date "5-3-1980" in the first case and the name "ram kumar" in the second,
        // enough to tell them apart.
        SCOPED_TRACE(c.args[2]);
        e2e::PipedRun r = e2e::run_piped(program(dir, c.args), Stream::null, Stream::pipe, 10s);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.status.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, c.data);
    }
    // Still the second customer's report, although the first customer's was reprinted too.
    EXPECT_EQ(read_file(dir.path() + "/Data.txt"), without_stones) << "Data.txt is not touched";
    EXPECT_EQ(read_file(dir.path() + "/numerology.txt"), log) << "nothing is logged";

    // find lists both, one line each.
    e2e::PipedRun found = e2e::run_piped(program(dir, {"find", "a"}), Stream::null, Stream::pipe, 10s);
    EXPECT_EQ(found.status.code, 0);
    EXPECT_NE(found.out.find("ASHA DEVI"), std::string::npos);
    EXPECT_NE(found.out.find("RAM  KUMAR"), std::string::npos);
    EXPECT_EQ(std::count(found.out.begin(), found.out.end(), '\n'), 2) << found.out;

    // On a terminal the title line's control bytes are shown as their glyphs and
    // never sent raw.
    PtySession shown(program(dir, {"report", "asha devi", "05-03-1980"}));
    ASSERT_TRUE(shown.wait_exit(10s));
    EXPECT_EQ(shown.status()->code, 0);
    std::string all;
    // The report may be taller than the 25 rows, so the lines scrolled off are joined to those
    // still on the screen.
    for (const std::string& line : shown.scrollback()) all += line + "\n";
    all += shown.screen_text();
    EXPECT_NE(all.find("\xe2\x99\xab NUMEROLOGY \xc2\xb6"), std::string::npos) << all;  // ♫ and ¶
    EXPECT_NE(all.find("NAME : ASHA DEVI"), std::string::npos) << all;
    EXPECT_EQ(shown.cursor().first, 1) << "the shell's prompt starts a line of its own";
    // Checked in the raw output, since a terminal acts on control bytes and the screen text would
    // not show them.
    EXPECT_EQ(shown.output().find('\x0e'), std::string::npos);
    EXPECT_EQ(shown.output().find('\x14'), std::string::npos);
}
