// The PC character set against the code page as the PC shows it: glyphs of the
// control range and the upper half, the way back for typed characters, and the
// ASCII stand-ins for terminals without the glyphs.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp437.h"

namespace cp437 = platform::cp437;

namespace {

// Glyphs written from the code page chart, a sample from every part of it.
const std::vector<std::pair<std::uint8_t, char32_t>> chart = {
    {0x00, 0x0020}, {0x01, 0x263A}, {0x02, 0x263B}, {0x03, 0x2665}, {0x07, 0x2022},
    {0x08, 0x25D8}, {0x0A, 0x25D9}, {0x0D, 0x266A}, {0x0E, 0x266B}, {0x0F, 0x263C},
    {0x10, 0x25BA}, {0x13, 0x203C}, {0x14, 0x00B6}, {0x15, 0x00A7}, {0x18, 0x2191},
    {0x1B, 0x2190}, {0x1C, 0x221F}, {0x1D, 0x2194}, {0x1F, 0x25BC}, {0x20, 0x0020},
    {0x41, 0x0041}, {0x7E, 0x007E}, {0x7F, 0x2302}, {0x80, 0x00C7}, {0x82, 0x00E9},
    {0x8F, 0x00C5}, {0x9B, 0x00A2}, {0x9E, 0x20A7}, {0x9F, 0x0192}, {0xA8, 0x00BF},
    {0xA9, 0x2310}, {0xAF, 0x00BB}, {0xB0, 0x2591}, {0xB2, 0x2593}, {0xB3, 0x2502},
    {0xBA, 0x2551}, {0xBB, 0x2557}, {0xBC, 0x255D}, {0xBF, 0x2510}, {0xC0, 0x2514},
    {0xC4, 0x2500}, {0xC5, 0x253C}, {0xC8, 0x255A}, {0xC9, 0x2554}, {0xCD, 0x2550},
    {0xCE, 0x256C}, {0xD8, 0x256A}, {0xD9, 0x2518}, {0xDA, 0x250C}, {0xDB, 0x2588},
    {0xDF, 0x2580}, {0xE0, 0x03B1}, {0xE1, 0x00DF}, {0xE3, 0x03C0}, {0xE6, 0x00B5},
    {0xEA, 0x03A9}, {0xEC, 0x221E}, {0xF0, 0x2261}, {0xF1, 0x00B1}, {0xF8, 0x00B0},
    {0xF9, 0x2219}, {0xFA, 0x00B7}, {0xFB, 0x221A}, {0xFD, 0x00B2}, {0xFE, 0x25A0},
    {0xFF, 0x00A0},
};

TEST(Cp437, GlyphsMatchTheChart) {
    for (auto [byte, cp] : chart) EXPECT_EQ(cp437::to_unicode(byte), cp) << "byte " << int(byte);
}

// The whole code page as the PC shows it, sixteen bytes a row; byte 0 is a blank.
const char32_t* const whole_chart[16] = {
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼",  // 0x00
    U"►◄↕‼¶§▬↨↑↓→←∟↔▲▼",  // 0x10
    U" !\"#$%&'()*+,-./",  // 0x20
    U"0123456789:;<=>?",  // 0x30
    U"@ABCDEFGHIJKLMNO",  // 0x40
    U"PQRSTUVWXYZ[\\]^_",  // 0x50
    U"`abcdefghijklmno",  // 0x60
    U"pqrstuvwxyz{|}~⌂",  // 0x70
    U"ÇüéâäàåçêëèïîìÄÅ",  // 0x80
    U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ",  // 0x90
    U"áíóúñÑªº¿⌐¬½¼¡«»",  // 0xa0
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐",  // 0xb0
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧",  // 0xc0
    U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀",  // 0xd0
    U"αßΓπΣσµτΦΘΩδ∞φε∩",  // 0xe0
    U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0",  // 0xf0, the last a no-break space
};

TEST(Cp437, EveryByteShowsTheGlyphOfTheWholeChart) {
    for (int row = 0; row < 16; ++row) {
        ASSERT_EQ(std::char_traits<char32_t>::length(whole_chart[row]), 16u) << "row " << row;
        for (int col = 0; col < 16; ++col) {
            int byte = 16 * row + col;
            EXPECT_EQ(cp437::to_unicode(static_cast<std::uint8_t>(byte)), whole_chart[row][col]) << "byte " << byte;
        }
    }
}

TEST(Cp437, EveryByteShowsAPrintableGlyphOfItsOwn) {
    std::set<char32_t> seen;
    for (int b = 1; b < 256; ++b) {
        char32_t cp = cp437::to_unicode(static_cast<std::uint8_t>(b));
        // No control code may reach the terminal, C0, DEL or C1.
        EXPECT_TRUE(cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0)) << "byte " << b;
        EXPECT_TRUE(seen.insert(cp).second) << "byte " << b << " repeats a glyph";
    }
}

