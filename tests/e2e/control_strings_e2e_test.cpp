// Strings a terminal may send (title and colour replies, device strings, mouse
// reports) arriving at the readings menu of the real program: none of them is
// typed as a choice. Keys and strings split by a slow link type nothing either.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>

#include "john_smith.h"
#include "pty_session.h"

using namespace std::chrono_literals;
using e2e::Launch;
using e2e::PtySession;
using john_smith::menu_prompt;
using john_smith::reach;
using john_smith::ready;

namespace {

// What has been typed after the menu's prompt.
std::string choice_field(const PtySession& s) {
    auto at = s.find(menu_prompt);
    if (!at) return "(no prompt)";
    int col = at->first + static_cast<int>(menu_prompt.size());
    return s.text(col, at->second, s.cols() - col + 1);
}

}  // namespace

TEST(ControlStrings, TypeNothingAtTheMenu) {
    e2e::TempDir dir;
    PtySession s(Launch{.program = NUMEROLOGY_PROGRAM, .cwd = dir.path()});
    ASSERT_TRUE(reach(s, john_smith::Stop::menu));
    const std::string blank = choice_field(s);
    ASSERT_EQ(blank.find_first_not_of(' '), std::string::npos) << s.dump();

    // Each in a write of its own, as a terminal answers, then all in one burst.
    const std::string_view strings[] = {
        "\x1b]0;hello\x07",                    // a window title
        "\x1b]11;rgb:0000/0000/0000\x1b\\",    // a colour reply
        "\x1bP1+r544e=787465726d\x1b\\",       // a capability reply
        "\x1b_Gi=1;OK\x1b\\",                  // a graphics reply
        "\x1bX5\x1b\\\x1b^6\x1b\\",            // SOS and PM
        "\x1b[M !!",                           // an X10 mouse press
        "\x1b[M#!!",                           // and its release
        "\x1b[<0;10;5M",                       // an SGR mouse press
    };
    std::string burst;
    for (std::string_view str : strings) {
        s.send(str);
        s.pump(50ms);
        burst += str;
    }
    s.send(burst);
    s.settle(400ms, 5s);
    EXPECT_EQ(choice_field(s), blank) << s.dump();

    // The choice typed after them is all the menu reads: the reading opens.
    s.send("1\r");
    EXPECT_TRUE(ready(s, john_smith::reading_head, john_smith::next_screen)) << s.dump();
    s.send(e2e::keys::ctrl_c);
    ASSERT_TRUE(s.wait_exit(10s));
    EXPECT_TRUE(s.terminal_restored());
}

// A string that comes slowly, as over a slow link: the gaps inside it are longer
// than the moment that tells a lone Escape, and still nothing of it is typed.
TEST(ControlStrings, ArrivingSlowlyTypeNothingInTheName) {
    e2e::TempDir dir;
    PtySession s(Launch{.program = NUMEROLOGY_PROGRAM, .cwd = dir.path()});
    ASSERT_TRUE(reach(s, john_smith::Stop::name));
    const std::string blank(30, ' ');
    ASSERT_EQ(s.text(25, 5, 30), blank) << s.dump();

    s.send("\x1bPabc");
    s.pump(60ms);
    s.send("def\x1b\\");
    s.pump(50ms);
    s.send("\x1b]0;ti");
    s.pump(100ms);
    s.send("tle\x07");
    s.pump(50ms);
    s.send("\x1b]11;rgb:0000/");  // the terminator itself late
    s.pump(100ms);
    s.send("0000/0000\x1b");
    s.pump(100ms);
    s.send("\\");
    s.settle(400ms, 5s);
    EXPECT_EQ(s.text(25, 5, 30), blank) << s.dump();

    s.send("John Smith\r");
    ASSERT_TRUE(ready(s, john_smith::name_check, john_smith::next_screen)) << s.dump();
    EXPECT_EQ(s.text(5, 9, 40), "Your Good name is          : JOHN SMITH ") << s.dump();
    s.send(e2e::keys::ctrl_c);
    ASSERT_TRUE(s.wait_exit(10s));
    EXPECT_TRUE(s.terminal_restored());
}

// Keys split on a slow link, 60 and then 200 ms between their bytes: the name
// typed before them stays as it is, nothing of them is typed, and a lone Escape
// still clears the line within half a second.
TEST(ControlStrings, KeysSplitOnASlowLinkLeaveTheName) {
    e2e::TempDir dir;
    PtySession s(Launch{.program = NUMEROLOGY_PROGRAM, .cwd = dir.path()});
    ASSERT_TRUE(reach(s, john_smith::Stop::name));
    s.send("JOHN");
    for (int gap : {60, 200}) {
        for (std::string_view key : {"\x1b[A", "\x1bOB", "\x1b[15~", "\x1bOP"}) {
            for (char b : key) {
                s.send(std::string_view(&b, 1));
                s.pump(std::chrono::milliseconds(gap));
            }
        }
        s.settle(400ms, 5s);
        EXPECT_EQ(s.text(25, 5, 10), "JOHN      ") << "split by " << gap << " ms\n" << s.dump();
    }
    s.send(e2e::keys::escape);
    auto sent = std::chrono::steady_clock::now();
    ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.text(25, 5, 4) == "    "; }, 5s, "the line cleared"));
    EXPECT_LT(std::chrono::steady_clock::now() - sent, 500ms);
    s.send("John Smith\r");
    ASSERT_TRUE(ready(s, john_smith::name_check, john_smith::next_screen)) << s.dump();
    EXPECT_EQ(s.text(5, 9, 40), "Your Good name is          : JOHN SMITH ") << s.dump();
    s.send(e2e::keys::ctrl_c);
    ASSERT_TRUE(s.wait_exit(10s));
    EXPECT_TRUE(s.terminal_restored());
}
