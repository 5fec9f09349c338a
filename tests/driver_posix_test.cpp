// Delivery of the report where Unix itself is part of the case: a lock held by
// another program with flock, a file size limit, a FIFO or a symbolic link in the
// report's place.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "driver_fixture.h"
#include "file_size_limit.h"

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
        std::optional<FileSizeLimit> limit;
        if (cause == Cause::cut_short) limit.emplace(300);
        consultation();
        limit.reset();
        if (cause == Cause::cut_short) {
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

// What only Unix does to the report while the delivery question waits: removes it
// at once although the program holds it, or puts a FIFO (which would block a
// reader for good) or a symbolic link in its place, to another file or to this
// very report under another name. The question says so; M and P still give the
// report written for this customer, never what the name leads to.
TEST_F(DriverTest, DeliveryNeverFollowsWhatTakesTheReportsPlace) {
    enum class Change { removed, fifo, link_to_other, link_to_this_report };
    const std::string report = crlf(summary_part + trailer());
    for (Change change : {Change::removed, Change::fifo, Change::link_to_other, Change::link_to_this_report}) {
        SCOPED_TRACE(static_cast<int>(change));
        alarm(10);  // a FIFO opened for reading would block for good
        Delivered d = deliver_after([&] {
            if (change == Change::removed) {
                std::filesystem::remove("Data.txt");
                return;
            }
            std::filesystem::rename("Data.txt", "kept.txt");
            if (change == Change::fifo) mkfifo("Data.txt", 0644);
            if (change == Change::link_to_other) {
                std::ofstream("target", std::ios::binary) << "SECRET\r\n";
                std::filesystem::create_symlink("target", "Data.txt");
            }
            if (change == Change::link_to_this_report) std::filesystem::create_symlink("kept.txt", "Data.txt");
        }, "SECRET");
        alarm(0);
        ASSERT_EQ(d.bottoms.size(), 2u);
        EXPECT_EQ(d.bottoms[1].substr(0, 79), change == Change::removed
                                                 ? "Data.txt has been removed from the folder; M and P give this customer's report "
                                                 : "Data.txt in the folder is now another file; M and P give this customer's report");
        EXPECT_TRUE(d.paged);
        EXPECT_FALSE(d.foreign_seen);
        ASSERT_EQ(term.printed.size(), 1u);
        EXPECT_EQ(term.printed[0], report);
    }
}

// A write that fails at the end of a customer's consultation (the trailer, over
// the file size limit) is told at that customer's delivery, beside what it means
// for the report, and never on the next customer's screens.
TEST_F(DriverTest, AFileProblemIsToldAtItsCustomersDeliveryAndNeverToTheNext) {
    const std::string too_large = "Cannot write Data.txt: " + std::string(std::strerror(EFBIG));
    std::vector<std::string> delivery, later;
    bool delivered = false;
    term.on_present = [&](const platform::TextScreen& s) {
        bool asking = s.row_text(13).find("Do you want report in") != std::string::npos;
        for (int r = 15; r <= 25; ++r) {
            if (asking) delivery.push_back(s.row_text(r));
            else if (delivered) later.push_back(s.row_text(r));
        }
        delivered = delivered || asking;
    };
    after_titles(std::string(asha) + "9\nC\nY\n" + "RAM\nN\n12-12-2012\nN\n 9\nC\nN\n ");
    {
        FileSizeLimit limit(crlf(summary_part).size() + 20);  // the summary fits, the trailer does not
        consultation();
    }
    EXPECT_TRUE(any_row(delivery, "This customer's report could not be written completely"));
    EXPECT_TRUE(any_row(delivery, too_large));
    EXPECT_FALSE(any_row(later, "Cannot write")) << "told to the next customer";
}

// TMPDIR shared with others without the sticky bit: the copy is made in /tmp
// instead, and the screen names the refused folder in lines broken at words.
TEST_F(DriverTest, ARefusedTmpdirIsNamedAndTheCopyMadeInTmp) {
    const std::string shared = dir_.string() + "/a shared folder for the temporary files of everyone in the office";
    std::filesystem::create_directory(shared);
    std::filesystem::permissions(shared, std::filesystem::perms::all);
    const char* was = std::getenv("TMPDIR");
    std::string keep = was ? was : "";
    setenv("TMPDIR", shared.c_str(), 1);
    std::vector<std::string> rows;
    term.on_present = [&](const platform::TextScreen& s) {
        std::vector<std::string> now;
        for (int r = 1; r <= 25; ++r) now.push_back(s.row_text(r));
        if (rows.empty() && any_row(now, "Press any key to go on.")) rows = now;
    };
    after_titles(std::string(asha) + "9\nP\n");
    after_printing(" N\n ");
    consultation();
    if (was) setenv("TMPDIR", keep.c_str(), 1);
    else unsetenv("TMPDIR");
    ASSERT_EQ(term.printed.size(), 1u);
    // The message, read back from its rows: each of them broken between words.
    std::string told;
    for (const std::string& r : rows) {
        if (!told.empty() || r.starts_with("TMPDIR")) {
            std::string line = r.substr(0, r.find_last_not_of(' ') + 1);
            if (line.empty()) break;
            EXPECT_LE(line.size(), 79u);
            told += (told.empty() ? "" : " ") + line;
        }
    }
    EXPECT_EQ(told, "TMPDIR " + shared + " is refused: " + shared +
                        " lets other users rename what is in it; the copy is in /tmp.");
}
