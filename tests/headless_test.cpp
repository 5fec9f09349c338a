// The headless backend itself: virtual time, scripted keys and the generator.
#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "screen/kit.h"

// A small screen with long pauses, a tone, key waits and a line read: it must run
// at once on the virtual clock and leave its pauses and tones on record.
TEST_F(HeadlessTest, ScreenWithPausesAndKeysRunsWithoutWaiting) {
    term.type("x");
    term.type("hello\n", 20000);
    cprintxy(1, 1, "wait");
    con::tone(440);
    con::pause(5000);
    con::tone_off();
    EXPECT_EQ(con::getkey(), 'x');
    con::pause(1300);
    EXPECT_FALSE(con::keyhit());  // the line arrives only at 20 s
    EXPECT_EQ(con::read_line(49), "hello");
    EXPECT_EQ(term.pauses, (std::vector<int>{5000, 1300}));
    ASSERT_EQ(term.tones.size(), 2u);
    EXPECT_EQ(term.tones[0].hz, 440);
    EXPECT_EQ(term.tones[1].hz, 0);
    EXPECT_EQ(term.tones[1].at_ms, 5000);
    EXPECT_GE(term.clock_ms, 20000);
    EXPECT_GE(term.presents, 3);
}

TEST_F(HeadlessTest, GeneratorStartsTheSameAndSeedsFromTheClock) {
    int first[5];
    for (int& v : first) v = con::random(40);
    con::install(term);
    for (int v : first) EXPECT_EQ(con::random(40), v);
    for (int i = 0; i < 1000; ++i) {
        int v = con::random(15);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 15);
        int r = con::rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
    con::randomize();
    int a = con::rand();
    con::randomize();
    EXPECT_EQ(con::rand(), a);  // same second, same numbers
}
