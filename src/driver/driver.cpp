// The consultation driver: the only place that knows the order of things.
#include "driver/driver.h"

#include "numbers/numbers.h"
#include "platform/console.h"
#include "readings/readings.h"
#include "screen/kit.h"
#include "settings.h"
#include "titles/titles.h"

namespace {

void trailer() {
    fpp.write("\n\n\tContact: ");
    fpp.printf("\n\n\tName   : %s", settings::contact_name);
    fpp.printf("\n\tphone  : %s", settings::contact_phone);
    fpp.printf("\n\te-Mail : %s\n", settings::contact_email);
    fpp.write("\n\t\t\t\t* * *");
}

void ask_delivery() {
    con::clrscr();
    show_problem(report::problem_line(fpp.complete() ? "" : "This customer's report could not be written completely"));
    con::gotoxy(14, 13);
    const std::pair<const char*, int> pieces[] = {
        {"Do you want report in ( ", 15}, {"P", 14}, {"rinter / ", 15}, {"M", 14},
        {"onitor / ", 15}, {"C", 14}, {"ancel )", 15}};
    for (auto [text, attr] : pieces) {
        con::textattr(attr);
        con::cput(text);
    }
}

// What "M" and "P" say instead of showing or printing whatever the file holds
// when this customer's report is not whole in it.
void not_available() {
    con::textattr(0x0C);
    con::cput("\nThe report is not available.");
    con::textattr(15);
    con::getkey();
}

// Hands the report to the print command and shows what it said; a failure is told
// in one line, and the operator reads it before the screen changes.
void print_report() {
    if (!fpp.complete()) {
        not_available();
        return;
    }
    platform::PrintResult r = con::print_file(report::report_path);
    con::out("\n");
    if (!r.output.empty()) con::out(r.output);
    bool failed = !r.started || r.status != 0 || r.cancelled;
    if (failed) {
        con::textattr(0x0C);
        // No print command set means the system's own way to the default printer.
        bool named = settings::print_command[0] != '\0';
        if (r.cancelled)
            con::cputf("\nThe printing was cancelled.");
        else if (!r.started && named)
            con::cputf("\nThe report was not printed: cannot run \"%s\".", settings::print_command);
        else if (!r.started)
            con::cputf("\nThe report was not printed: the default printer cannot be reached.");
        else if (named)
            con::cputf("\nThe report was not printed: \"%s\" ended with status %d.", settings::print_command,
                       r.status);
        else
            con::cputf("\nThe report was not printed: the printing ended with status %d.", r.status);
        con::textattr(15);
    }
    if (failed || !r.output.empty()) con::getkey();
}

void deliver() {
    for (;;) {
        ask_delivery();
        con::discard_input();
        int yes = con::read_char();
        if (yes == 'M' || yes == 'm') {
            if (fpp.complete()) {
                page_file(report::report_path);
                con::getkey();
            } else {
                not_available();
            }
            continue;
        }
        if (yes == 'P' || yes == 'p') print_report();
        return;
    }
}

bool another_customer() {
    con::clrscr();
    con::textattr(0x8E);
    cprintxy(24, 13, "DO YOU ENTER ANOTHER NAME (Y/N) : ");
    con::discard_input();
    int yn = con::read_char();
    return yn == 'Y' || yn == 'y';
}

}  // namespace

void close_files() {
    customer_log.commit();
    fpp.close();
}

void consultation() {
    con::cursor(false);
    title1();
    author();
    con::discard_input();
    con::cursor(false);
    con::textmode(2);

    do {
        state = 1;
        name();
        con::discard_input();
        number();
        con::discard_input();
        menu1();
        trailer();
        deliver();
        fpp.close();  // the report stays locked until it has been delivered
    } while (another_customer());

    title3();
    con::cursor(true);
}
