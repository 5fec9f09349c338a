// The readings menu: the hub of a consultation.
#include "numbers/numbers.h"
#include "platform/console.h"
#include "readings/readings.h"
#include "screen/kit.h"

// Draws the main menu and runs the consultation from it until the user picks 9. Each pass of menu1
// clears the screen, has banner paint the title, adds the box, the nine entries and the prompt,
// then reads a number and calls the matching reading. When that reading returns, the loop starts
// over and repaints everything. The customer's numbers come from the globals dd1, dd2 and nn1,
// which must be set before menu1 is called; some readings receive them as arguments, while others,
// such as ldate, fetch them themselves. The text attribute is shared console state, so both
// functions put it back to 15 after a coloured line.
void banner() {
    // The title is ten letters with nine gaps of two blanks, 10 + 18 = 28 characters, so from
    // column 26 it ends at column 53. Those are the same two columns menu1 passes to dbox, which
    // keeps title and box aligned; change one and the others must follow.
    const char* const rule = "----------------------------";
    printxy(26, 2, rule);
    // The attribute stays in force until it is set again, so it is changed for the title alone and
    // returned to 15 before the lower rule is printed.
    con::textattr(0x8A);
    cprintxy(26, 3, "N  U  M  E  R  O  L  O  G  Y");
    con::textattr(15);
    printxy(26, 4, rule);
}

// Returns only when 9 is entered. Any other reply, whether it opens a reading or matches nothing,
// leads back to a freshly drawn menu, so a caller can treat the return as the end of this
// consultation.
void menu1() {
    // The order is tied to the switch below: the entry at index i shows the number i + 1, and that
    // number is the case label. Moving an entry means changing its printed number and its case
    // together, or the menu will open a different reading from the one it names.
    static const char* const lines[9] = {
        " 1. General character", " 2. Body-disease", " 3. Marriage life",
        " 4. Date characteristics ", " 5. Name characteristics ", " 6. Lucky dates",
        " 7. Colors", " 8. Stone", " 9. Exit"};
    short ch = 0;
    con::clrscr();
    do {
        // Needed on every pass, because the reading just closed leaves its text on the screen and
        // the menu overwrites only some of the cells.
        con::clrscr();
        banner();
        dbox(5, 26, 23, 53);
        // Entries take every second row: i = 0 gives row 6 and i = 8 gives row 22, which just fits
        // between the 5 and 23 passed to dbox. A tenth entry would land on row 24, where the
        // prompt stands. The sum is an int, hence the cast to short.
        for (int i = 0; i < 9; ++i) printxy(28, static_cast<short>(6 + 2 * i), lines[i]);
        con::textattr(9);
        cprintxy(30, 24, "Enter your choice :");
        con::textattr(15);
        // Keys pressed while a reading was still open are dropped here, so that they are not taken
        // as the answer to this prompt. It has to come before the read.
        con::discard_input();
        // A reply that is not a number chooses nothing: the menu is simply drawn again.
        short reply;
        // The variable reply has no initial value and is used only when read_int reports success.
        // On failure ch becomes 0, which matches no case and is not 9, so the loop goes round
        // again; keeping the previous ch instead would reopen the last reading.
        ch = con::read_int(reply) ? reply : 0;

        // A number outside the list, such as 12, falls to default and redraws the menu. So does 9
        // as far as the switch is concerned: it is the loop condition that ends the menu.
        switch (ch) {
        case 1: con::clrscr(); gene(dd1); break;
        case 2: con::clrscr(); body(); break;
        // The braces give n a scope of its own. Without them the later case labels would jump past
        // its initialisation, which C++ does not allow; case 8 has them for the same reason.
        case 3: { short n = nn1; con::clrscr(); mar(n); break; }
        case 4: con::clrscr(); pec_date(); break;
        case 5: con::clrscr(); pec_name(); break;
        // Choices 6 and 7 are called without a clear here, unlike the other readings, so the
        // preparation of the screen is left to them.
        case 6: ldate(); break;
        case 7: colour(); break;
        // This reading takes two numbers, and their order matters: both are short, so swapping
        // them would compile without complaint and select by the wrong one.
        case 8: { short no = dd2, n = nn1; con::clrscr(); gem(no, n); break; }
        default: break;
        }
    } while (ch != 9);
}
