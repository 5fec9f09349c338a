// numerology.exe under wine where things go otherwise than planned: a console too
// small for the screen, Ctrl-C, Ctrl-D on an empty line, Escape and keys that
// type nothing at the name prompt, the terminal closed under it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "pty_session.h"

using namespace std::chrono_literals;
using e2e::Launch;
using e2e::PtySession;

namespace {

const std::string build = NUMEROLOGY_WINE_BUILD;
const std::string wine = NUMEROLOGY_WINE64;

Launch program(const std::string& dir, int cols = 80, int rows = 25) {
    return Launch{.program = wine,
                  .args = {build + "/numerology.exe"},
                  .cwd = dir,
                  .env = {{"WINEPREFIX", build + "/wine"}, {"WINEDEBUG", "-all"}, {"TZ", "UTC"}},
                  .cols = cols,
                  .rows = rows};
}

const std::string name_prompt = "ENTER YOUR FULL NAME WITH INITIAL : ";

::testing::AssertionResult at_name_prompt(PtySession& s) {
    auto r = s.wait_for([](const PtySession& p) { return p.text(19, 3, 36) == name_prompt; }, 90s,
                        "the name prompt typed out");
    if (r) s.settle();
    return r;
}

}  // namespace

TEST(WineRobust, ConsoleSmallerThanTheScreenSaysSo) {
    e2e::TempDir dir;
    PtySession s(program(dir.path(), 70, 20));
    EXPECT_TRUE(s.wait_for(
        [](const PtySession& p) {
            return p.contains("This window is 70 x 20.") && p.contains("Please make it at least 80 x 25.");
        },
        30s, "the too-small message"));
    EXPECT_FALSE(s.contains("Numerology")) << "nothing of the screen is drawn";
    s.kill(SIGKILL);
}

TEST(WineRobust, CtrlCEndsWithTheStatusOfAnInterrupt) {
    e2e::TempDir dir;
    PtySession s(program(dir.path()));
    ASSERT_TRUE(at_name_prompt(s));
    s.send("asha");
    s.send(e2e::keys::ctrl_c);
    ASSERT_TRUE(s.wait_exit(20s));
    ASSERT_TRUE(s.status()->exited);
    EXPECT_EQ(s.status()->code, 130);
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/Data.txt")) << "the report was begun and closed";
}

// Ctrl-Z does the same on Windows (a unit test shows the key); wine's terminal
// side keeps it from the program, so here it is Ctrl-D.
TEST(WineRobust, CtrlDOnAnEmptyLineEndsInput) {
    e2e::TempDir dir;
    PtySession s(program(dir.path()));
    ASSERT_TRUE(at_name_prompt(s));
    s.send(e2e::keys::ctrl_d);
    ASSERT_TRUE(s.wait_exit(20s));
    ASSERT_TRUE(s.status()->exited);
    EXPECT_EQ(s.status()->code, 0);
}

TEST(WineRobust, EscapeClearsTheLineAndCursorKeysTypeNothing) {
    e2e::TempDir dir;
    PtySession s(program(dir.path()));
    ASSERT_TRUE(at_name_prompt(s));
    s.send("xyz");
    ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.text(25, 5, 3) == "xyz"; }, 10s, "the typed letters"));
    s.send(e2e::keys::escape);
    ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.text(25, 5, 3) == "   "; }, 10s, "the line cleared"));
    for (auto k : {e2e::keys::up, e2e::keys::left, e2e::keys::page_down, e2e::keys::del}) s.send(k);
    s.send(e2e::keys::f(5));
    s.send("ram");
    s.send(e2e::keys::enter);
    ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.contains("Your Good name is          : RAM"); }, 15s,
                           "the name as typed after the clear"));
    s.settle(300ms);
    EXPECT_EQ(s.text(34, 9, 6), "RAM   ") << "no key left a character behind" << "\n" << s.dump();
    s.kill(SIGKILL);
}

// Letters the PC lacks, and one whose bytes come in separate reads (wine then
// hands over a replacement character for each byte): the name is refused, never
// accepted without them.
TEST(WineRobust, NameWithCharactersThePcLacksIsRefused) {
    e2e::TempDir dir;
    PtySession s(program(dir.path()));
    ASSERT_TRUE(at_name_prompt(s));
    const std::vector<std::vector<std::string>> names = {
        {"\xC5\x81ukasz"},                    // Ł
        {"John \xF0\x9F\x98\x80"},          // an emoji
        {"Jo", "\xC3", "\xA9"},               // é, its bytes split across reads
        {"Zo", "\xC5", "\x81", "e"},           // Ł the same way
    };
    for (const auto& reads : names) {
        for (const std::string& r : reads) {
            s.send(r);
            s.pump(150ms);
        }
        s.send(e2e::keys::enter);
        ASSERT_TRUE(s.wait_for([](const PtySession& p) { return p.contains("PLEASE GIVE ALPHABETS ONLY"); }, 15s,
                               "the refusal"))
            << reads[0];
        s.settle(300ms);
        s.send(" ");
        ASSERT_TRUE(s.wait_for(
            [](const PtySession& p) { return p.text(19, 3, 36) == name_prompt && !p.contains("ALPHABETS"); }, 30s,
            "the name prompt again"));
        s.settle(300ms);
    }
    EXPECT_FALSE(s.contains("Your Good name is"));
    s.kill(SIGKILL);
}

TEST(WineRobust, EndsWhenTheTerminalGoesAway) {
    e2e::TempDir dir;
    PtySession s(program(dir.path()));
    ASSERT_TRUE(at_name_prompt(s));
    s.send("asha");
    s.settle(300ms);
    s.hangup();
    ASSERT_TRUE(s.wait_exit(30s)) << "the program must not stay behind without its console";
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/Data.txt"));
}
