// The file interface on Windows: bytes exactly as given, the report's lock against
// a second consultation that still lets others read, log appends of two programs
// that never mix, names that are not plain files or have other names, the
// system's own words for a failure, and whether the report's name still leads to
// it.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// The system's own text for `err`, as FormatMessage gives it, without its full stop.
std::string system_text(DWORD err) {
    char buf[512];
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, err,
                             MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), buf, sizeof buf, nullptr);
    std::string m(buf, n);
    while (!m.empty() && (m.back() == '\n' || m.back() == '\r' || m.back() == '.')) m.pop_back();
    return m;
}

TEST_F(WindowsFiles, FoldersAreRefusedWithTheirName) {
    std::filesystem::create_directory("Data.txt");
    platform::File f;
    platform::FileStatus st = platform::open_report("Data.txt", f);
    EXPECT_EQ(st.kind, platform::FileStatus::not_regular);
    EXPECT_EQ(st.message, folder_reason());
    EXPECT_EQ(platform::check_log("Data.txt").message, folder_reason());
    EXPECT_EQ(platform::append_entry("Data.txt", "x").message, folder_reason());
    EXPECT_EQ(platform::read_file("Data.txt", 10).status.message, folder_reason());
}

// A failure the system reports is told in the system's words, never in those of
// Unix ("No such file or directory") or in words of ours.
TEST_F(WindowsFiles, FailuresAreToldInTheSystemsOwnWords) {
    std::ofstream("Data.txt", std::ios::binary) << "kept";
    // Another program has the file open and shares it with no one.
    HANDLE other = CreateFileW(L"Data.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    platform::File f;
    platform::FileStatus st = platform::open_report("Data.txt", f);
    EXPECT_EQ(st.kind, platform::FileStatus::failed);
    EXPECT_EQ(st.message, system_text(ERROR_SHARING_VIOLATION));
    EXPECT_NE(st.message, "In use by another program");
    EXPECT_EQ(platform::append_entry("Data.txt", "x").message, system_text(ERROR_SHARING_VIOLATION));
    CloseHandle(other);
    EXPECT_EQ(slurp("Data.txt"), "kept");
    platform::FileStatus missing = platform::read_file("missing.txt", 10).status;
    EXPECT_EQ(missing.message, system_text(ERROR_FILE_NOT_FOUND));
    EXPECT_NE(missing.message, "No such file or directory");
    for (const platform::FileStatus& s : {st, missing}) {
        EXPECT_FALSE(s.message.empty());
        if (!s.message.empty()) EXPECT_NE(s.message.back(), '.');  // the bottom line frames it
    }
}

// A report kept with a hard link, or a backup made with them: writing through the
// link would change the other name's content, so such a file is refused.
TEST_F(WindowsFiles, HardLinkedFilesAreRefused) {
    for (const wchar_t* name : {L"Data.txt", L"numerology.txt"}) {
        std::filesystem::remove_all(name);
        std::filesystem::remove_all(L"kept.txt");
        std::ofstream("kept.txt", std::ios::binary) << "someone else's file";
        ASSERT_TRUE(CreateHardLinkW(name, L"kept.txt", nullptr));
        std::string path = std::filesystem::path(name).string();
        platform::File f;
        platform::FileStatus st = platform::open_report(path.c_str(), f);
        EXPECT_EQ(st.kind, platform::FileStatus::hard_link);
        EXPECT_EQ(st.message, "Has more than one hard link");
        EXPECT_FALSE(f.is_open());
        EXPECT_EQ(platform::check_log(path.c_str()).kind, platform::FileStatus::hard_link);
        EXPECT_EQ(platform::append_entry(path.c_str(), "x").kind, platform::FileStatus::hard_link);
        EXPECT_EQ(slurp("kept.txt"), "someone else's file");
        EXPECT_TRUE(platform::read_file(path.c_str(), 100).status) << "reading changes nothing";
    }
}

// The report knows whether its name still leads to it: the same volume and file
// index, not another file put in its place, not nothing.
TEST_F(WindowsFiles, ReportKnowsWhetherItsNameStillLeadsToIt) {
    using Named = platform::File::Named;
    platform::File f;
    ASSERT_TRUE(platform::open_report("Data.txt", f));
    ASSERT_TRUE(f.write_all("this customer"));
    EXPECT_EQ(f.named_by("Data.txt"), Named::this_file);
    platform::ReadResult back = f.read_all(100);
    EXPECT_EQ(back.data, "this customer");
    ASSERT_TRUE(f.write_all(" and more"));  // reading back leaves the writes where they were
    EXPECT_EQ(f.read_all(100).data, "this customer and more");
    // A held file can be moved away (not replaced), and another put in its place.
    ASSERT_TRUE(MoveFileExW(L"Data.txt", L"moved.txt", 0)) << GetLastError();
    EXPECT_EQ(f.named_by("Data.txt"), Named::nothing);
    std::ofstream("Data.txt", std::ios::binary) << "another";
    EXPECT_EQ(f.named_by("Data.txt"), Named::other);
    EXPECT_EQ(f.read_all(100).data, "this customer and more");
    ASSERT_TRUE(MoveFileExW(L"moved.txt", L"Data.txt", MOVEFILE_REPLACE_EXISTING)) << GetLastError();
    EXPECT_EQ(f.named_by("Data.txt"), Named::this_file);  // back under its name
    ASSERT_TRUE(f.close());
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
