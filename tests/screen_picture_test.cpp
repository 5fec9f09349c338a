// The README's picture: drawn from the program's own screen, and the copy in the
// sources is what the program shows today.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/textscreen.h"
#include "screen_picture.h"

namespace {

std::size_t count(const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

TEST(ScreenPicture, TheCopyInTheSourcesIsTheScreenOfToday) {
    std::ifstream in(NUMEROLOGY_PICTURE, std::ios::binary);
    ASSERT_TRUE(in) << NUMEROLOGY_PICTURE;
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_TRUE(kept.str() == picture::svg(picture::summary_screen()))
        << NUMEROLOGY_PICTURE << " is not the screen the program shows now: make it anew with "
        << "scripts/dev.sh picture";
}

TEST(ScreenPicture, LettersStandInTheirCellsAndFramesAreShapes) {
    platform::TextScreen s;
    s.set_attr(0x1E);  // yellow on blue
    s.gotoxy(3, 2);
    s.write("A<&", true);
    s.set_attr(0x8C);  // blinking light red
    s.gotoxy(1, 5);
    s.write("\xC9\xCD\xBB\xB3\xDB", true);  // double corner, double bar, corner, single upright, block
    const std::string svg = picture::svg(s);

    // The letters at their cells' left edges (9 pixels a column), the baseline in row 2.
    EXPECT_NE(svg.find("<text x=\"18 27 36\" y=\"28\" stroke=\"none\">A&lt;&amp;</text>"), std::string::npos) << svg;
    // Their background from the attribute, the PC blue and yellow.
    EXPECT_NE(svg.find("<rect x=\"18\" y=\"16\" width=\"27\" height=\"16\" fill=\"#0000aa\"/>"), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#ffff55\""), std::string::npos);
    // The frame glyphs as lines, never as characters of some font; the block as a
    // rectangle; all of the run blinking.
    EXPECT_EQ(svg.find("\xE2\x95"), std::string::npos) << "a frame glyph drawn as text";
    EXPECT_EQ(svg.find("\xE2\x96\x88"), std::string::npos) << "the block drawn as text";
    EXPECT_EQ(count(svg, "<path "), 2u + 2u + 2u + 1u);  // two lines each for the doubles, one for the upright
    EXPECT_NE(svg.find("<rect x=\"36\" y=\"64\" width=\"9\" height=\"16\"/>"), std::string::npos);
    EXPECT_EQ(count(svg, "<animate "), 1u);
    EXPECT_EQ(count(svg, "<svg "), 1u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST(ScreenPicture, FortyColumnCellsAreTwiceAsWide) {
    platform::TextScreen s;
    s.set_mode(0);
    s.gotoxy(2, 1);
    s.write("N", false);
    const std::string svg = picture::svg(s);
    EXPECT_NE(svg.find("<text x=\"22\" y=\"12\""), std::string::npos) << svg;  // centred in its 18 pixels
    EXPECT_NE(svg.find("width=\"720\""), std::string::npos);
}

}  // namespace
