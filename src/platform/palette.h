// The PC text palette and blink rate: what every system shows for an
// attribute byte, so that a colour or the blink is the same on all of them.
#pragma once
#include <array>
#include <cstdint>

namespace platform {

struct Rgb {
    std::uint8_t r, g, b;
};

// The sixteen colours of the PC text palette, by PC colour number
// (0 black ... 7 light grey, 8 dark grey ... 15 white).
inline constexpr std::array<Rgb, 16> pc_palette{{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xaa}, {0x00, 0xaa, 0x00}, {0x00, 0xaa, 0xaa},
    {0xaa, 0x00, 0x00}, {0xaa, 0x00, 0xaa}, {0xaa, 0x55, 0x00}, {0xaa, 0xaa, 0xaa},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xff}, {0x55, 0xff, 0x55}, {0x55, 0xff, 0xff},
    {0xff, 0x55, 0x55}, {0xff, 0x55, 0xff}, {0xff, 0xff, 0x55}, {0xff, 0xff, 0xff},
}};

// PC colour numbers run blue, green, red from bit 0; ANSI ones red, green, blue.
constexpr int ansi_of_pc(int pc) {
    return (pc & 8) | ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2);
}

// Each half of the blink cycle of text (shown, then hidden), in milliseconds.
inline constexpr int blink_half_period_ms = 267;

}  // namespace platform
