// The Unix renderer on terminals of known capabilities (tests/terminfo/, compiled
// by the build): the bytes it sends for a screen, replayed in libvterm, show each
// glyph and attribute as the terminal can: 16 colours as they are, 8 colours with
// bold for the bright ones, no colours with bold and reverse, the PC glyphs in a
// UTF-8 locale and the line set elsewhere.
#include <gtest/gtest.h>
#include <vterm.h>

#include <fcntl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/cp437.h"
#include "platform/palette.h"
#include "platform/posix/renderer.h"
#include "platform/textscreen.h"

#include <curses.h>
#include <term.h>

namespace {

// What libvterm shows in one cell.
struct Seen {
    std::string text;
    int fg = -1;  // palette index, -1 for the terminal's own colour
    int bg = -1;
    bool bold = false, blink = false, reverse = false;
};

int index_of(const VTermColor& c) {
    if (VTERM_COLOR_IS_DEFAULT_FG(&c) || VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
    return VTERM_COLOR_IS_INDEXED(&c) ? c.indexed.idx : -2;
}

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("TERMINFO", NUMEROLOGY_TEST_TERMINFO, 1); }
    void TearDown() override {
        std::setlocale(LC_CTYPE, "C");
        if (cur_term) del_curterm(cur_term);
        cur_term = nullptr;
    }

    // The screen drawn by a renderer planned for `terminal` in `locale`, from a
    // terminal that held nothing; the bytes replayed in an 80 x 25 libvterm.
    void draw(const char* terminal, const char* locale, const platform::TextScreen& screen) {
        ASSERT_NE(std::setlocale(LC_CTYPE, locale), nullptr) << locale;
        int err = 0;
        // The description of the terminal drawn before goes, or it would leak.
        if (cur_term) del_curterm(cur_term);
        cur_term = nullptr;
        ASSERT_EQ(setupterm(terminal, STDOUT_FILENO, &err), OK) << terminal;
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        platform::posix::Renderer renderer;
        ASSERT_TRUE(renderer.plan());
        renderer.set_output(fds[1], nullptr);
        renderer.resize(25, 80);
        renderer.present(screen);
        close(fds[1]);
        std::string bytes;
        char buf[4096];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) bytes.append(buf, static_cast<std::size_t>(n));
        close(fds[0]);
        sent = bytes;
        VTerm* vt = vterm_new(25, 80);
        vterm_set_utf8(vt, std::string(locale) != "C");
        VTermScreen* vs = vterm_obtain_screen(vt);
        vterm_screen_reset(vs, 1);
        vterm_input_write(vt, bytes.data(), bytes.size());
        for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 80; ++c) {
                VTermScreenCell cell;
                vterm_screen_get_cell(vs, VTermPos{r, c}, &cell);
                Seen& s = seen[r][c];
                s.text = cell.chars[0] ? platform::cp437::utf8(cell.chars[0]) : " ";
                s.fg = index_of(cell.fg);
                s.bg = index_of(cell.bg);
                s.bold = cell.attrs.bold;
                s.blink = cell.attrs.blink;
                s.reverse = cell.attrs.reverse;
            }
        vterm_free(vt);
    }

    static platform::TextScreen one_cell(int col, int row, std::uint8_t ch, std::uint8_t attr) {
        platform::TextScreen s;
        s.set_cursor_visible(false);
        s.gotoxy(col, row);
        s.set_attr(attr);
        s.put_glyph(ch, true);
        return s;
    }

    Seen seen[25][80];
    std::string sent;
};

