// `numerology desk` in a pseudo-terminal: a customer found in the log and chosen
// from the list, their full reading paged, then the desk left with the terminal
// as it was found.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "pty_session.h"

using namespace std::chrono_literals;

namespace {

e2e::Launch desk(const e2e::TempDir& dir) {
    return e2e::Launch{.program = NUMEROLOGY_PROGRAM, .args = {"desk"}, .cwd = dir.path(), .env = {{"TZ", "UTC"}}};
}

}  // namespace

TEST(DeskOnScreen, FindChooseReadAndLeave) {
    e2e::TempDir dir;
    std::ofstream(dir.path() + "/numerology.txt", std::ios::binary)
        << "\r\nDATE : Sun Jan 03 17:02:11 2027\r\nNAME : ASHA DEVI\r\nDOB  : 5/3/1980\r\n\t\t\t--------------\r\n";
    e2e::PtySession s(desk(dir));
    ASSERT_TRUE(s.wait_for_text(" THE DESK ", 20s));
    ASSERT_TRUE(s.wait_for_text("Enter your choice :", 5s));
    s.send("1\r");
    ASSERT_TRUE(s.wait_for_text("NAME OR DATE OF BIRTH : ", 5s));
    s.send("devi\r");
    ASSERT_TRUE(s.wait_for_text(" FOUND 1 : PAGE 1 OF 1 ", 5s));
    EXPECT_TRUE(s.contains("1. Sun Jan 03 17:02:11 2027  ASHA DEVI"));
    s.send("1\r");
    ASSERT_TRUE(s.wait_for_text("Mr/Mrs 'ASHA DEVI'", 5s));
    s.send("2\r");
    ASSERT_TRUE(s.wait_for_text("The full reading of ASHA DEVI", 5s));
    // A page at a time: each key after the program has drawn the next one.
    for (int i = 0; i < 30; ++i) {
        s.settle();
        if (s.contains("Press P to print it") || !s.contains("-- More --")) break;
        s.send(" ");
    }
    ASSERT_TRUE(s.contains("Press P to print it")) << s.dump();
    EXPECT_TRUE(s.contains("Contact:"));
    s.send("x");
    ASSERT_TRUE(s.wait_for_text("Mr/Mrs 'ASHA DEVI'", 5s));
    s.send("9\r");
    ASSERT_TRUE(s.wait_for_text("NUMBER TO CHOOSE", 5s));
    s.send("\r");
    ASSERT_TRUE(s.wait_for_text("NAME OR DATE OF BIRTH : ", 5s));
    s.send("\r");
    ASSERT_TRUE(s.wait_for_text(" THE DESK ", 5s));
    s.send("9\r");
    ASSERT_TRUE(s.wait_exit(10s));
    EXPECT_TRUE(s.status()->exited);
    EXPECT_EQ(s.status()->code, 0);
    EXPECT_TRUE(s.cursor_visible());
    EXPECT_FALSE(s.alt_screen());
}
