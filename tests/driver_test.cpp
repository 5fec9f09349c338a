// Whole consultations on the headless console: the order of screens, the files
// they leave and the delivery of the report.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "driver/driver.h"
#include "numbers/numbers.h"
#include "screens_fixture.h"
#include "settings.h"

namespace {

class DriverTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        (void)report::take_problem(SIZE_MAX);  // nothing left over from an earlier test
    }
    // Keys after the titles (which take 24.3 s), so that none cuts the shower short.
    void after_titles(const std::string& keys) { term.type(keys, 30000); }

    bool saw(const std::string& kind) const {
        return std::find(shown.begin(), shown.end(), kind) != shown.end();
    }
};

const char* const asha = "asha devi\nN\n05-03-1980\nN\n ";

std::string trailer() {
    return std::string("\n\n\tContact: \n\n\tName   : ") + settings::contact_name + "\n\tphone  : " +
           settings::contact_phone + "\n\te-Mail : " + settings::contact_email + "\n\n\t\t\t\t* * *";
}

const std::string summary_part =
    "\n\t                     \x0e NUMEROLOGY \x14          Wed Mar 10 14:07:33 2004\n"
    "\n\n\tNAME : ASHA DEVI\n\tDOB  : 5/3/1980\n"
    "\n\n\tName Number         : 8\n\n\tBirth Number        : 5\n\n\tFate Number         : 8"
    "\n\n\tFriendly Number     : 1, 4, 5, 6, 7.\n\n\tNuteral Number      : 3, 8, 9."
    "\n\n\tUnfavourable Number : 2.";

const std::string stones_part =
    "\n\n\tStone for Number    : DIAMOND. \n\t\t\t      Metal- SILVER, PLATINUM. "
    "\n\n\tStone for Name      : LAPIZ, GRAY OPAL, LABRADORITE,\n\t\t\t      AQUAMARINE."
    "\n\t\t\t      Metal- GOLD. \n\n";

}  // namespace

TEST_F(DriverTest, OneConsultationWithTheStonesLeavesTheReportByteForByte) {
    after_titles(std::string(asha) + "8\n \n8\n \n9\nC\nN\n ");
    consultation();
    EXPECT_TRUE(term.keys.empty());
    EXPECT_EQ(slurp("Data.txt"), crlf(summary_part + stones_part + trailer()));
    EXPECT_EQ(slurp("numerology.txt"),
              crlf("\nDATE : Wed Mar 10 14:07:33 2004\nNAME : ASHA DEVI\nDOB  : 5/3/1980\n\t\t\t--------------\n"));
    EXPECT_TRUE(con::screen().cursor_visible());
    EXPECT_EQ(con::screen().width(), 80);
    EXPECT_TRUE(saw("Do you want report in ( Printer / Monitor / Cancel )"));
    EXPECT_TRUE(saw("DO YOU ENTER ANOTHER NAME (Y/N) :"));
    EXPECT_EQ(shown.back().rfind("NUMEROLOGY", 0), 0u);  // the closing screen's key wait
}

TEST_F(DriverTest, ReportWithoutStonesGoesStraightToTheContact) {
    after_titles(std::string(asha) + "9\n\nN\n ");
    consultation();
    EXPECT_EQ(slurp("Data.txt"), crlf(summary_part + trailer()));
}