TEST_F(RendererTest, EachAttributeAsTheTerminalCanShowIt) {
    struct Case {
        const char* terminal;
        int attr;
        Seen want;
    };
    const Case cases[] = {
        // PC colours turn into ANSI ones: yellow is bright ANSI 3, blue ANSI 4.
        {"numerology-16", 0x1E, {"A", 11, 4, false, false, false}},
        {"numerology-16", 0x8C, {"A", 9, 0, false, true, false}},
        {"numerology-16", 0x07, {"A", 7, 0, false, false, false}},
        {"numerology-16", 0x08, {"A", 8, 0, false, false, false}},
        {"numerology-16", 0x70, {"A", 0, 7, false, false, false}},
        // Eight colours: the bright ones bold.
        {"numerology-8", 0x1E, {"A", 3, 4, true, false, false}},
        {"numerology-8", 0x0B, {"A", 6, 0, true, false, false}},
        {"numerology-8", 0x8D, {"A", 5, 0, true, true, false}},
        {"numerology-8", 0x03, {"A", 6, 0, false, false, false}},
        {"numerology-8", 0x08, {"A", 0, 0, true, false, false}},  // dark grey: bold black
        {"numerology-8", 0x11, {" ", 7, 4, false, false, false}},  // blue on blue: a blank
        // No colours: bright ones bold, a coloured background reversed.
        {"numerology-mono", 0x0E, {"A", -1, -1, true, false, false}},
        {"numerology-mono", 0x1E, {"A", -1, -1, true, false, true}},
        {"numerology-mono", 0x8C, {"A", -1, -1, true, true, false}},
        {"numerology-mono", 0x07, {"A", -1, -1, false, false, false}},
        {"numerology-mono", 0x70, {"A", -1, -1, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.terminal) + " attribute " + std::to_string(c.attr));
        draw(c.terminal, "C.UTF-8", one_cell(10, 5, 'A', static_cast<std::uint8_t>(c.attr)));
        const Seen& s = seen[4][9];
        EXPECT_EQ(s.text, c.want.text);
        EXPECT_EQ(s.fg, c.want.fg);
        EXPECT_EQ(s.bg, c.want.bg);
        EXPECT_EQ(s.bold, c.want.bold);
        EXPECT_EQ(s.blink, c.want.blink);
        EXPECT_EQ(s.reverse, c.want.reverse);
        EXPECT_EQ(seen[4][10].text, " ");
        EXPECT_FALSE(seen[4][10].bold || seen[4][10].reverse || seen[4][10].blink) << "the pen went back";
    }
}

TEST_F(RendererTest, GlyphsAreThePcOnesInUtf8AndTheLineSetElsewhere) {
    struct Case {
        const char* locale;
        std::uint8_t ch;
        const char* want;
    };
    const Case cases[] = {
        {"C.UTF-8", 0xC9, "╔"}, {"C.UTF-8", 0xBA, "║"}, {"C.UTF-8", 0xDB, "█"},
        {"C.UTF-8", 0x0E, "♫"}, {"C.UTF-8", 0x14, "¶"}, {"C.UTF-8", 0x82, "é"},
        // Without the PC glyphs: the terminal's line set, else an ASCII look-alike.
        {"C", 0xC9, "┌"}, {"C", 0xBA, "│"}, {"C", 0xCD, "─"}, {"C", 0xBC, "┘"}, {"C", 0xCE, "┼"},
        {"C", 0x82, "e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " byte " + std::to_string(c.ch));
        platform::TextScreen s = one_cell(10, 5, c.ch, 0x07);
        s.gotoxy(11, 5);
        s.put_glyph('x', true);
        draw("numerology-16", c.locale, s);
        EXPECT_EQ(seen[4][9].text, c.want);
        EXPECT_EQ(seen[4][10].text, "x") << "the line set is left after its glyph";
    }
}

TEST_F(RendererTest, AWholeScreenArrivesCellForCell) {
    platform::TextScreen s;
    s.set_cursor_visible(false);
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) {
            s.gotoxy(c, r);
            s.set_attr(static_cast<std::uint8_t>((r * 80 + c) % 128));
            if (!(r == 25 && c == 80)) s.put_glyph(static_cast<std::uint8_t>(0x41 + (r + c) % 26), true);
        }
    draw("numerology-16", "C.UTF-8", s);
    int wrong = 0;
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c < 80 || (c == 80 && r < 25); ++c) {
            std::uint8_t attr = s.cell(c, r).attr;
            const Seen& got = seen[r - 1][c - 1];
            std::string want(1, static_cast<char>(s.cell(c, r).ch));
            int fg = platform::ansi_of_pc(attr & 15), bg = platform::ansi_of_pc((attr >> 4) & 7);
            if ((got.text != want || got.fg != fg || got.bg != bg) && ++wrong <= 5)
                ADD_FAILURE() << "(" << c << ", " << r << "): \"" << got.text << "\" " << got.fg << " on " << got.bg
                              << ", not \"" << want << "\" " << fg << " on " << bg;
        }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
