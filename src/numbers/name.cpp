// Name entry: the first screen of every consultation.
#include <cctype>
#include <cstring>
#include <ctime>
#include <string>

#include "numbers/numbers.h"
#include "platform/console.h"
#include "screen/kit.h"

// Takes the customer's name, echoes it in capitals and starts the customer's log entry and report.
// name() repeats its screen until the line holds letters and separators only, has at least one
// letter and needs no correction; nothing is written to the log or report before that. It then
// writes the heading and leaves nn1, nn2 and custname for the screens that follow.
void typeout(short col, short row, const char* text) {
    con::gotoxy(col, row);
    for (const char* p = text; *p; ++p) {
        con::textattr(11);
        con::cputf("%c", *p);
        // The tone is still on when the text ends, so both callers follow with con::tone_off().
        con::tone(19);
        con::pause(50);
    }
}

void name() {
    // Taken before any typing, so the recorded date is that of the start of the entry, however
    // long the corrections take.
    std::time_t stamp = con::now();
    customer_log.open();
    fpp.open();
    con::discard_input();

    short total = 0;
    short number = 0;
    for (;;) {
        total = 0;
        con::textattr(15);
        con::clrscr();
        dbox(1, 1, 6, 80);
        show_problem(report::problem_line());
        con::discard_input();
        typeout(19, 3, "ENTER YOUR FULL NAME WITH INITIAL : ");
        con::tone_off();

        con::gotoxy(25, 5);
        con::discard_input();
        // As much as the row shows: a name longer than the field is seen whole and
        // refused, never cut to the part that fits.
        std::string line = con::read_line(con::screen().width());
        con::textattr(15);

        NameCheck check = check_name_line(line);
        total = check.total;
        if (check.outcome == NameCheck::not_alphabet || check.outcome == NameCheck::too_long) {
            con::gotoxy(20, 12);
            con::textattr(0x8C);
            con::cput(check.outcome == NameCheck::too_long ? name_too_long : alphabets_only);
            con::getkey();
            con::textattr(15);
            continue;
        }
        std::memset(custname, 0, sizeof custname);
        // Too long a line was turned away above, so at most 49 characters arrive here and the
        // cleared buffer keeps its closing zero.
        std::memcpy(custname, line.data(), line.size());

        dbox(7, 1, 13, 79);
        con::discard_input();
        number = name_number(total);

        con::gotoxy(5, 9);
        con::out("Your Good name is          : ");
        for (const char* p = custname; *p; ++p) {
            con::textattr(11);
            con::cputf("%c", std::toupper(static_cast<unsigned char>(*p)));
            con::pause(100);
        }

        con::textattr(0x8D);
        con::gotoxy(20, 12);
        con::cput("IF ANY CORRECTIONS IN YOUR NAME (Y/N):");
        int answer = con::read_char();
        if (answer == 'Y' || answer == 'y') continue;

        con::textattr(15);
        // A line without letters is not refused at once: it is echoed and the correction question
        // asked, and only then does the entry start over.
        if (check.outcome != NameCheck::accepted) continue;  // separators only, or nothing at all
        break;
    }

    std::string date = report::date_text(stamp);
    customer_log.printf("\nDATE : %s", date.c_str());
    customer_log.printf("NAME :");
    // The echo above left custname as typed. It is capitalised here, before the log and the report
    // take it. The cast to unsigned char matters because toupper is undefined for negative values
    // other than EOF.
    for (char* p = custname; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    customer_log.printf(" %s", custname);
    report::Facts facts;
    facts.date_text = date;
    facts.name = custname;
    fpp.write(report::section(report::Section::heading, facts));
    nn1 = number;
    nn2 = total;
}
