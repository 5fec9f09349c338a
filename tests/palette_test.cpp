// The colours every system shows are the PC's own: its standard 16-colour text
// palette, written out here apart from the table the build makes.
#include <gtest/gtest.h>

#include <array>

#include "platform/palette.h"

TEST(Palette, IsThePcStandardTextPalette) {
    struct Want {
        const char* name;
        int r, g, b;
    };
    const Want pc[16] = {
        {"black", 0x00, 0x00, 0x00},         {"blue", 0x00, 0x00, 0xAA},
        {"green", 0x00, 0xAA, 0x00},         {"cyan", 0x00, 0xAA, 0xAA},
        {"red", 0xAA, 0x00, 0x00},           {"magenta", 0xAA, 0x00, 0xAA},
        {"brown", 0xAA, 0x55, 0x00},         {"light grey", 0xAA, 0xAA, 0xAA},
        {"dark grey", 0x55, 0x55, 0x55},     {"light blue", 0x55, 0x55, 0xFF},
        {"light green", 0x55, 0xFF, 0x55},   {"light cyan", 0x55, 0xFF, 0xFF},
        {"light red", 0xFF, 0x55, 0x55},     {"light magenta", 0xFF, 0x55, 0xFF},
        {"yellow", 0xFF, 0xFF, 0x55},        {"white", 0xFF, 0xFF, 0xFF},
    };
    for (int i = 0; i < 16; ++i) {
        const platform::Rgb& c = platform::pc_palette[i];
        EXPECT_EQ((std::array<int, 3>{c.r, c.g, c.b}), (std::array<int, 3>{pc[i].r, pc[i].g, pc[i].b}))
            << i << " " << pc[i].name;
    }
}

TEST(Palette, PcColourNumbersMapToAnsiOnes) {
    // PC: blue 1, green 2, cyan 3, red 4, magenta 5, brown 6; ANSI: red 1, green 2,
    // yellow 3, blue 4, magenta 5, cyan 6; the bright ones 8 higher in both.
    const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(platform::ansi_of_pc(pc), ansi[pc]) << pc;
}
