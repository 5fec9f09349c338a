// The desk's screens on the headless console: the menu, finding a customer in a
// log and choosing from a list that pages, their report and full reading shown
// and printed, matching and the name bench.
#include <fstream>
#include <string>
#include <vector>

#include "desk/screens.h"
#include "platform/cp437.h"
#include "desk_fixture.h"

namespace {

// Scripts the keys for the desk's menu and checks the screens and printed text that result. A test
// writes a log if it needs one, then calls run, which stores the script in steps and enters
// desk_menu. Each screen presented goes to watch, which adds its text to seen and types the next
// keys. When the menu has returned, the checks read seen through ever_shown, the last screen, or
// term.printed. A test that puts its own function in term.on_present must still call watch from
// it, or no step is ever typed.
class DeskScreens : public DeskTest {
protected:
    void SetUp() override {
        DeskTest::SetUp();
        term.on_present = [this](const platform::TextScreen& s) { watch(s); };
        con::textattr(15);
    }
    void log(const std::string& entries) { write("numerology.txt", entries); }
    // Notes each screen shown; when the keys typed so far are used up, types the
    // keys of the next step once its screen is there, and turns the pager's pages.
    void watch(const platform::TextScreen& s) {
        std::string all;
        for (int r = 1; r <= s.height(); ++r) all += s.row_text(r) + "\n";
        // Only the screen just before is compared, so redrawing adds nothing, but a screen that
        // comes back later is noted again.
        if (seen.empty() || seen.back() != all) seen.push_back(all);
        if (!term.keys.empty()) return;
        // A waiting step goes before the pager, so a screen with both texts gets the step's keys.
        // The keys are typed before the erase, which destroys the string they come from.
        if (!steps.empty() && all.find(steps.front().first) != std::string::npos) {
            term.type(steps.front().second);
            steps.erase(steps.begin());
        } else if (all.find("-- More --") != std::string::npos) {
            term.press(' ');
        }
    }
    bool ever_shown(const std::string& text) const {
        for (const std::string& s : seen)
            if (s.find(text) != std::string::npos) return true;
        return false;
    }
    using Steps = std::vector<std::pair<std::string, std::string>>;
    // The empty text is found in any screen, so all the keys are typed at the first one presented.
    void run(const std::string& keys, desk::Place place = {}) { run(Steps{{"", keys}}, place); }
    void run(Steps script, desk::Place place = {}) {
        steps = std::move(script);
        try {
            desk::desk_menu(place);
        } catch (const platform::Quit&) {
            // When no step matches and no page waits, watch types nothing; the program then runs
            // out of keys and the last screen noted shows where it stuck.
            ADD_FAILURE() << "the keys ran out at this screen:\n" << (seen.empty() ? "" : seen.back());
            return;
        }
        EXPECT_TRUE(term.keys.empty()) << term.keys.size() << " keys left over";
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(steps.empty()) << "never shown: " << steps.front().first;
    }