TEST_F(DriverTest, MonitorPagesTheWholeReportThenAsksAgain) {
    after_titles(std::string(asha) + "8\n \n9\nm\n");
    std::vector<std::string> paged;
    int questions = 0;
    bool asking = false;
    term.on_present = [&](const platform::TextScreen& s) {
        std::string all;
        for (int r = 1; r <= 25; ++r) all += s.row_text(r) + "\n";
        bool q = s.row_text(13).find("Do you want report in") != std::string::npos && s.row_text(14)[0] == ' ';
        if (q && !asking) ++questions;
        asking = q;
        if (all.find("-- More --") != std::string::npos || all.find("* * *") != std::string::npos)
            if (paged.empty() || paged.back() != all) paged.push_back(all);
    };
    term.type("  ", 30001);  // "-- More --", then the key after the report
    term.type("P\nN\n ", 30002);
    consultation();
    ASSERT_EQ(paged.size(), 2u);
    // The title line shows its control bytes as glyphs; tabs are expanded.
    EXPECT_NE(paged[0].find("                             \x0e NUMEROLOGY \x14"), std::string::npos);
    EXPECT_NE(paged[0].find("-- More --"), std::string::npos);
    EXPECT_NE(paged[1].find("                                \x2a \x2a \x2a"), std::string::npos);
    EXPECT_NE(paged[1].find("Metal- GOLD."), std::string::npos);
    EXPECT_EQ(questions, 2);
    ASSERT_EQ(term.printed.size(), 1u);
    EXPECT_EQ(term.printed[0], crlf(summary_part + stones_part + trailer()));
}

TEST_F(DriverTest, DeliveryAnswers) {
    struct Case {
        const char* answer;
        int printed;
    };
    for (Case c : {Case{"C\n", 0}, Case{"c\n", 0}, Case{"\n", 0}, Case{"x\n", 0}, Case{"p\n", 1},
                   Case{"Printer\n", 1}}) {
        SCOPED_TRACE(c.answer);
        con::install(term = platform::Headless());
        after_titles(std::string(asha) + "9\n" + c.answer + "N\n ");
        consultation();
        EXPECT_EQ(term.printed.size(), static_cast<std::size_t>(c.printed));
        EXPECT_TRUE(term.keys.empty());
    }
}

TEST_F(DriverTest, MissingPrintCommandIsToldAndWaitsForAKey) {
    term.print_result = {false, 0, ""};
    after_titles(std::string(asha) + "9\nP\n");
    std::string told;
    term.on_present = [&](const platform::TextScreen& s) {
        for (int r = 1; r <= 25; ++r)
            if (s.row_text(r).find("not printed") != std::string::npos) told = s.row_text(r);
    };
    term.type(" N\n ", 30001);
    consultation();
    EXPECT_NE(told.find("The report was not printed: cannot run"), std::string::npos);
    EXPECT_TRUE(term.keys.empty());
}

TEST_F(DriverTest, PrinterOutputAndFailureStatusAreShown) {
    term.print_result = {true, 1, "lp: The printer or class does not exist.\n"};
    after_titles(std::string(asha) + "9\nP\n");
    std::vector<std::string> rows;
    term.on_present = [&](const platform::TextScreen& s) {
        for (int r = 1; r <= 25; ++r) rows.push_back(s.row_text(r));
    };
    term.type(" N\n ", 30001);
    consultation();
    auto has = [&](const std::string& t) {
        return std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.find(t) != std::string::npos; });
    };
    EXPECT_TRUE(has("lp: The printer or class does not exist."));
    EXPECT_TRUE(has("ended with status 1"));
}

TEST_F(DriverTest, TwoCustomersInOneRun) {
    after_titles(std::string(asha) + "8\n \n9\nC\ny\n" + "RAM\nN\n12-12-2012\nN\n 8\n \n9\nC\nN\n ");
    consultation();
    std::string report = slurp("Data.txt");
    EXPECT_EQ(report.find("ASHA"), std::string::npos);
    EXPECT_NE(report.find("NAME : RAM"), std::string::npos);
    EXPECT_NE(report.find("Stone for Number"), std::string::npos);  // the stones again for the new customer
    std::string log = slurp("numerology.txt");
    EXPECT_NE(log.find("ASHA DEVI"), std::string::npos);
    EXPECT_NE(log.find("NAME : RAM"), std::string::npos);
    // The titles are shown once.
    EXPECT_EQ(std::count(term.pauses.begin(), term.pauses.end(), 5000), 1);
}

TEST_F(DriverTest, KeyThatEndsTheShowerBecomesTheFirstCharacterOfTheName) {
    term.type("R");
    after_titles("AM\nN\n05-03-1980\nN\n 9\nC\nN\n ");
    consultation();
    EXPECT_NE(slurp("Data.txt").find("NAME : RAM"), std::string::npos);
}

