// The consultation driver: the only place that knows the order of things.
#include "driver/driver.h"

#include <string>
#include <vector>

#include "numbers/numbers.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/file.h"
#include "platform/wrap.h"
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

// The first rows below a question that problems may take.
constexpr int problems_top = 15;

// The bottom rows say what has become of the report, and every problem of this
// customer's files not told yet: the consultation ends with this question or the
// next, and no problem waits for the next customer.
void ask_delivery() {
    con::clrscr();
    std::vector<std::string> lines;
    if (std::string notice = report_notice(); !notice.empty()) lines.push_back(notice);
    for (std::string& p : report::untold_problems()) lines.push_back(std::move(p));
    show_problems(lines, problems_top);
    con::gotoxy(14, 13);
    const std::pair<const char*, int> pieces[] = {
        {"Do you want report in ( ", 15}, {"P", 14}, {"rinter / ", 15}, {"M", 14},
        {"onitor / ", 15}, {"C", 14}, {"ancel )", 15}};
    for (auto [text, attr] : pieces) {
        con::textattr(attr);
        con::cput(text);
    }
}

// A message of the program's own, in light red from the start of the next line,
// broken at words so that no line passes column 79.
void tell(const std::string& text) {
    con::textattr(0x0C);
    for (const std::string& line : platform::wrap(text, 79)) {
        con::out("\n");
        con::cput(line);
    }
    con::textattr(15);
}

// The key wait after a message: the screen says that it waits.
void wait_after_message() {
    con::out("\n");
    con::cput("Press any key to go on.");
    con::getkey();
}

// What the print command wrote, as text: each character its PC glyph, or a
// question mark where the PC has none (controls included), tabs to the next stop
// of eight, CR LF and LF line breaks; a lone CR goes back to the line's start, as
// on a terminal.
void show_output(std::string_view text) {
    platform::TextScreen& s = con::screen();
    for (std::size_t at = 0; at < text.size();) {
        char32_t cp = 0;
        std::size_t n = platform::cp437::utf8_char(text, at, cp);
        if (n == 0) {
            n = 1;
            cp = 0xFFFD;
        }
        at += n;
        if (cp == '\n') {
            s.put('\n', false);
        } else if (cp == '\r') {
            if (at >= text.size() || text[at] != '\n') s.put('\r', false);
        } else if (cp == '\t') {
            do s.put_glyph(' ', false);
            while ((s.col() - 1) % 8 != 0);
        } else {
            int b = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) ? -1 : platform::cp437::from_unicode(cp);
            s.put_glyph(b < 0 ? '?' : static_cast<std::uint8_t>(b), false);
        }
    }
}

// What "M" and "P" say instead of showing or printing whatever the file holds
// when this customer's report is not whole in it.
void not_available() {
    tell("The report is not available.");
    wait_after_message();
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
        tell(std::string("The ") + what + " was not printed. No private copy could be made: " + copied.message + ".");
        wait_after_message();
        return;
    }
    bool told = !printed_copy.notice().empty();
    if (told) tell(printed_copy.notice() + ".");
    platform::PrintResult r = con::print_file(printed_copy.path());
    con::out("\n");
    if (!r.output.empty()) show_output(r.output);
    const std::string why = platform::print_failure(r, settings::print_command);
    const bool failed = !why.empty();
    if (r.cancelled)
        tell("The printing was cancelled.");
    else if (failed)
        tell(std::string("The ") + what + " was not printed: " + why + ".");
    if (failed || told || !r.output.empty()) wait_after_message();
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
    show_problems(report::untold_problems(), problems_top);  // one that closing the report met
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
