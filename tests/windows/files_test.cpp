// The file interface on Windows: bytes exactly as given, the report's lock against
// a second consultation that still lets the pager read, log appends of two
// programs that never mix, and names that are not plain files.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "beside.h"
#include "folder_fixture.h"
#include "platform/file.h"

namespace {

class WindowsFiles : public FolderTest {};

TEST_F(WindowsFiles, BytesGoToTheDiskAsGiven) {
    platform::File f;
    ASSERT_TRUE(platform::open_report("Data.txt", f));
    const std::string bytes = std::string("a\r\nb\nc\r\r\n\x1a\x00z", 11);
    ASSERT_TRUE(f.write_all(bytes));
    ASSERT_TRUE(f.close());
    EXPECT_EQ(slurp("Data.txt"), bytes);
    ASSERT_TRUE(platform::append_entry("numerology.txt", bytes));
    ASSERT_TRUE(platform::append_entry("numerology.txt", "\n"));
    EXPECT_EQ(slurp("numerology.txt"), bytes + "\n");
    platform::ReadResult r = platform::read_file("Data.txt", 1 << 20);
    EXPECT_TRUE(r.status);
    EXPECT_EQ(r.data, bytes);
    EXPECT_FALSE(r.cut);
    r = platform::read_file("Data.txt", 4);
    EXPECT_EQ(r.data, "a\r\nb");
    EXPECT_TRUE(r.cut);
}

TEST_F(WindowsFiles, HeldReportIsInUseForASecondConsultationAndStaysReadable) {
    platform::File first;
    ASSERT_TRUE(platform::open_report("Data.txt", first));
    ASSERT_TRUE(first.write_all("first customer"));
    platform::File second;
    platform::FileStatus st = platform::open_report("Data.txt", second);
    EXPECT_EQ(st.kind, platform::FileStatus::in_use) << st.message;
    EXPECT_FALSE(second.is_open());
    platform::ReadResult r = platform::read_file("Data.txt", 1 << 20);
    EXPECT_TRUE(r.status) << r.status.message;
    EXPECT_EQ(r.data, "first customer") << "neither emptied by the second nor barred from the pager";
    ASSERT_TRUE(first.close());
    ASSERT_TRUE(platform::open_report("Data.txt", second));
    EXPECT_EQ(slurp("Data.txt"), "");
}

TEST_F(WindowsFiles, FoldersAreRefusedWithTheirName) {
    std::filesystem::create_directory("Data.txt");
    platform::File f;
    platform::FileStatus st = platform::open_report("Data.txt", f);
    EXPECT_EQ(st.kind, platform::FileStatus::not_regular);
    EXPECT_EQ(st.message, "Is a directory");
    EXPECT_EQ(platform::check_log("Data.txt").message, "Is a directory");
    EXPECT_EQ(platform::append_entry("Data.txt", "x").message, "Is a directory");
    EXPECT_EQ(platform::read_file("Data.txt", 10).status.message, "Is a directory");
    EXPECT_EQ(platform::read_file("missing.txt", 10).status.message, "No such file or directory");
}

TEST_F(WindowsFiles, SymbolicLinksAreNotFollowed) {
    std::ofstream("target.txt", std::ios::binary) << "keep";
    if (!CreateSymbolicLinkW(L"Data.txt", L"target.txt", 0x2 /* unprivileged */))
        CreateSymbolicLinkW(L"Data.txt", L"target.txt", 0);
    // Without the right to make links, or under a wine that only says it made one.
    DWORD attrs = GetFileAttributesW(L"Data.txt");
    if (attrs == INVALID_FILE_ATTRIBUTES || !(attrs & FILE_ATTRIBUTE_REPARSE_POINT))
        GTEST_SKIP() << "this system makes no symbolic links here";
    platform::File f;
    EXPECT_EQ(platform::open_report("Data.txt", f).kind, platform::FileStatus::link);
    EXPECT_EQ(platform::append_entry("Data.txt", "x").kind, platform::FileStatus::link);
    EXPECT_EQ(slurp("target.txt"), "keep");
}

TEST_F(WindowsFiles, TwoProgramsAppendingNeverMixTheirEntries) {
    const int entries = 200;
    PROCESS_INFORMATION pi[2]{};
    for (int who = 0; who < 2; ++who) {
        std::string line = "\"" + beside("append_child.exe") + "\" " + std::string(1, 'A' + who) + " " + std::to_string(entries);
        STARTUPINFOA si{};
        si.cb = sizeof si;
        ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi[who]));
    }
    for (auto& p : pi) {
        ASSERT_EQ(WaitForSingleObject(p.hProcess, 60000), WAIT_OBJECT_0);
        DWORD code = 1;
        GetExitCodeProcess(p.hProcess, &code);
        EXPECT_EQ(code, 0u);
        CloseHandle(p.hThread);
        CloseHandle(p.hProcess);
    }
    expect_whole_entries(slurp("numerology.txt"), entries);
}

}  // namespace
