// A pager drawn on the console: the report is shown from where the cursor stands,
// a screenful at a time, every byte as its PC glyph; tabs go to the next stop of
// eight and CR LF ends a line.
#include "driver/driver.h"
#include "platform/console.h"

namespace {

class Pager {
public:
    void put(unsigned char c) {
        platform::TextScreen& s = con::screen();
        if (c == '\n') {
            s.put('\n', false);
            counted();
        } else if (c == '\t') {
            do glyph(' ');
            while ((s.col() - 1) % 8 != 0);
        } else {
            glyph(c);
        }
    }

private:
    void glyph(unsigned char c) {
        platform::TextScreen& s = con::screen();
        bool wraps = s.col() == s.width();
        s.put_glyph(c, false);
        if (wraps) counted();
    }
    // After a screenful of lines, wait for the reader at the line just begun.
    void counted() {
        if (++lines_ < con::screen().height() - 1) return;
        lines_ = 0;
        int keep = con::attr();
        int row = con::screen().row();
        con::gotoxy(1, row);
        con::textattr(0x70);
        con::cput("-- More --");
        con::textattr(keep);
        con::getkey();
        con::gotoxy(1, row);
        con::cput("          ");
        con::gotoxy(1, row);
    }

    int lines_ = 0;
};

}  // namespace

void page_text(std::string_view text) {
    Pager pager;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        pager.put(c);
    }
    con::out("\n");
}