TEST_F(DriverTest, EndOfInputKeepsWhatWasAccepted) {
    after_titles("RAM\nN\n05-03-1980\nN\n 8\n ");  // the keyboard ends in the menu
    EXPECT_THROW(consultation(), platform::Quit);
    close_files();
    EXPECT_NE(slurp("Data.txt").find("Stone for Number"), std::string::npos);
    EXPECT_NE(slurp("numerology.txt").find("NAME : RAM"), std::string::npos);

    // Ended between the name and the date: the name part of the entry is kept.
    con::install(term = platform::Headless());
    after_titles("SITA\nN\n05-03");
    EXPECT_THROW(consultation(), platform::Quit);
    close_files();
    std::string log = slurp("numerology.txt");
    EXPECT_EQ(log.substr(log.size() - 11), "NAME : SITA");
}

namespace {

bool any_row(const std::vector<std::string>& rows, const std::string& t) {
    return std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.find(t) != std::string::npos; });
}

}  // namespace

TEST_F(DriverTest, ReportNotWrittenCompletelyIsNeitherShownNorPrinted) {
    enum class Cause { held, folder, cut_short };
    for (Cause cause : {Cause::held, Cause::folder, Cause::cut_short}) {
        SCOPED_TRACE(static_cast<int>(cause));
        for (const auto& e : std::filesystem::directory_iterator(dir_)) std::filesystem::remove_all(e.path());
        (void)report::take_problem(SIZE_MAX);
        con::install(term = platform::Headless());
        int other = -1;
        const char* earlier = "the previous customer's report\r\n";
        if (cause == Cause::held) {
            std::ofstream("Data.txt", std::ios::binary) << earlier;
            other = open("Data.txt", O_WRONLY);
            flock(other, LOCK_EX);
        }
        if (cause == Cause::folder) std::filesystem::create_directory("Data.txt");
        std::vector<std::string> delivery_bottom, rows;
        term.on_present = [&](const platform::TextScreen& s) {
            for (int r = 1; r <= 25; ++r) rows.push_back(s.row_text(r));
            if (s.row_text(13).find("Do you want report in") != std::string::npos) delivery_bottom.push_back(s.row_text(25));
        };
        // "M", a key, "P", a key, no other customer.
        after_titles(std::string(asha) + "9\nM\n");
        term.type(" P\n N\n ", 30001);
        struct sigaction ignore {}, old {};
        rlimit keep{}, small{};
        if (cause == Cause::cut_short) {
            ignore.sa_handler = SIG_IGN;
            sigaction(SIGXFSZ, &ignore, &old);
            getrlimit(RLIMIT_FSIZE, &keep);
            small = keep;
            small.rlim_cur = 300;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        consultation();
        if (cause == Cause::cut_short) {
            setrlimit(RLIMIT_FSIZE, &keep);
            sigaction(SIGXFSZ, &old, nullptr);
            EXPECT_EQ(slurp("Data.txt").size(), 300u);
        }
        ASSERT_GE(delivery_bottom.size(), 2u);  // asked again after "M"
        for (const std::string& b : delivery_bottom)
            EXPECT_EQ(b.substr(0, 55), "This customer's report could not be written completely ");
        EXPECT_TRUE(any_row(rows, "The report is not available."));
        EXPECT_FALSE(any_row(rows, "-- More --"));
        EXPECT_FALSE(any_row(rows, "* * *"));
        EXPECT_TRUE(term.printed.empty());
        EXPECT_TRUE(term.keys.empty());
        if (cause == Cause::held) {
            EXPECT_EQ(slurp("Data.txt"), earlier);
        }
        if (cause != Cause::cut_short) {
            EXPECT_NE(slurp("numerology.txt").find("NAME : ASHA DEVI"), std::string::npos);
        }
        if (other >= 0) close(other);
    }
}

TEST_F(DriverTest, ReportStaysLockedUntilTheEndOfDelivery) {
    int during = 0, free_during = 0;
    term.on_present = [&](const platform::TextScreen& s) {
        if (s.row_text(13).find("Do you want report in") == std::string::npos) return;
        ++during;
        int fd = open("Data.txt", O_RDONLY);
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) ++free_during;
        close(fd);
    };
    after_titles(std::string(asha) + "9\nC\nN\n ");
    consultation();
    EXPECT_GT(during, 0);
    EXPECT_EQ(free_during, 0);
    int fd = open("Data.txt", O_RDONLY);
    EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);  // let go once delivered
    close(fd);
}

