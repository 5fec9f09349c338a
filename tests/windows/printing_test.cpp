// The print command on Windows: run without a shell with the report's path as its
// one argument, its output and exit status handed back; a command that cannot be
// started says so.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "beside.h"
#include "folder_fixture.h"
#include "platform/windows/winconsole.h"

namespace {

class WindowsPrinting : public FolderTest {};

TEST_F(WindowsPrinting, CommandGetsThePathAndItsOutputAndStatusComeBack) {
    const std::string command = beside("print_child.exe");
    struct Case {
        const char* file;
        const char* content;
        const char* output;
        int status;
    } cases[] = {
        {"Data.txt", "report", "printing [Data.txt]: report|done", 0},
        {"name with spaces.txt", "Failed", "printing [name with spaces.txt]: Failed|done", 3},
        {"-dash.txt", "x", "printing [.\\-dash.txt]: x|done", 0},
    };
    for (const Case& c : cases) {
        std::ofstream(c.file, std::ios::binary) << c.content;
        platform::PrintResult r = platform::windows::print_file(command, c.file);
        EXPECT_TRUE(r.started) << c.file;
        EXPECT_EQ(r.output, c.output) << c.file;
        EXPECT_EQ(r.status, c.status) << c.file;
    }
}

TEST_F(WindowsPrinting, CommandThatCannotStartIsToldApart) {
    std::ofstream("Data.txt", std::ios::binary) << "report";
    platform::PrintResult r = platform::windows::print_file("no-such-print-command", "Data.txt");
    EXPECT_FALSE(r.started);
    EXPECT_TRUE(r.output.empty());
}

}  // namespace
