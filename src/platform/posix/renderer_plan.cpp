// How this terminal shows the PC screen, planned once at the start: which
// control strings it has, each of the 256 bytes as a glyph of the locale's
// character set, the line set or ASCII, and each of the 256 attributes as
// colours and video attributes for the palette it offers.
#include <curses.h>
#include <term.h>
#undef cursor_visible

#include <cstring>
#include <cwchar>

#include "platform/cp437.h"
#include "platform/palette.h"
#include "platform/posix/renderer.h"

namespace platform::posix {

namespace {

// A terminfo string, or nullptr when the terminal has none.
const char* cap(const char* name) {
    const char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<const char*>(-1) || *s == '\0') return nullptr;
    return s;
}

bool flag(const char* name) { return tigetflag(name) > 0; }

// The line-drawing character (as the VT100 names it in acsc) that stands for a
// byte, for character sets without the PC glyphs; 0 for none.
char acs_for(std::uint8_t b) {
    using namespace cp437;
    switch (box_arms(b)) {
    case arm_up | arm_down: return 'x';
    case arm_left | arm_right: return 'q';
    case arm_down | arm_right: return 'l';
    case arm_down | arm_left: return 'k';
    case arm_up | arm_right: return 'm';
    case arm_up | arm_left: return 'j';
    case arm_up | arm_down | arm_right: return 't';
    case arm_up | arm_down | arm_left: return 'u';
    case arm_up | arm_left | arm_right: return 'v';
    case arm_down | arm_left | arm_right: return 'w';
    case arm_up | arm_down | arm_left | arm_right: return 'n';
    default: break;
    }
    switch (b) {
    case 0xB0: case 0xB1: case 0xB2: return 'a';
    case 0xDB: return '0';
    case 0x04: return '`';
    case 0x07: case 0xF9: return '~';
    case 0x18: return '-';
    case 0x19: return '.';
    case 0x1A: return '+';
    case 0x1B: return ',';
    case 0x9C: return '}';
    case 0xE3: return '{';
    case 0xF1: return 'g';
    case 0xF2: return 'z';
    case 0xF3: return 'y';
    case 0xF8: return 'f';
    default: return 0;
    }
}

}  // namespace

void Renderer::plan_caps() {
    Caps& c = caps;
    c.cup = cap("cup");
    c.hpa = cap("hpa");
    c.vpa = cap("vpa");
    c.cuf = cap("cuf");
    c.cuf1 = cap("cuf1");
    c.cub1 = cap("cub1");
    c.cr = cap("cr");
    c.home = cap("home");
    c.clear = cap("clear");
    c.sgr = cap("sgr");
    c.sgr0 = cap("sgr0");
    c.bold = cap("bold");
    c.blink = cap("blink");
    c.rev = cap("rev");
    c.smul = cap("smul");
    c.smacs = cap("smacs");
    c.rmacs = cap("rmacs");
    c.enacs = cap("enacs");
    c.setaf = cap("setaf");
    c.setab = cap("setab");
    c.op = cap("op");
    c.civis = cap("civis");
    c.cnorm = cap("cnorm");
    c.bel = cap("bel");
    c.smcup = cap("smcup");
    c.rmcup = cap("rmcup");
    c.smir = cap("smir");
    c.rmir = cap("rmir");
    c.ich1 = cap("ich1");
    c.am = flag("am");
    c.xenl = flag("xenl");
    c.msgr = flag("msgr");
    c.ech = cap("ech");
    c.el = cap("el");
    c.bce = flag("bce");
    if (!c.smacs || !c.rmacs) c.smacs = c.rmacs = nullptr;
    if (!c.sgr0) c.sgr = c.bold = c.blink = c.rev = c.smul = nullptr;  // no way back from them
}

// Each byte the way this terminal can show it: the PC glyph if the character set
// has it in one column, else the terminal's line set, else an ASCII look-alike.
void Renderer::plan_glyphs() {
    // The line set: pairs of the VT100 name and the terminal's character.
    std::array<char, 128> line_set{};
    if (const char* acsc = cap("acsc"); acsc && caps.smacs)
        for (const char* p = acsc; p[0] && p[1]; p += 2)
            if (static_cast<unsigned char>(p[0]) < 128) line_set[static_cast<unsigned char>(p[0])] = p[1];
    for (int b = 0; b < 256; ++b) {
        Glyph& g = glyphs[b];
        auto byte = static_cast<std::uint8_t>(b);
        char32_t cp = cp437::to_unicode(byte);
        if (cp < 0x80) {
            g.bytes[0] = static_cast<char>(cp);
            continue;
        }
        char mb[MB_LEN_MAX];
        std::mbstate_t st{};
        auto wc = static_cast<wchar_t>(cp);
        std::size_t n = std::wcrtomb(mb, wc, &st);
        if (n != static_cast<std::size_t>(-1) && n <= sizeof g.bytes && wcwidth(wc) == 1) {
            std::memcpy(g.bytes, mb, n);
            g.length = static_cast<std::uint8_t>(n);
        } else if (char a = acs_for(byte); a && line_set[static_cast<unsigned char>(a)]) {
            g.bytes[0] = line_set[static_cast<unsigned char>(a)];
            g.acs = true;
        } else {
            g.bytes[0] = cp437::to_ascii(byte);
        }
    }
}

// Each attribute byte as colours and video attributes: 16 colours as they are,
// 8 colours with bold for the bright ones, and without colours bold and reverse.
void Renderer::plan_looks() {
    unsigned blink = caps.blink ? v_blink : caps.smul ? v_underline : caps.bold ? v_bold : 0;
    unsigned bold = caps.bold ? v_bold : 0;
    unsigned reverse = caps.rev ? v_reverse : 0;
    if (!caps.sgr0) blink = bold = reverse = 0;
    int colors = tigetnum("colors");
    int pairs = tigetnum("pairs");
    palette = 0;
    if (caps.setaf && caps.setab) {
        if (colors >= 16 && pairs > 16 * 8) palette = 16;
        else if (colors >= 8 && pairs > 7 * 8) palette = 8;
    }
    for (int a = 0; a < 256; ++a) {
        Look& l = looks[a];
        int fg = a & 0x0F;
        int bg = (a >> 4) & 0x07;
        l.video = (a & 0x80) ? blink : 0;
        if (palette == 16) {
            l.fg = static_cast<short>(ansi_of_pc(fg));
            l.bg = static_cast<short>(ansi_of_pc(bg));
        } else if (palette == 8) {
            if (fg & 8) l.video |= bold;
            l.bg = static_cast<short>(ansi_of_pc(bg));
            if ((fg & 7) == bg && !((fg & 8) && bg == 0)) {
                // A colour on itself: a blank on the background (bold black on
                // black stays, it is the dark grey).
                l.hidden = !(fg & 8);
                l.fg = static_cast<short>(ansi_of_pc(bg == 7 ? 0 : 7));
            } else {
                l.fg = static_cast<short>(ansi_of_pc(fg & 7));
            }
        } else {
            if (fg > 8) l.video |= bold;
            if (bg != 0) l.video |= reverse;
            l.hidden = fg == bg;
        }
    }
}

}  // namespace platform::posix
