// `numerology find TEXT`: the past consultations whose name holds TEXT or whose
// date of birth is TEXT, one line each, in the order of the log.
#include <string>

#include "desk/args.h"
#include "desk/customer.h"
#include "desk/find.h"
#include "desk/log.h"
#include "numbers/numbers.h"

namespace desk {

// Searches the customer log by name or date of birth and prints a line for each match. The text is
// turned into a Query once, and each entry the log reader delivers is tested against it and, on a
// match, formatted into a buffer. That buffer goes out in pieces during the read, while errors and
// the exit status are settled after it.
Query query_of(std::string_view text) {
    Query q;
    q.name = name_key(text);
    std::string refusal;
    q.by_date = check_date(text, q.day, q.month, q.year, refusal);
    return q;
}

bool matches(const Query& q, const Entry& e) {
    // A text that reads as a valid date is compared by date alone; its name key is then ignored.
    if (q.by_date) return e.day == q.day && e.month == q.month && e.year == q.year;
    // Both sides pass through name_key, so they compare in the same form. An empty key is found in
    // every name.
    return name_key(e.name).find(q.name) != std::string::npos;
}

std::string found_line(const Entry& e) {
    NameCheck c = check_name_line(e.name);
    short nn = name_number(c.total);
    std::string name = capitals(e.name);
    // Only short names are padded; one over 24 characters stays whole and pushes its later columns
    // right.
    if (name.size() < 24) name.resize(24, ' ');
    return std::string(e.when) + "  " + name + "  " + typed_date(e.day, e.month, e.year) + "  Name " +
           std::to_string(nn) + " (" + std::to_string(c.total) + ")  Birth " + std::to_string(birth_number(e.day)) +
           "  Fate " + std::to_string(fate_number(e.day, e.month, e.year)) + "\n";
}

namespace {

const Option options[] = {{"log", 0, true}};

int run(const Command& self, const std::vector<std::string>& argv, Io& io) {
    Args args;
    int status = 0;
    if (!parse_args(self, io, argv, options, args, status)) return status;
    if (args.operands.size() != 1) return usage(self, io, args.operands.empty() ? "no TEXT to look for" : "one TEXT only");
    std::string path = log_path(args.value("log"));
    Query q = query_of(args.operands[0]);

    std::string out;
    std::uint64_t found = 0;
    bool written = true;
    LogReader reader([&](const Entry& e) {
        if (!matches(q, e)) return;
        ++found;
        out += found_line(e);
        // Whole lines gather until the buffer holds at least 65536 bytes, which bounds memory on a
        // long log. Once a write fails, `written` stays false and the && skips further writes,
        // though matches are still counted.
        if (out.size() >= 64 * 1024) {
            written = written && io.out(out);
            out.clear();
        }
    });
    platform::FileStatus st = read_log(path, reader);
    // Sends the last partial buffer before any error is reported, so matches read ahead of a
    // failure still appear.
    if (!out.empty()) written = written && io.out(out);
    if (reader.counts().skipped) io.err("numerology find: " + skipped_line(path, reader.counts().skipped) + "\n");
    // A read failure is reported ahead of a write failure, and either one outranks the matches:
    // the status is then trouble even when `found` is above 0.
    if (!st) return fail(self, io, "cannot read " + path + ": " + st.message);
    if (!written) return fail(self, io, "cannot write to standard output");
    return found ? done : nothing_found;
}

}  // namespace

const Command find_command_entry = {
    "find",
    "[--log FILE] TEXT",
    "list past consultations by part of a name or a date of birth",
    "Lists the consultations in the customer log whose name holds TEXT (case and\n"
    "repeated blanks do not count) or, when TEXT is a date of birth typed as\n"
    "DD-MM-YYYY, whose date of birth it is. One line each, in the order of the log:\n"
    "the consultation's date and time, the name, the date of birth, the Name Number\n"
    "with its compound total, the Birth Number and the Fate Number.\n"
    "\n"
    "Entries cut short or holding foreign bytes are skipped and counted on standard\n"
    "error.\n"
    "\n"
    "Options:\n"
    "  --log FILE   read FILE instead of numerology.txt in the current folder\n"
    "\n"
    "Exit status: 0 when a consultation was found, 1 when none was, 2 for a usage\n"
    "error or a log that cannot be read.\n",
    run,
};

}  // namespace desk
