// The consultation driver: the only place that knows the order of things.
#include "driver/driver.h"

#include <string>

#include "numbers/numbers.h"
#include "platform/console.h"
#include "platform/file.h"
#include "readings/readings.h"
#include "screen/kit.h"
#include "settings.h"
#include "titles/titles.h"

namespace {

void trailer() {
    report::Facts f;
    f.contact = {settings::contact_name, settings::contact_phone, settings::contact_email};
    fpp.write(report::section(report::Section::trailer, f));
}

platform::PrivateCopy printed_copy;  // kept until the next printing or the end

// What the bottom line says of the report file: whether it was written whole and
// whether the file in the folder is still this customer's report. What is shown or
// printed is the report as written either way.
std::string report_notice() {
    if (!fpp.complete()) return "This customer's report could not be written completely";
    const char* what = "";
    switch (fpp.place()) {
    case report::Report::Place::here: return "";
    case report::Report::Place::removed: what = " has been removed from the folder"; break;
    case report::Report::Place::replaced: what = " in the folder is now another file"; break;
    case report::Report::Place::changed: what = " has been written over"; break;
    }
    return std::string(report::report_path) + what + "; M and P give this customer's report";
}

void ask_delivery() {
    con::clrscr();
    show_problem(report::problem_line(report_notice()));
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

// Hands the report to the print command; a report not whole is not handed over.
void print_report() {
    if (!fpp.complete()) {
        not_available();
        return;
    }
    print_bytes(report::report_path, fpp.bytes(), "report");
}

}  // namespace

// The command gets a private copy of the bytes: the file in the folder can be
// renamed, replaced or written over at any moment, the copy cannot.
void print_bytes(const char* name, std::string_view bytes, const char* what) {
    platform::FileStatus copied = printed_copy.make(name, bytes);
    if (!copied) {
        con::textattr(0x0C);
        con::cputf("\nThe %s was not printed: no private copy could be made (%s).", what, copied.message.c_str());
        con::textattr(15);
        con::getkey();
        return;
    }
    platform::PrintResult r = con::print_file(printed_copy.path());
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
            con::cputf("\nThe %s was not printed: cannot run \"%s\".", what, settings::print_command);
        else if (!r.started)
            con::cputf("\nThe %s was not printed: the default printer cannot be reached.", what);
        else if (named)
            con::cputf("\nThe %s was not printed: \"%s\" ended with status %d.", what, settings::print_command,
                       r.status);
        else
            con::cputf("\nThe %s was not printed: the printing ended with status %d.", what, r.status);
        con::textattr(15);
    }
    if (failed || !r.output.empty()) con::getkey();
}

namespace {

void deliver() {
    for (;;) {
        ask_delivery();
        con::discard_input();
        int yes = con::read_char();
        if (yes == 'M' || yes == 'm') {
            if (fpp.complete()) {
                page_text(fpp.bytes());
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
    printed_copy.remove();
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
