// The report and the log where Unix itself is part of the case: a file size limit,
// two processes appending at once, a folder without write permission.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "numbers/numbers.h"
#include "numbers_fixture.h"
#include "report/files.h"

TEST_F(NumbersTest, FullDiskKeepsTheLogWholeAndSaysSo) {
    std::ofstream("numerology.txt", std::ios::binary) << "earlier entry\r\n";
    term.type("RAM\nN\n05-03-1980\nN\n ");
    std::vector<std::string> told;
    term.on_present = [&](const platform::TextScreen& s) {
        std::string r = s.row_text(25);
        if (r[0] == 'C' && (told.empty() || told.back() != r)) told.push_back(r);
    };
    struct sigaction ignore {}, old {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old);
    rlimit keep{}, small{};
    getrlimit(RLIMIT_FSIZE, &keep);
    small = keep;
    small.rlim_cur = 60;
    setrlimit(RLIMIT_FSIZE, &small);
    name();
    number();
    fpp.close();
    setrlimit(RLIMIT_FSIZE, &keep);
    sigaction(SIGXFSZ, &old, nullptr);
    EXPECT_EQ(slurp("numerology.txt"), "earlier entry\r\n");  // no half entry
    EXPECT_EQ(slurp("Data.txt").size(), 60u);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].substr(0, 41), "Cannot write Data.txt: File too large    ");
    EXPECT_EQ(told[1].substr(0, 47), "Cannot write numerology.txt: File too large    ");
}

TEST_F(NumbersTest, TwoProgramsAppendingNeverMixTheirEntries) {
    const int entries = 300;
    pid_t children[2];
    for (int who = 0; who < 2; ++who) {
        children[who] = fork();
        if (children[who] == 0) {
            for (int i = 0; i < entries; ++i) {
                report::Log log;
                log.printf("\nDATE : entry %d of %c\nNAME : %s", i, 'A' + who, std::string(200, 'A' + who).c_str());
                log.printf("\nDOB  : 1/1/2000\n\t\t\t--------------\n");
                log.commit();
            }
            _exit(0);
        }
    }
    for (pid_t c : children) {
        int status = 0;
        waitpid(c, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::string log = slurp("numerology.txt");
    std::size_t at = 0;
    int count[2] = {0, 0};
    while (at < log.size()) {
        std::size_t end = log.find("--------------\r\n", at);
        ASSERT_NE(end, std::string::npos);
        std::string entry = log.substr(at, end + 16 - at);
        int who = entry.find("of A") != std::string::npos ? 0 : 1;
        EXPECT_EQ(entry, crlf("\nDATE : entry " + std::to_string(count[who]) + " of " + char('A' + who) +
                              "\nNAME : " + std::string(200, 'A' + who) + "\nDOB  : 1/1/2000\n\t\t\t--------------\n"));
        ++count[who];
        at = end + 16;
    }
    EXPECT_EQ(count[0], entries);
    EXPECT_EQ(count[1], entries);
}

TEST_F(NumbersTest, ReadOnlyFolderIsToldAndTheNextCustomerTriesAgain) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    term.type("RAM\nN\n05-03-1980\nN\n ");
    std::vector<std::string> told;
    term.on_present = [&](const platform::TextScreen& s) {
        std::string r = s.row_text(25);
        if (r[0] == 'C' && (told.empty() || told.back() != r)) told.push_back(r);
    };
    name();
    number();
    fpp.close();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told[0].substr(0, 41), "Cannot open numerology.txt: Permission de");
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    term.type("SITA\nN\n05-03-1980\nN\n ");
    name();
    number();
    fpp.close();
    EXPECT_NE(slurp("numerology.txt").find("NAME : SITA"), std::string::npos);
    EXPECT_NE(slurp("Data.txt").find("NAME : SITA"), std::string::npos);
}
