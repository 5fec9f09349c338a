// Birth-date entry (`number`): where the Birth Number and the Fate Number are worked
// out, written to the report and the log, and shown with the relations in the summary.
#include "numbers/numbers.h"
#include "platform/console.h"
#include "screen/kit.h"

// Asks for a date of birth until one passes valid_date and the operator has no correction, then
// records it and shows the results. number() writes the date to the log and the report, sets dd1
// and dd2, and only then calls summary(), which reads them along with the nn1 and custname left by
// name(); name entry therefore has to come first.
void invalid_date() {
    con::textattr(0x8C);
    cprintxy(30, 15, "INVALID DATE");
    con::textattr(11);
    cprintxy(20, 17, "Date format is -->");
    con::textattr(10);
    cprintxy(39, 17, " DD-MM-YYYY ");
    con::textattr(15);
    con::getkey();
}

namespace {

void summary() {
    con::textattr(15);
    con::clrscr();
    // Rows come before columns here, the reverse of gotoxy: rows 7 to 21, columns 12 to 68, around
    // the text on rows 8 to 20.
    dbox(7, 12, 21, 68);
    show_problem(report::problem_line());

    con::randomize();
    short txtno = static_cast<short>(con::rand() % 13);
    // A remainder of 0 would be black on black, so it becomes 13. The heading gets 1 to 13 and the
    // lines below it the next colour, 2 to 14.
    if (txtno == 0) txtno = 13;

    con::textattr(txtno);
    con::gotoxy(15, 8);
    con::cputf("Mr/Mrs '%s' your Numbers are :-", custname);

    con::textattr(txtno + 1);
    con::gotoxy(15, 10);
    con::cputf("Name Number   : %d ( for lucky clolrs )", nn1);
    con::gotoxy(15, 12);
    con::cputf("Birth Number  : %d ( for marriage Matching )", dd2);
    con::gotoxy(15, 14);
    con::cputf("Fate Number   : %d ( also for marriage Matching )", dd1);
    con::gotoxy(15, 16);

    fpp.write(report::section(report::Section::numbers, number_facts(nn1, dd2, dd1)));

    const Relations& r = relations(dd2);
    con::cputf("%s%s", friendly_label, r.friendly);
    con::gotoxy(15, 18);
    con::cputf("%s%s", neutral_label, r.neutral);
    con::gotoxy(15, 20);
    con::cputf("%s%s", unfavourable_label, r.unfavourable);
    show_problem(report::problem_line());  // a write that failed just now

    con::getkey();
}

}  // namespace

void number() {
    customer_log.open();

    short dd, mm, yy;
    short birth = 0, fate = 0;
    for (;;) {
        dd = mm = yy = 0;
        con::textattr(15);
        con::clrscr();
        dbox(2, 1, 4, 79);
        show_problem(report::problem_line());
        typeout(15, 3, " ENTER DATE OF BIRTH (DD-MM-YYYY) : ");
        con::textattr(15);
        con::tone_off();
        con::discard_input();

        con::gotoxy(56, 3);
        con::read_date(dd, mm, yy);
        // Set before the test, so a refused day lands here too; the next pass overwrites it, and
        // after the loop it is the accepted day.
        dd3 = dd;
        if (!valid_date(dd, mm, yy)) {
            invalid_date();
            continue;
        }
        birth = birth_number(dd);

        con::textattr(0x8D);
        cprintxy(20, 12, "IF ANY CORRECTIONS IN YOUR DATE OF BIRTH (Y/N):");
        con::discard_input();
        int answer = con::read_char();
        if (answer == 'Y' || answer == 'y') {
            con::textattr(15);
            continue;
        }
        con::textattr(15);
        fate = fate_number(dd, mm, yy);
        break;
    }

    customer_log.printf("\nDOB  : %d/%d/%d\n", dd, mm, yy);
    customer_log.printf("\t\t\t--------------\n");
    report::Facts date;
    date.day = dd;
    date.month = mm;
    date.year = yy;
    fpp.write(report::section(report::Section::birth_date, date));
    customer_log.commit();

    con::cursor(false);
    // The order is crossed: dd1 is the Fate Number and dd2 the Birth Number, and summary() relies
    // on it.
    dd1 = fate;
    dd2 = birth;
    summary();
}