    std::vector<std::string> seen;  // each distinct screen presented
    Steps steps;                    // the screen each step waits for, and its keys
};

TEST_F(DeskScreens, MenuDrawsInTheConsultationsLookAndLeavesWith9) {
    // Neither 0 nor x is a choice: the menu has to outlast both and leave at 9.
    run("0\nx\n9\n");
    const platform::TextScreen& s = con::screen();
    EXPECT_TRUE(shows(s, 26, 3, "N  U  M  E  R  O  L  O  G  Y", 0x8A));
    EXPECT_TRUE(shows(s, 35, 5, " THE DESK ", 15));
    EXPECT_TRUE(shows(s, 28, 7, " 1. Find a customer", 15));
    EXPECT_TRUE(shows(s, 28, 15, " 9. Exit", 15));
    EXPECT_TRUE(shows(s, 30, 19, "Enter your choice :", 9));
    EXPECT_EQ(s.cell(26, 5).ch, 0xC9) << "the frame's corner";
}

TEST_F(DeskScreens, FindListsTheNewestFirstAPageAtATime) {
    std::string entries = entry("Sun Jan 03 17:02:11 2027", "ASHA DEVI", "5/3/1980");
    // The minute is i, padded to two digits, and so is the day of birth without padding. Newest
    // first, number k in the list is minute 26 - k: number 1 is 10:25 and number 19 is 10:07.
    for (int i = 1; i <= 25; ++i)
        entries += entry(("Mon Jan 04 10:" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ":00 2027").c_str(),
                         "RAVI  KUMAR", (std::to_string(i) + "/8/1978").c_str());
    log(entries);
    // Part of a name in small letters; the next page, the page before, back twice.
    run("1\nravi k\nn\np\n\n\n9\n");
    EXPECT_TRUE(ever_shown(" FOUND 25 : PAGE 1 OF 2 "));
    EXPECT_TRUE(ever_shown(" FOUND 25 : PAGE 2 OF 2 "));
    EXPECT_TRUE(ever_shown("   1. Mon Jan 04 10:25:00 2027  RAVI  KUMAR                     25-08-1978"));
    EXPECT_TRUE(ever_shown("  19. Mon Jan 04 10:07:00 2027  RAVI  KUMAR"));
    EXPECT_TRUE(ever_shown("  18. Mon Jan 04 10:08:00 2027"));
    EXPECT_FALSE(ever_shown("ASHA DEVI"));
}

TEST_F(DeskScreens, AChosenCustomersReportIsShownAndPrintedAsTheConsultationWroteIt) {
    log(entry("Sun Jan 03 17:02:11 2027", "ASHA DEVI", "5/3/1980"));
    // By date of birth; choose 1; show the report and print it with P.
    run({{"", "1\n05-03-1980\n1\n1\n"}, {"Press P to print it", "P"}, {"Enter your choice", "9\n\n\n9\n"}});
    EXPECT_TRUE(ever_shown("Mr/Mrs 'ASHA DEVI'"));
    EXPECT_TRUE(ever_shown("Consulted Sun Jan 03 17:02:11 2027"));
    ASSERT_EQ(term.printed.size(), 1u);
    const std::string& r = term.printed[0];
    EXPECT_EQ(r.find("\r\n\t                     \x0e NUMEROLOGY \x14          Sun Jan 03 17:02:11 2027\r\n"), 0u) << r;
    EXPECT_NE(r.find("\r\n\tNAME : ASHA DEVI\r\n\tDOB  : 5/3/1980\r\n"), std::string::npos);
    EXPECT_NE(r.find("\tStone for Number    : DIAMOND. "), std::string::npos);
    // Four tabs and five characters make the nine, so the report ends without a line break.
    EXPECT_EQ(r.substr(r.size() - 9), "\t\t\t\t* * *");
}

TEST_F(DeskScreens, TheFullReadingIsPagedAndPrintedInTheSystemsLineEnds) {
    desk::Place place;
    // Set here so that the line ends checked do not depend on the system the test runs on.
    place.line_end = "\r\n";
    run({{"", "2\nasha devi\n5-3-1980\n2\n"}, {"Press P to print it", "p"}, {"Enter your choice", "9\n9\n"}},
        place);
    EXPECT_TRUE(ever_shown("The full reading of ASHA DEVI"));
    EXPECT_TRUE(ever_shown(std::string(79, '\xC4')));  // a form feed shown as a rule
    EXPECT_TRUE(ever_shown("-- More --"));
    ASSERT_EQ(term.printed.size(), 1u);
    const std::string& p = term.printed[0];
    EXPECT_NE(p.find("NAME : ASHA DEVI\r\n"), std::string::npos);
    std::size_t feeds = 0, lf = 0, crlf = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        feeds += p[i] == '\f';
        lf += p[i] == '\n';
        crlf += p[i] == '\n' && i > 0 && p[i - 1] == '\r';
    }
    EXPECT_EQ(feeds, 8u);
    // Equal only if each line feed has a carriage return before it.
    EXPECT_EQ(lf, crlf);
    EXPECT_FALSE(ever_shown("Show the report again")) << "a customer typed in has no report to show";
}