TEST_F(DriverTest, PagerShowsOneLineForWhatItCannotRead) {
    struct Case {
        const char* what;
        const char* told;
    };
    for (Case c : {Case{"folder", "Cannot show Data.txt: Is a directory"},
                   Case{"fifo", "Cannot show Data.txt: Not a regular file"},
                   Case{"link", "Cannot show Data.txt: Is a symbolic link"},
                   Case{"missing", "Cannot show Data.txt: No such file or directory"}}) {
        SCOPED_TRACE(c.what);
        for (const auto& e : std::filesystem::directory_iterator(dir_)) std::filesystem::remove_all(e.path());
        con::install(term = platform::Headless());
        std::string w = c.what;
        if (w == "folder") std::filesystem::create_directory("Data.txt");
        if (w == "fifo") mkfifo("Data.txt", 0644);
        if (w == "link") {
            std::ofstream("target", std::ios::binary) << "SECRET\r\n";
            std::filesystem::create_symlink("target", "Data.txt");
        }
        con::gotoxy(14, 13);
        alarm(10);  // a FIFO without a writer would block the read for good
        page_file("Data.txt");
        alarm(0);
        EXPECT_EQ(row(14).substr(0, std::strlen(c.told) + 1), std::string(c.told) + " ");
        EXPECT_EQ(attr_at(1, 14), 0x0C);
        for (int r = 15; r <= 25; ++r) EXPECT_EQ(row(r), std::string(80, ' '));
    }
}

TEST_F(DriverTest, ReportThatTurnsUnreadableIsOneLineThenTheQuestionAndTheNextCustomer) {
    int questions = 0;
    std::vector<std::string> rows;
    term.on_present = [&](const platform::TextScreen& s) {
        for (int r = 1; r <= 25; ++r) rows.push_back(s.row_text(r));
        if (s.row_text(13).find("Do you want report in") != std::string::npos && s.row_text(14)[0] == ' ' &&
            questions++ == 0) {
            // Someone swaps the report for a folder while the question waits.
            std::filesystem::rename("Data.txt", "kept.txt");
            std::filesystem::create_directory("Data.txt");
        }
    };
    after_titles(std::string(asha) + "9\nM\n");
    term.type(" C\ny\n", 30001);
    term.type("RAM\nN\n12-12-2012\nN\n 9\nC\nN\n ", 30002);
    consultation();
    EXPECT_TRUE(any_row(rows, "Cannot show Data.txt: Is a directory"));
    EXPECT_GE(questions, 3);  // asked again after the line, then for the next customer
    EXPECT_NE(slurp("numerology.txt").find("NAME : RAM"), std::string::npos);
    EXPECT_TRUE(term.keys.empty());
}

TEST_F(DriverTest, PagerReadsABoundedAmountAndSaysWhenCut) {
    {
        std::ofstream out("Data.txt", std::ios::binary);
        out << std::string(pager_limit - 3, 'a') << "END" << std::string(5000, 'Z');
    }
    term.type(std::string(700, ' '));  // enough for every "-- More --"
    page_file("Data.txt");
    std::string last;
    for (int r = 1; r <= 25; ++r) last += row(r);
    EXPECT_NE(last.find("aEND"), std::string::npos);
    EXPECT_EQ(last.find('Z'), std::string::npos);
    EXPECT_NE(last.find("Data.txt is longer than 1 MiB: the rest is not shown."), std::string::npos);
}
