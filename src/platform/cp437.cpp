// The code page 437 tables. Bytes 32 to 126 are ASCII; the control range and the
// upper half carry the PC's own glyphs, listed here row by row.
#include "platform/cp437.h"

#include <array>

namespace platform::cp437 {

namespace {

// Bytes 0 to 31 as the PC draws them; 0 is a blank.
constexpr std::array<char32_t, 32> low = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  //   ☺ ☻ ♥ ♦ ♣ ♠ •
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // ◘ ○ ◙ ♂ ♀ ♪ ♫ ☼
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // ► ◄ ↕ ‼ ¶ § ▬ ↨
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // ↑ ↓ → ← ∟ ↔ ▲ ▼
};

constexpr char32_t house = 0x2302;  // 127: ⌂

// Bytes 128 to 255.
constexpr std::array<char32_t, 128> high = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // Ç ü é â ä à å ç
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // ê ë è ï î ì Ä Å
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // É æ Æ ô ö ò û ù
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // á í ó ú ñ Ñ ª º
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // ¿ ⌐ ¬ ½ ¼ ¡ « »
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // ░ ▒ ▓ │ ┤ ╡ ╢ ╖
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // ╕ ╣ ║ ╗ ╝ ╜ ╛ ┐
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // └ ┴ ┬ ├ ─ ┼ ╞ ╟
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // ╚ ╔ ╩ ╦ ╠ ═ ╬ ╧
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // ╨ ╤ ╥ ╙ ╘ ╒ ╓ ╫
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // ╪ ┘ ┌ █ ▄ ▌ ▐ ▀
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // α ß Γ π Σ σ µ τ
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // Φ Θ Ω δ ∞ φ ε ∩
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // ° ∙ · √ ⁿ ² ■ (no-break space)
};

// Code points that look like a PC glyph and are typed for it.
struct Alias {
    char32_t cp;
    std::uint8_t byte;
};
constexpr std::array<Alias, 7> aliases = {{
    {0x03B2, 0xE1},  // β for ß
    {0x03BC, 0xE6},  // μ for µ
    {0x2126, 0xEA},  // Ω (ohm sign)
    {0x2211, 0xE4},  // ∑ for Σ
    {0x2208, 0xEE},  // ∈ for ε
    {0x220A, 0xEE},  // ∊ for ε
    {0x00F8, 0xED},  // ø for φ
}};

// ASCII stand-ins, 16 to a row; '+' rows in the frame range are refined by box_arms.
constexpr char ascii_low[] = " oo*****#o#????*"
                             "><|!PS-|^v><L-^v";
constexpr char ascii_high[] = "CueaaaaceeeiiiAA"
                              "EaAooouuyOUcLYPf"
                              "aiounNao?--?\?!<>"
                              "###+++++++++++++"
                              "++++++++++++++++"
                              "+++++++++++#####"
                              "aBGpSsutOOOd8oen"
                              "=+><||/~o..vn2# ";
static_assert(sizeof ascii_low == 33 && sizeof ascii_high == 129);

constexpr unsigned U = arm_up, D = arm_down, L = arm_left, R = arm_right;

// Frame glyphs 0xB3 to 0xDA: which way their lines run.
constexpr std::array<unsigned, 0xDA - 0xB3 + 1> arms = {
    U | D,         U | D | L,     U | D | L,     U | D | L,  // │ ┤ ╡ ╢
    D | L,         D | L,         U | D | L,     U | D,      // ╖ ╕ ╣ ║
    D | L,         U | L,         U | L,         U | L,      // ╗ ╝ ╜ ╛
    D | L,         U | R,         U | L | R,     D | L | R,  // ┐ └ ┴ ┬
    U | D | R,     L | R,         U | D | L | R, U | D | R,  // ├ ─ ┼ ╞
    U | D | R,     U | R,         D | R,         U | L | R,  // ╟ ╚ ╔ ╩
    D | L | R,     U | D | R,     L | R,         U | D | L | R,  // ╦ ╠ ═ ╬
    U | L | R,     U | L | R,     D | L | R,     D | L | R,  // ╧ ╨ ╤ ╥
    U | R,         U | R,         D | R,         D | R,      // ╙ ╘ ╒ ╓
    U | D | L | R, U | D | L | R, U | L,         D | R,      // ╫ ╪ ┘ ┌
};

}  // namespace

char32_t to_unicode(std::uint8_t b) {
    if (b < 0x20) return low[b];
    if (b < 0x7F) return b;
    if (b == 0x7F) return house;
    return high[b - 0x80];
}

int from_unicode(char32_t cp) {
    if (cp <= 0x7F) return static_cast<int>(cp);
    for (int b = 0x7F; b < 0x100; ++b)
        if (to_unicode(static_cast<std::uint8_t>(b)) == cp) return b;
    for (int b = 1; b < 0x20; ++b)
        if (low[b] == cp) return b;
    for (const Alias& a : aliases)
        if (a.cp == cp) return a.byte;
    return -1;
}

unsigned box_arms(std::uint8_t b) {
    if (b < 0xB3 || b > 0xDA) return 0;
    return arms[b - 0xB3];
}

char to_ascii(std::uint8_t b) {
    if (unsigned a = box_arms(b)) {
        if (a == (U | D)) return '|';
        if (a == (L | R)) return '-';
        return '+';
    }
    if (b < 0x20) return ascii_low[b];
    if (b < 0x7F) return static_cast<char>(b);
    if (b == 0x7F) return '^';
    return ascii_high[b - 0x80];
}

std::string utf8(char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

int utf8_length(std::uint8_t lead, char32_t& bits) {
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        bits = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        bits = lead & 0x0F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        bits = lead & 0x07;
        return 4;
    }
    return 0;
}

std::size_t utf8_char(std::string_view s, std::size_t i, char32_t& cp) {
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    std::size_t n = static_cast<std::size_t>(utf8_length(at(i), cp));
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((at(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (at(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and code points past the last.
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || (cp >= 0xD800 && cp <= 0xDFFF) ||
        cp > 0x10FFFF)
        return 0;
    return n;
}

}  // namespace platform::cp437
