// The timed screens: the opening digit shower and title, the two pages of credits,
// and the closing screen.
#include "titles/titles.h"

#include "platform/console.h"
#include "screen/kit.h"
#include "settings.h"

// A key ends the digit shower early, but the title and its 5000 ms pause still follow. Leaves the
// screen in 40-column mode.
void title1() {
    con::clrscr();
    con::textmode(0);
    con::cursor(false);
    // The generator is still in its start-up state, so the shower is the same at every start.
    for (int step = 0; step < 200 && !con::keyhit(); ++step) {
        // Colour, row, column and digit are drawn in this order at each step; another order would
        // change the repeatable shower.
        con::textattr(con::random(15));
        int row = con::random(24);
        int col = con::random(40);
        con::gotoxy(col, row);  // a 0 leaves the cursor where it is
        con::cputf("%d", con::random(9));
        con::pause(25);
    }
    con::textattr(0x8E);
    cprintxy(17, 12, "Numerology");
    con::pause(5000);
}

void author() {
    con::clrscr();
    con::cursor(false);
    struct Line {
        short row;
        const char* text;
        int attr;
        int pause_ms;
    };
    const Line first[] = {
        {5, " The following Concepts and", 0x01, 1300},
        {7, "   Messages had extracted ", 0x02, 1300},
        {9, " from the book of Numerology. ", 0x03, 1300},
        {11, "         Written by ", 0x05, 1300},
        {13, settings::author_line, 0x84, 2300},
    };
    for (const Line& l : first) {
        con::textattr(l.attr);
        cprintxy(5, l.row, l.text);
        con::pause(l.pause_ms);
    }

    con::clrscr();
    const Line second[] = {
        {4, "program done by ", 0x03, 1000},
        {8, settings::programmer[0], 0x01, 1000},
        {10, settings::programmer[1], 0x05, 1000},
        {12, settings::programmer[2], 0x06, 1000},
        {14, settings::programmer[3], 0x0E, 0},
    };
    // The last name has no pause, so the underline starts at once.
    for (const Line& l : second) {
        con::textattr(l.attr);
        cprintxy(12, l.row, l.text);
        if (l.pause_ms) con::pause(l.pause_ms);
    }

    con::textattr(0x0F);
    // Columns 12 to 26 are the 15 visible characters of the heading on row 4, underlined from left
    // to right while the tone argument climbs from 36 to 78.
    for (short col = 12; col <= 26; ++col) {
        con::tone(3 * col);
        con::gotoxy(col, 6);
        con::cput("\x1D");
        con::pause(100);
    }
    con::tone_off();
    con::pause(1300);
}

// Needs an 80-column screen, which title1 does not leave behind.
void title3() {
    con::clrscr();
    con::cursor(false);
    con::textattr(0x01);
    // The left column grows down from row 4 to 14 while the right one grows up from 14 to 4.
    for (short i = 1; i <= 11; ++i) {
        con::tone(25 * i);
        cprintxy(20, i + 3, "NUMEROLOGY");
        cprintxy(50, 15 - i, "NUMEROLOGY");
        con::pause(150);
    }
    // The diagonal of a large N closes in from both ends: columns 30 and 40 on rows 4 and 14
    // first, then both words on column 35, row 9 at step 6.
    for (short i = 1; i <= 6; ++i) {
        con::tone(25 * i);
        cprintxy(29 + i, 3 + i, "NUMEROLOGY");
        cprintxy(41 - i, 15 - i, "NUMEROLOGY");
        con::pause(150);
    }
    con::tone_off();

    con::textattr(0x0F);
    cprintxy(1, 19, " Any doubt contact :");
    cprintxy(1, 21, settings::contact_name);
    cprintxy(1, 22, settings::contact_address);
    cprintxy(1, 24, " Email - ");
    con::textattr(0x8E);
    cprintxy(10, 24, settings::contact_email);
    con::textattr(0x0F);

    // The rule on row 18 runs rightwards and the one on row 25 leftwards from column 79, which
    // leaves the screen's last cell unwritten.
    for (short i = 1; i <= 79; ++i) {
        con::pause(10);
        cprintxy(i, 18, "\xC4");
        cprintxy(80 - i, 25, "\xC4");
    }
    con::getkey();
}
