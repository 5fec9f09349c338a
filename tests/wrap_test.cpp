// Messages fitted to their columns: cut at a word with "..." on one line, or
// broken at words over several.
#include "platform/wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The dots count towards the room: at 36 the 37-character message loses "large" and comes to 34
// with them. With room for under three characters, only dots are left.
TEST(Fit, CutsAtAWordAndSaysSo) {
    const struct {
        std::string text;
        std::size_t room;
        std::string want;
    } cases[] = {
        {"Cannot write Data.txt: File too large", 79, "Cannot write Data.txt: File too large"},
        {"Cannot write Data.txt: File too large", 37, "Cannot write Data.txt: File too large"},
        {"Cannot write Data.txt: File too large", 36, "Cannot write Data.txt: File too..."},
        {"Cannot write Data.txt: File too large", 26, "Cannot write Data.txt:..."},
        {"one, two; three", 12, "one, two..."},  // no stop before the dots
        {std::string(20, 'x'), 10, "xxxxxxx..."},
        {"abc def", 2, ".."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::fit(c.text, c.room), c.want) << c.text << " in " << c.room;
        // Checked apart from the wanted text, so a case whose expected string is itself too long
        // fails too.
        EXPECT_LE(platform::fit(c.text, c.room).size(), c.room);
    }
}

TEST(Wrap, BreaksAtWordsAndLongWordsWhereTheLineEnds) {
    using Lines = std::vector<std::string>;
    // The first line fills all 30 columns, and the space at the break is dropped.
    EXPECT_EQ(platform::wrap("The report was not printed: no private copy could be made", 30),
              (Lines{"The report was not printed: no", "private copy could be made"}));
    // The long word starts on a fresh line, is cut every 10 characters, and its tail "name" shares
    // a line with "ok".
    EXPECT_EQ(platform::wrap("in /a/very/long/folder/name ok", 10),
              (Lines{"in", "/a/very/lo", "ng/folder/", "name ok"}));
    EXPECT_EQ(platform::wrap("two\nlines", 79), (Lines{"two", "lines"}));
    EXPECT_EQ(platform::wrap("exactly ten", 11), (Lines{"exactly ten"}));
    EXPECT_EQ(platform::wrap("exactly ten", 10), (Lines{"exactly", "ten"}));
    // Empty text still gives one line, not none.
    EXPECT_EQ(platform::wrap("", 79), (Lines{""}));
    // The 200 letters need cuts at 79 and 158.
    for (const std::string& l : platform::wrap(std::string(200, 'w') + " and some words after it to wrap", 79))
        EXPECT_LE(l.size(), 79u);
}