TEST_F(DeskScreens, RefusalsAreTheConsultationsOwn) {
    // ASHA2 is refused for its digit, the dots for want of a letter and 32-1-1999 for its day. The
    // x after a refusal is the key it waits for.
    run("2\nASHA2\nx...\n\nASHA\n32-1-1999\nx\n\n9\n");
    EXPECT_TRUE(ever_shown(" PLEASE GIVE ALPHABETS ONLY "));
    EXPECT_TRUE(ever_shown(" THE NAME HOLDS NO LETTER "));
    EXPECT_TRUE(ever_shown("INVALID DATE"));
    EXPECT_TRUE(ever_shown("Date format is -->  DD-MM-YYYY "));
}

TEST_F(DeskScreens, RefusalColours) {
    platform::TextScreen at_refusal;
    term.on_present = [&](const platform::TextScreen& s) {
        watch(s);
        // The screen is copied while the refusal stands, since seen keeps text without colours and
        // the menu is drawn over it by the end.
        if (s.row_text(12).find("ALPHABETS") != std::string::npos) at_refusal = s;
    };
    run("3\nO'NEIL\nx\n9\n");
    EXPECT_TRUE(shows(at_refusal, 20, 12, " PLEASE GIVE ALPHABETS ONLY ", 0x8C));
}

TEST_F(DeskScreens, MatchingTwoPeopleTypedIn) {
    // Any key but P leaves without printing; 9 is held back until the menu is there again.
    run({{"", "3\nASHA DEVI\n5-3-1980\nRAVI KUMAR\n12-8-1978\n"}, {"Press P to print it", "x"}, {"THE DESK", "9\n"}});
    EXPECT_TRUE(ever_shown("FIRST PERSON"));
    EXPECT_TRUE(ever_shown("WITH ASHA DEVI"));
    EXPECT_TRUE(ever_shown("Marriage matching"));
    EXPECT_TRUE(ever_shown("Birth with Birth: ASHA DEVI's Birth Number, 5, is an unfavourable number."));
}

TEST_F(DeskScreens, TheNameBenchShowsEachSpellingInTheColourOfItsStanding) {
    platform::TextScreen bench;
    term.on_present = [&](const platform::TextScreen& s) {
        watch(s);
        // Row 11 holds the fourth spelling, so the copy has all four; a later match replaces it.
        if (s.row_text(1).find(" NAME BENCH ") != std::string::npos && s.row_text(11).find("BOB") != std::string::npos)
            bench = s;
    };
    run({{"", "4\n5-3-1980\nasha devi\nasha\no'neil\nbob\n\n"}, {"Press P to print it", "x"}, {"THE DESK", "9\n"}});
    // Birth Number 5: 1 friendly, 8 neutral, 2 unfavourable.
    EXPECT_TRUE(shows(bench, 5, 8, "ASHA DEVI", 14));
    EXPECT_TRUE(shows(bench, 5, 9, "ASHA", 10));
    EXPECT_TRUE(shows(bench, 5, 10, "'o'neil'", 12)) << "as typed";
    EXPECT_TRUE(shows(bench, 5, 11, "BOB", 12));
    // The total 26 gives 2 + 6 = 8, which is neutral for Birth Number 5 and so yellow, 14, in row
    // 8.
    EXPECT_NE(bench.row_text(8).find("total 26, Name Number 8, neutral"), std::string::npos) << bench.row_text(8);
    EXPECT_NE(bench.row_text(10).find("refused: PLEASE GIVE ALPHABETS ONLY"), std::string::npos);
}

TEST_F(DeskScreens, AMissingLogOrNoMatchIsSaidAndTheDeskGoesOn) {
    run("1\nasha\nx\n\n9\n");
    EXPECT_TRUE(ever_shown(" THE LOG CANNOT BE READ "));
    EXPECT_TRUE(ever_shown("Cannot read numerology.txt"));
    // The log is written only now, between two runs, so the second search must read the file
    // afresh; clearing seen keeps the first run's screens out of its check.
    seen.clear();
    log(entry("Sun Jan 03 17:02:11 2027", "ASHA DEVI", "5/3/1980"));
    run("1\nravi\nx\n\n9\n");
    EXPECT_TRUE(ever_shown(" NO CUSTOMER FOUND "));
}

}  // namespace
