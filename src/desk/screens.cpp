// The desk's screens, drawn with the consultation's kit: the menu's banner and
// frame, prompts in light cyan, refusals blinking light red, replies typed in the
// line editor, long texts in the pager. `numerology desk` opens them.
#include "desk/screens.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <exception>

#include "desk/args.h"
#include "desk/commands.h"
#include "desk/customer.h"
#include "desk/find.h"
#include "desk/full_reading.h"
#include "desk/log.h"
#include "desk/matching.h"
#include "desk/offers.h"
#include "desk/reprint.h"
#include "driver/driver.h"
#include "numbers/numbers.h"
#include "platform/console.h"
#include "readings/frame.h"
#include "readings/readings.h"
#include "screen/kit.h"

namespace desk {

namespace {

// 18 rows from row 3 end at row 20, inside the list's frame, whose bottom border is row 22.
constexpr int page_rows = 18;       // customers on a page of the found list
// Bounds the memory a short search text can take on a long log; the count of matches goes on
// beyond it.
constexpr std::size_t kept = 1000;  // the latest finds kept for the list
// 14 rows from row 8 end at row 21, just above the frame's bottom border.
constexpr int bench_rows = 14;      // spellings shown on the bench

std::string num(int n) { return std::to_string(n); }

// Strips blanks only, not tabs. A reply of nothing but blanks becomes empty, which the screens
// take as Enter alone.
std::string trimmed(const std::string& s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A heading set into the top border of a box across the screen, in its middle.
void frame(short top, short bottom, const std::string& heading) {
    // A heading of 20 characters starts at column (80 - 20) / 2 = 30. It must be shorter than the
    // screen is wide, as the subtraction is unsigned.
    readings::draw_box(top, bottom, heading.c_str(), static_cast<short>((80 - heading.size()) / 2));
}

// A prompt in light cyan and the reply typed after it in the line editor.
std::string ask(short col, short row, const char* prompt, int max) {
    // Keys pressed before the prompt are thrown away, so that they cannot answer a question the
    // operator has not seen yet. On return the cursor is hidden and the colour is white again, as
    // the drawing code expects.
    con::textattr(11);
    cprintxy(col, row, prompt);
    con::textattr(15);
    con::cursor(true);
    con::discard_input();
    std::string reply = con::read_line(max);
    con::cursor(false);
    return reply;
}

// 0x8C is light red (0x0C) with the blink bit (0x80). The wait for a key holds the message on the
// screen, because callers redraw right after it.
void refuse(const std::string& text) {
    con::textattr(0x8C);
    cprintxy(20, 12, (" " + text + " ").c_str());
    con::textattr(15);
    con::getkey();
}

void hint(short row, const char* text) {
    con::textattr(7);
    cprintxy(5, row, text);
    con::textattr(15);
}

// Name entry's own words where it has them; the others said of the name.
std::string refused_name(const std::string& refusal) {
    // name entry's own message is kept word for word; it is compared without its outer blanks, so
    // `refusal` must come without them as well. Other refusals are worded to follow "The name".
    std::string own = trimmed(alphabets_only);
    return refusal == own ? own : capitals("The name " + refusal);
}

// A name and a date of birth, refused as name entry and birth-date entry refuse
// them. False when the operator goes back with an empty line.
bool ask_person(const std::string& heading, const char* who, Customer& out) {
    // Two loops: the outer one asks for the name until it passes, the inner one for the date. A
    // refused date therefore keeps the accepted name on the screen and asks only for the date
    // again. The prompt text is shared so that the redrawn name lines up with the typed one.
    const char* const name_prompt = "FULL NAME WITH INITIAL      : ";
    auto draw = [&](const std::string& name) {
        frame(1, 9, heading);
        if (who) printxy(5, 2, who);
        hint(8, "Enter on an empty line goes back.");
        // While the name is being asked for there is nothing more to draw; ask() puts the prompt
        // there itself.
        if (name.empty()) return;
        con::textattr(11);
        cprintxy(5, 4, name_prompt);
        con::textattr(15);
        printxy(35, 4, capitals(name).c_str());
    };
    for (;;) {
        draw("");
        std::string name = ask(5, 4, name_prompt, static_cast<int>(name_field));
        if (trimmed(name).empty()) return false;
        std::string refusal;
        if (!check_name(name, refusal)) {
            refuse(refused_name(refusal));
            continue;
        }
        for (;;) {
            draw(name);
            std::string date = ask(5, 6, "DATE OF BIRTH (DD-MM-YYYY)  : ", 10);
            // An empty date leaves the whole question, not just this step, and the name is given
            // up with it.
            if (trimmed(date).empty()) return false;
            // The name has already passed check_name(), so a refusal here is put down to the date.
            if (make_customer(name, date, out, refusal)) return true;
            invalid_date();
        }
    }
}

// Shows `text` in the pager from the top of a cleared screen, a form feed as a
// rule across it; then P hands `printed` to the print command.
void show_text(std::string_view text, std::string_view printed, const char* name, const char* what) {
    // `text` is for the screen and `printed` for the printer; they are separate because line ends
    // may differ, and the rules drawn for form feeds must not reach paper. The rule is 79
    // characters, one short of the screen's width.
    std::string shown;
    for (char c : text) {
        if (c == '\f') shown += std::string(79, '\xC4') + "\n";
        else shown += c;
    }
    con::textattr(15);
    con::clrscr();
    con::gotoxy(1, 1);
    page_text(shown);
    const std::pair<const char*, int> pieces[] = {{"Press ", 15}, {"P", 14}, {" to print it, any other key to go back", 15}};
    for (auto [piece, attr] : pieces) {
        con::textattr(attr);
        con::cput(piece);
    }
    con::textattr(15);
    int k = con::getkey();
    // Any key but P goes back without printing, as the line on the screen says.
    if (k == 'p' || k == 'P') print_bytes(name, printed, what);
}

// A text of the desk's own, printed in the system's line ends.
void show_text(const std::string& text, const char* name, const char* what, const Place& place) {
    // Only line breaks are changed. Form feeds stay in `printed`, where they begin a new page,
    // while the other show_text() draws them as rules.
    std::string printed;
    for (char c : text) printed += c == '\n' ? place.line_end : std::string(1, c);
    show_text(text, printed, name, what);
}

// A customer found in the log: the entry's own strings, kept after the reader
// moves on.
struct Found {
    // entry() builds its Entry from this object's strings, so keep the Found alive while the Entry
    // is in use.
    std::string when, name;
    int day = 0, month = 0, year = 0;
    Entry entry() const { return Entry{when, name, day, month, year}; }
};

// Columns line up because each part has a fixed width: the number with its dot is padded to 4, as
// in "  7.", and only 1000 is one wider. Names are padded to 30, and longer ones are cut to 27 and
// "...".
std::string list_line(int n, const Found& f) {
    std::string number = num(n) + ".";
    std::string line = std::string(number.size() < 4 ? 4 - number.size() : 0, ' ') + number + " " + f.when + "  ";
    std::string name = capitals(f.name);
    if (name.size() > 30) name = name.substr(0, 27) + "...";
    name.resize(30, ' ');
    return line + name + "  " + typed_date(f.day, f.month, f.year);
}

// The found list a page at a time; the index chosen, or -1 to go back.
int choose(const std::deque<Found>& list, std::uint64_t total, const std::string& note) {
    // The list must not be empty, or there would be no pages to stay within; find_screen() sees to
    // that. Pages are rounded up: 1000 finds make (1000 + 17) / 18 = 56 pages, the last one with
    // 10 customers.
    const int count = static_cast<int>(list.size());
    const int pages = (count + page_rows - 1) / page_rows;
    int page = 0;
    for (;;) {
        std::string heading = " FOUND " + num(static_cast<int>(total));
        // `total` counts all the matches and `count` those kept, so the operator learns when older
        // ones have been left out.
        if (static_cast<std::uint64_t>(count) < total) heading += ", THE LATEST " + num(count);
        heading += " : PAGE " + num(page + 1) + " OF " + num(pages) + " ";
        frame(1, 22, heading);
        for (int i = 0; i < page_rows && page * page_rows + i < count; ++i) {
            int at = page * page_rows + i;
            printxy(3, static_cast<short>(3 + i), list_line(at + 1, list[at]).c_str());
        }
        show_problem(note);
        std::string reply = trimmed(ask(3, 23, "NUMBER TO CHOOSE, N NEXT PAGE, P PAGE BEFORE, ENTER BACK : ", 6));
        if (reply.empty()) return -1;
        if (reply == "n" || reply == "N") {
            // Paging stops at the last page, and at the first one below, instead of going round.
            page = std::min(page + 1, pages - 1);
        } else if (reply == "p" || reply == "P") {
            page = std::max(page - 1, 0);
        } else if (std::all_of(reply.begin(), reply.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                   reply.size() <= 5) {
            // At most 5 digits are let through, so std::stoi cannot overflow, and an empty reply
            // has already returned. A reply that is no valid choice just draws the page again.
            int n = std::stoi(reply);
            // Any number on the list is taken, also one from another page. Numbers start at 1 and
            // the index at 0.
            if (n >= 1 && n <= count) return n - 1;
        }
    }
}

// If the operator goes back from the second person, nothing is shown and the caller carries on.
void match_screen(const Customer& first, const Place& place) {
    Customer other;
    if (ask_person(" MARRIAGE MATCHING ", ("WITH " + first.name).c_str(), other))
        show_text(match_text(first, other), "Matching.txt", "matching", place);
}

// One customer: their numbers, and what the desk does for them. `from` is their
// consultation in the log, when they were found there.
void customer_screen(const Customer& c, const Found* from, const Place& place) {
    const Entry entry = from ? from->entry() : Entry{};
    // The offer lasts as long as this screen and ends on return. `entry` is declared before it and
    // so outlives it, which matters because the offer is given its address; a null pointer stands
    // for a customer not taken from the log.
    CustomerOffer offered(from ? &entry : nullptr, c, place.line_end);
    for (;;) {
        con::textattr(15);
        frame(1, 10, " CUSTOMER ");
        con::textattr(11);
        cprintxy(5, 3, ("Mr/Mrs '" + c.name + "'").c_str());
        con::textattr(15);
        printxy(5, 5, ("Date of birth : " + num(c.day) + "/" + num(c.month) + "/" + num(c.year)).c_str());
        printxy(5, 6, ("Name Number   : " + num(c.name_number) + " (the letters add up to " + num(c.name_total) + ")")
                          .c_str());
        printxy(5, 7, ("Birth Number  : " + num(c.birth_number)).c_str());
        printxy(5, 8, ("Fate Number   : " + num(c.fate_number)).c_str());
        if (from) printxy(40, 5, ("Consulted " + from->when).c_str());
        dbox(12, 22, 20, 57);
        if (from) printxy(24, 13, " 1. Show the report again");
        printxy(24, 15, " 2. Show the full reading");
        printxy(24, 17, " 3. Match with another person");
        printxy(24, 19, " 9. Back");
        con::textattr(9);
        cprintxy(30, 22, "Enter your choice :");
        con::textattr(15);
        con::discard_input();
        short ch = 0;
        // A reply that is not a number draws the screen again; so does a number without a choice,
        // by falling through the tests below.
        if (!con::read_int(ch)) continue;
        // 1 can be typed even when its line is not shown, so `from` is tested again before it is
        // used.
        if (ch == 1 && from) {
            // The log search does not say whether the stones reading was chosen, so the report is
            // made with it.
            std::string bytes = reprint(from->entry(), true);
            show_text(bytes, bytes, report::report_path, "report");  // printed as the consultation stored it
        }
        // Made anew at each choice from the customer alone, so it works the same with or without a
        // log entry.
        if (ch == 2) show_text(full_reading(c), "Reading.txt", "reading", place);
        if (ch == 3) match_screen(c, place);
        if (ch == 9) return;
    }
}

// The outer loop asks for a search, the inner one returns to the same list after each customer.
// The log is read once per search, so an entry added meanwhile appears only after searching again.
void find_screen(const Place& place) {
    for (;;) {
        frame(1, 6, " FIND A CUSTOMER ");
        hint(5, "Part of a name, or a date of birth as DD-MM-YYYY; Enter alone goes back.");
        std::string text = ask(5, 3, "NAME OR DATE OF BIRTH : ", static_cast<int>(name_field));
        if (trimmed(text).empty()) return;
        Query q = query_of(text);
        std::deque<Found> found;  // newest first
        std::uint64_t total = 0;
        LogReader reader([&](const Entry& e) {
            if (!matches(q, e)) return;
            ++total;
            // The log is read from its start, so adding at the front puts the last entry first.
            // Once 1001 are held the one at the back, the oldest, is dropped, while `total` keeps
            // counting.
            found.push_front(Found{std::string(e.when), std::string(e.name), e.day, e.month, e.year});
            if (found.size() > kept) found.pop_back();
        });
        platform::FileStatus st = read_log(place.log, reader);
        // Passed on to choose(), which shows it again each time it draws a page.
        std::string note = reader.counts().skipped ? skipped_line(place.log, reader.counts().skipped) : "";
        // Tested before the empty list, so that a failed read is not shown as a customer who was
        // not found. Matches from before the failure are dropped too.
        if (!st) {
            show_problem("Cannot read " + place.log + ": " + st.message);
            refuse("THE LOG CANNOT BE READ");
            continue;
        }
        if (found.empty()) {
            show_problem(note);
            refuse("NO CUSTOMER FOUND");
            continue;
        }
        for (;;) {
            int i = choose(found, total, note);
            if (i < 0) break;
            Customer c;
            std::string refusal;
            // The numbers are not in the Found, so the customer is made again from name and date,
            // the date turned back into typed form as make_customer() takes it. If it refuses the
            // entry, the list simply comes up again.
            if (make_customer(found[i].name, typed_date(found[i].day, found[i].month, found[i].year), c, refusal))
                customer_screen(c, &found[i], place);
        }
    }
}

// With no log entry to pass, customer_screen() leaves out the consultation date and the choice to
// show the report again.
void reading_screen(const Place& place) {
    Customer c;
    if (ask_person(" FULL READING ", nullptr, c)) customer_screen(c, nullptr, place);
}

// The first person goes on to match_screen(), the same one the customer screen opens, so both ways
// give the same text.
void matching_screen(const Place& place) {
    Customer first;
    if (ask_person(" MARRIAGE MATCHING ", "FIRST PERSON", first)) match_screen(first, place);
}

// 10 is light green, 14 yellow and 12 light red. A refused spelling is settled first, before its
// name number is looked at.
int colour_of(const Spelling& s, int birth) {
    if (s.refused) return 12;
    switch (standing(birth, s.customer.name_number)) {
    case Standing::friendly: return 10;
    case Standing::neutral: return 14;
    default: return 12;
    }
}

// First a date, asked until it is valid or given up, then any number of spellings against it.
// `tried` lives as long as this call, so leaving the bench forgets them.
void bench_screen(const Place& place) {
    int day = 0, month = 0, year = 0;
    for (;;) {
        frame(1, 6, " NAME BENCH ");
        hint(5, "The spellings follow; Enter alone goes back.");
        std::string date = ask(5, 3, "DATE OF BIRTH (DD-MM-YYYY) : ", 10);
        if (trimmed(date).empty()) return;
        std::string refusal;
        // The only way on to the spellings, so everything below can count on a valid date.
        if (check_date(date, day, month, year, refusal)) break;
        invalid_date();
    }
    const int birth = birth_number(day);
    std::vector<Spelling> tried;
    for (;;) {
        frame(1, 22, " NAME BENCH ");
        printxy(5, 3, ("Date of birth " + num(day) + "/" + num(month) + "/" + num(year) + ", Birth Number " +
                       num(birth))
                          .c_str());
        const Relations& r = relations(birth);
        printxy(5, 4, (std::string(friendly_label) + r.friendly).c_str());
        printxy(5, 5, (std::string(neutral_label) + r.neutral).c_str());
        printxy(5, 6, (std::string(unfavourable_label) + r.unfavourable).c_str());
        // Only the latest 14 are drawn: with 20 tried, `first` is 6 and entries 6 to 19 fill rows
        // 8 to 21.
        std::size_t first = tried.size() > bench_rows ? tried.size() - bench_rows : 0;
        for (std::size_t i = first; i < tried.size(); ++i) {
            const Spelling& s = tried[i];
            std::string line = s.refused ? "'" + s.typed + "'" : s.customer.name;
            // Names are cut to 36 and then padded to 38, so that the results start in one column
            // with at least two blanks before them.
            if (line.size() > 36) line = line.substr(0, 33) + "...";
            line.resize(38, ' ');
            line += s.refused ? "refused: " + s.reason
                              : "total " + num(s.customer.name_total) + ", Name Number " +
                                    num(s.customer.name_number) + ", " +
                                    standing_word(standing(birth, s.customer.name_number));
            // From column 5, 73 characters end at column 77, which keeps a long refusal off the
            // frame's right border.
            if (line.size() > 73) line.resize(73);
            con::textattr(colour_of(s, birth));
            cprintxy(5, static_cast<short>(8 + (i - first)), line.c_str());
            con::textattr(15);
        }
        std::string typed = ask(5, 23, "SPELLING (ENTER ALONE WHEN DONE) : ", static_cast<int>(name_field));
        if (trimmed(typed).empty()) break;
        // One spelling goes in and front() takes its result. A refused spelling is kept as well
        // and shown with its reason.
        std::vector<Spelling> one = try_spellings(day, month, year, {typed});
        tried.push_back(one.front());
    }
    // The text gets all the spellings tried, also those that have scrolled off the bench. With
    // none tried there is nothing to show or print.
    if (!tried.empty()) show_text(bench_text(day, month, year, tried), "Names.txt", "name bench", place);
}

}  // namespace

// Each screen returns here when the operator goes back, and the menu is drawn afresh on a cleared
// screen, so a screen need not tidy up after itself.
void desk_menu(const Place& place) {
    static const char* const lines[] = {" 1. Find a customer", " 2. Full reading", " 3. Marriage matching",
                                        " 4. Name bench", " 9. Exit"};
    con::cursor(false);
    short ch = 0;
    do {
        con::textattr(15);
        con::clrscr();
        banner();
        dbox(5, 26, 17, 53);
        printxy(35, 5, " THE DESK ");
        // The lines stand on every second row from 7 to 15, inside the box of rows 5 to 17. The 5
        // is the number of `lines`; change both together.
        for (int i = 0; i < 5; ++i) printxy(28, static_cast<short>(7 + 2 * i), lines[i]);
        con::textattr(9);
        cprintxy(30, 19, "Enter your choice :");
        con::textattr(15);
        con::discard_input();
        short reply;
        // `reply` is used only if a number was read. 0 stands for anything else and matches no
        // case, so the menu is drawn again.
        ch = con::read_int(reply) ? reply : 0;
        switch (ch) {
        case 1: find_screen(place); break;
        case 2: reading_screen(place); break;
        case 3: matching_screen(place); break;
        case 4: bench_screen(place); break;
        default: break;
        }
    } while (ch != 9);
}

namespace {

const Option options[] = {{"log", 0, true}};

// Usage errors are dealt with before the console is taken, while messages still go to an ordinary
// terminal. Once it is taken, all ways out of the screens meet at the same closing steps below.
int run(const Command& self, const std::vector<std::string>& argv, Io& io) {
    Args args;
    int status = done;
    if (!parse_args(self, io, argv, options, args, status)) return status;
    if (!args.operands.empty()) return usage(self, io, "the desk takes no operands");
    Place place{log_path(args.value("log")), io.line_end()};
    std::unique_ptr<platform::System> console = io.console();
    if (!console) return trouble;  // the system has said why
    // The screens draw and read through con::, so the console has to be installed before the first
    // such call.
    con::install(*console);
    std::string failure;
    try {
        con::textmode(2);
        desk_menu(place);
    } catch (const platform::Quit& q) {
        // Leaving by a signal gives 128 plus its number, as shells report it: 130 for signal 2. A
        // Quit without a signal counts as a normal end.
        status = q.signal ? 128 + q.signal : done;
    } catch (const std::exception& e) {
        // Only kept here: the message outlives the exception this way and can be written after the
        // console is closed.
        failure = e.what();
        status = trouble;
    }
    // Reached after a normal end, a Quit and a caught exception alike. The cursor is switched on
    // again because the menu and the prompts leave it hidden, and this must come before the
    // console is closed.
    close_files();
    con::cursor(true);
    console->close();
    // Said only now, after close(), so that the message does not land on the desk's own screen.
    if (!failure.empty()) return fail(self, io, failure);
    return status;
}

}  // namespace

// Filled by position in Command's order, with run() last. The keys named in the help are those the
// menu and show_text() test for, so they change together.
const Command desk_command_entry = {
    "desk",
    "[--log FILE]",
    "all of these on the PC screen, for an operator who never uses a shell",
    "Opens the desk in the program's own 80 x 25 screen: find a past customer in\n"
    "the customer log by part of the name or the date of birth and choose them from\n"
    "the list, then show or print their report again, show or print their full\n"
    "reading, or match them with another person; marriage matching of any two\n"
    "people; and the name bench, where spellings of a name are tried against a date\n"
    "of birth. Replies end with Enter, as in the consultation; a long text is shown\n"
    "a screenful at a time and P prints it. 9 at the desk menu leaves.\n"
    "\n"
    "Options:\n"
    "  --log FILE   the customer log to look in (the current folder's\n"
    "               numerology.txt without it)\n"
    "\n"
    "Exit status: 0 when left with 9, 2 when the console cannot be had.\n",
    run,
};

}  // namespace desk
