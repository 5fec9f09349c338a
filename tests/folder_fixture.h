// A headless console working in a fresh temporary folder, with the clock in UTC.
#pragma once

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "headless_fixture.h"

#ifdef _WIN32
#include <windows.h>
#endif

// What the system says of a folder found where a file should be: strerror's words
// on Unix; on Windows its own, for an operation a folder does not support, or,
// where it has no text for that (wine), for the denied access that opening one
// meets.
inline std::string folder_reason() {
#ifdef _WIN32
    for (DWORD err : {336UL, 5UL}) {
        char buf[512];
        DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, err,
                                 MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), buf, sizeof buf, nullptr);
        std::string m(buf, n);
        while (!m.empty() && (m.back() == '\n' || m.back() == '\r' || m.back() == '.')) m.pop_back();
        if (!m.empty()) return m;
    }
    return "";
#else
    return "Is a directory";
#endif
}

class FolderTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The zone in a form both the C library of Unix and that of Windows read.
        static char utc[] = "TZ=UTC0";
        putenv(utc);
        tzset();
        old_ = std::filesystem::current_path();
        std::random_device seed;
        std::mt19937_64 pick(seed());
        do dir_ = std::filesystem::temp_directory_path() / ("numerology-test-" + std::to_string(pick()));
        while (!std::filesystem::create_directory(dir_));
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(old_);
        std::error_code ec;
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir_, ec);
    }

    static std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The expected bytes of a text written with "\n" line breaks.
    static std::string crlf(const std::string& text) {
        std::string out;
        for (char c : text) {
            if (c == '\n') out += '\r';
            out += c;
        }
        return out;
    }

    // The log after writers A and B each appended `entries` entries at once: every
    // entry whole and unmixed, "\nDATE : entry <i> of <writer>\nNAME : " and 200 of
    // the writer's letter, "\nDOB  : 1/1/2000\n\t\t\t--------------\n", each
    // writer's in its own order.
    static void expect_whole_entries(const std::string& log, int entries) {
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

    std::filesystem::path old_;
    std::filesystem::path dir_;
};