TEST(Cp437, TypedGlyphsFindTheirByte) {
    for (int b = 1; b < 256; ++b)
        EXPECT_EQ(cp437::from_unicode(cp437::to_unicode(static_cast<std::uint8_t>(b))), b);
    // Look-alikes, plain ASCII, and characters the PC does not have.
    const std::vector<std::pair<char32_t, int>> cases = {
        {0x03B2, 0xE1}, {0x03BC, 0xE6}, {0x2126, 0xEA}, {U'a', 'a'}, {U' ', ' '},
        {U'\r', '\r'},  {0x20AC, -1},   {0x4E2D, -1},   {0x1F600, -1}, {0x00D7, -1},
    };
    for (auto [cp, byte] : cases) EXPECT_EQ(cp437::from_unicode(cp), byte) << "U+" << std::hex << static_cast<unsigned>(cp);
}

TEST(Cp437, FramesHaveTheirArms) {
    using namespace cp437;
    const std::vector<std::pair<std::uint8_t, unsigned>> cases = {
        {0xC9, arm_down | arm_right}, {0xBB, arm_down | arm_left}, {0xC8, arm_up | arm_right},
        {0xBC, arm_up | arm_left},    {0xCD, arm_left | arm_right}, {0xBA, arm_up | arm_down},
        {0xC4, arm_left | arm_right}, {0xB3, arm_up | arm_down},
        {0xC5, arm_up | arm_down | arm_left | arm_right}, {0xCA, arm_up | arm_left | arm_right},
        {0xCB, arm_down | arm_left | arm_right}, {0xB9, arm_up | arm_down | arm_left},
        {0xCC, arm_up | arm_down | arm_right}, {0xDA, arm_down | arm_right},
        {0xD9, arm_up | arm_left},    {0xB2, 0}, {0xDB, 0}, {'+', 0}, {0x1D, 0},
    };
    for (auto [byte, arms] : cases) EXPECT_EQ(box_arms(byte), arms) << "byte " << std::hex << int(byte);
}

TEST(Cp437, AsciiStandInsStayLegible) {
    const std::vector<std::pair<std::uint8_t, char>> cases = {
        {0x00, ' '}, {'A', 'A'}, {'~', '~'},  {0xC9, '+'}, {0xCD, '-'}, {0xBA, '|'},
        {0xC4, '-'}, {0xB3, '|'}, {0xCE, '+'}, {0xBC, '+'}, {0x80, 'C'}, {0x82, 'e'},
        {0x9A, 'U'}, {0xA4, 'n'}, {0x1D, '-'}, {0x18, '^'}, {0x10, '>'}, {0xDB, '#'},
        {0xFF, ' '}, {0xF8, 'o'},
    };
    for (auto [byte, c] : cases) EXPECT_EQ(cp437::to_ascii(byte), c) << "byte " << int(byte);
    for (int b = 0; b < 256; ++b) {
        char c = cp437::to_ascii(static_cast<std::uint8_t>(b));
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "byte " << b;
    }
}

TEST(Cp437, Utf8Encoding) {
    const std::vector<std::pair<char32_t, std::string>> cases = {
        {U'A', "A"},
        {0x00E9, "\xC3\xA9"},
        {0x2550, "\xE2\x95\x90"},
        {0x266B, "\xE2\x99\xAB"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0xD800, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& [cp, bytes] : cases) EXPECT_EQ(cp437::utf8(cp), bytes) << "U+" << std::hex << static_cast<unsigned>(cp);
}

}  // namespace
