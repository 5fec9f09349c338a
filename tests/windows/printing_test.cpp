// The print command on Windows: run without a shell with the report's path as its
// one argument, its output and exit status handed back; a command that cannot be
// started says so.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "beside.h"
#include "folder_fixture.h"
#include "platform/file.h"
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

// The report is printed from a private copy: while it exists no one can write,
// rename or remove it, or put another file in its place, and the print command
// gets exactly the bytes given.
TEST_F(WindowsPrinting, PrivateCopyIsWhatIsPrintedAndCannotBeReplaced) {
    platform::PrivateCopy copy;
    ASSERT_TRUE(copy.make("Data.txt", "this customer's report"));
    const std::string path = copy.path();
    EXPECT_EQ(std::filesystem::path(path).filename(), "Data.txt");
    EXPECT_NE(std::filesystem::path(path).parent_path(), std::filesystem::current_path());
    std::wstring wpath = std::filesystem::path(path).wstring();
    std::ofstream("other.txt", std::ios::binary) << "someone else's";
    EXPECT_FALSE(MoveFileExW(L"other.txt", wpath.c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_FALSE(DeleteFileW(wpath.c_str()));
    HANDLE w = CreateFileW(wpath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    EXPECT_EQ(w, INVALID_HANDLE_VALUE);
    if (w != INVALID_HANDLE_VALUE) CloseHandle(w);
    platform::PrintResult r = platform::windows::print_file(beside("print_child.exe"), path);
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.output, "printing [" + path + "]: this customer's report|done");
    copy.remove();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(path).parent_path()));
}

// A copy left in the temporary folder by a program that was ended by force is
// removed by the next one; a copy still held (by a program that runs, or by what
// prints it) cannot be, and folders of other names are left alone.
TEST_F(WindowsPrinting, StaleCopiesGoAndHeldOnesStay) {
    const std::filesystem::path tmp = std::filesystem::temp_directory_path();
    auto leave = [&](const std::string& name) {
        std::filesystem::path f = tmp / name;
        std::filesystem::create_directory(f);
        std::ofstream(f / "Data.txt", std::ios::binary) << "\tNAME : ASHA DEVI\r\n";
        return f;
    };
    const auto stale = leave("numerology-4242-99-7");
    const auto other = leave("numerology-test-stale");
    platform::PrivateCopy ours;
    ASSERT_TRUE(ours.make("Data.txt", "ours"));
    platform::remove_stale_copies();
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(ours.path()));
    EXPECT_TRUE(std::filesystem::exists(other / "Data.txt"));
    std::filesystem::remove_all(other);
}

TEST_F(WindowsPrinting, CommandThatCannotStartIsToldApart) {
    std::ofstream("Data.txt", std::ios::binary) << "report";
    platform::PrintResult r = platform::windows::print_file("no-such-print-command", "Data.txt");
    EXPECT_FALSE(r.started);
    EXPECT_TRUE(r.output.empty());
}

// The process id a helper program wrote into `pid_file`, once it has (0 if it
// has not within a few seconds).
DWORD pid_in(const char* pid_file) {
    for (int i = 0; i < 100; ++i) {
        DWORD pid = 0;
        std::ifstream(pid_file) >> pid;
        if (pid) return pid;
        Sleep(50);
    }
    return 0;
}

// Whether that process has ended, waiting for it a little.
bool ended(const char* pid_file) {
    DWORD pid = pid_in(pid_file);
    if (pid == 0) return false;  // it never said it ran
    HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (!h) return true;
    bool gone = WaitForSingleObject(h, 3000) == WAIT_OBJECT_0;
    CloseHandle(h);
    return gone;
}

// Waits as a console would until the command's helper runs, then asks for the
// printing to stop (`quit`: the program is to end instead).
platform::windows::PrintWait stop_once_helped(bool quit) {
    auto left = std::make_shared<int>(100);
    return [left, quit](const HANDLE* handles, DWORD count) {
        if (!std::filesystem::exists("helper.pid") && (*left)-- > 0) {
            WaitForMultipleObjects(count, handles, FALSE, 100);
            return true;
        }
        if (quit) throw platform::Quit{15};
        return false;
    };
}

// A slow command with a helper of its own: cancelling stops both at once, and
// so does a request to end the program, which goes on up.
TEST_F(WindowsPrinting, SlowCommandIsStoppedWithWhatItStarted) {
    const std::string command = beside("print_child.exe");
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "the program ends" : "the printing is cancelled");
        std::filesystem::remove("child.pid");
        std::filesystem::remove("helper.pid");
        std::ofstream("Data.txt", std::ios::binary) << "Slow";
        auto start = std::chrono::steady_clock::now();
        platform::PrintResult r;
        bool went_up = false;
        try {
            r = platform::windows::print_file(command, "Data.txt", stop_once_helped(quit));
        } catch (const platform::Quit& q) {
            went_up = true;
            EXPECT_EQ(q.signal, 15);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << "waited for the command";
        EXPECT_EQ(went_up, quit);
        if (!quit) {
            EXPECT_TRUE(r.started);
            EXPECT_TRUE(r.cancelled);
        }
        EXPECT_TRUE(ended("child.pid")) << "the command still runs";
        EXPECT_TRUE(ended("helper.pid")) << "what it started still runs";
    }
}

// A command that ends at once but leaves a helper holding its output: the
// printing is over when the command is, with what it wrote.
TEST_F(WindowsPrinting, HelperLeftBehindDoesNotHoldThePrintingUp) {
    std::ofstream("Data.txt", std::ios::binary) << "Leave";
    auto start = std::chrono::steady_clock::now();
    platform::PrintResult r = platform::windows::print_file(beside("print_child.exe"), "Data.txt");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "printing [Data.txt]: Leave");
    // Not stopped: it is none of the printing's business once the command is done.
    HANDLE helper = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, pid_in("helper.pid"));
    ASSERT_TRUE(helper);
    EXPECT_EQ(WaitForSingleObject(helper, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    TerminateProcess(helper, 0);
    CloseHandle(helper);
}

}  // namespace
