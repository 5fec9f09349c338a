// --print at a shell: the print command gets a private copy of the bytes, its
// words are kept for standard error, and the copy is gone afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "desk/system_io.h"
#include "desk_fixture.h"
#include "platform/system.h"

namespace {

// A print command that keeps what it was given and where it was.
std::string printer(const std::string& dir, int status) {
    std::string path = dir + "/printer-" + std::to_string(status);
    std::ofstream(path) << "#!/bin/sh\ncat \"$1\" > " << dir << "/printed.txt\necho \"$1\" > " << dir
                        << "/where.txt\necho 'request id is lp-7'\nexit " << status << "\n";
    chmod(path.c_str(), 0755);
    return path;
}

}  // namespace

TEST_F(DeskTest, PrintingAtAShellGoesThroughAPrivateCopy) {
    const std::string dir = std::filesystem::current_path().string();
    write("numerology.txt", entry("Sun Jan 03 17:02:11 2027", "ASHA DEVI", "5/3/1980"));
    CapturedIo expected;
    ASSERT_EQ(desk::run_command({"report", "asha devi", "5-3-1980"}, expected), 0);

    auto io = desk::system_io(printer(dir, 0).c_str());
    EXPECT_EQ(desk::run_command({"report", "--print", "asha devi", "5-3-1980"}, *io), 0);
    EXPECT_EQ(slurp("printed.txt"), expected.out_text);
    std::string where = slurp("where.txt");
    ASSERT_FALSE(where.empty());
    where.pop_back();
    EXPECT_EQ(std::filesystem::path(where).filename(), "Data.txt");
    EXPECT_NE(std::filesystem::path(where).parent_path(), std::filesystem::current_path());
    EXPECT_FALSE(std::filesystem::exists(where)) << "the copy is removed";
    EXPECT_FALSE(std::filesystem::exists("Data.txt"));

    platform::PrintResult r = platform::print_plain(printer(dir, 3), "numerology.txt");
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.status, 3);
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.output, "request id is lp-7\n");

    r = platform::print_plain(dir + "/no-such-command", "numerology.txt");
    EXPECT_FALSE(r.started);
}
