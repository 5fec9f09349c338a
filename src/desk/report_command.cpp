// `numerology report NAME DATE`: the report of a past consultation, made again
// from the log by the function that made it then.
#include <string>

#include "desk/args.h"
#include "desk/customer.h"
#include "desk/log.h"
#include "desk/output.h"
#include "desk/reprint.h"
#include "numbers/numbers.h"
#include "report/content.h"
#include "report/files.h"
#include "settings.h"

namespace desk {

// The numbers are worked out again from the entry's name and date of birth; the log supplies only
// those and the consultation's date text. The same entry therefore gives the same report as long
// as the settings and the stones choice stay the same.
std::string reprint(const Entry& e, bool stones) {
    NameCheck c = check_name_line(e.name);
    std::string name = capitals(e.name);
    std::string when = std::string(e.when) + "\n";
    report::Facts f = number_facts(name_number(c.total), birth_number(e.day), fate_number(e.day, e.month, e.year));
    f.date_text = when;
    f.name = name;
    f.day = e.day;
    f.month = e.month;
    f.year = e.year;
    // The contact lines come from the current settings and not from the log, so they can differ
    // from those on the customer's first copy.
    f.contact = {settings::contact_name, settings::contact_phone, settings::contact_email};
    return report::whole_report(f, stones);
}

// Reads the log through and lets a later match replace an earlier one, so "latest" means the last
// matching entry in the file, not the greatest date.
LatestFound find_latest(const std::string& path, const Customer& who, std::string_view when) {
    LatestFound found;
    std::string key = name_key(who.name);
    // The date text goes through name_key() like the names, so both sides are compared in the same
    // form. An empty `when` turns this test off.
    std::string want_when = name_key(when);
    LogReader reader([&](const Entry& e) {
        if (e.day != who.day || e.month != who.month || e.year != who.year) return;
        if (!want_when.empty() && name_key(e.when) != want_when) return;
        if (name_key(e.name) != key) return;
        found.found = true;
        found.when.assign(e.when);
        found.name.assign(e.name);
    });
    // `found` may already be true when reading fails part of the way, so callers look at `status`
    // before they trust `found`.
    found.status = read_log(path, reader);
    found.skipped = reader.counts().skipped;
    return found;
}

// `who` must be the customer given to find_latest(): the date of birth is taken from there, since
// the search keeps only the entry's name and date text.
std::string LatestFound::report(const Customer& who, bool stones) const {
    return reprint(Entry{when, name, who.day, who.month, who.year}, stones);
}

namespace {

const Option options[] = {{"log", 0, true}, {"when", 0, true}, {"no-stones", 0, false}, output_option, print_option};

int run(const Command& self, const std::vector<std::string>& argv, Io& io) {
    Args args;
    int status = 0;
    if (!parse_args(self, io, argv, options, args, status)) return status;
    Output where;
    if (!output_of(self, io, args, where, status)) return status;
    if (args.operands.size() != 2) return usage(self, io, "a NAME and a DATE are needed");
    Customer who;
    if (!customer_of(self, io, args.operands[0], args.operands[1], who, status)) return status;
    // find_latest() reads an empty date as "the latest", so an empty --when would quietly give a
    // report other than the one asked for.
    if (args.has("when") && args.value("when").empty()) return usage(self, io, "--when needs the date and time of a consultation");

    // The path is also put into `where` so that write_file() can refuse an -o that names this very
    // log.
    std::string path = log_path(args.value("log"));
    where.log = path;
    LatestFound found = find_latest(path, who, args.value("when"));
    // Skipped lines are only a warning: the search result still stands, and the message goes to
    // the error output, apart from the report.
    if (found.skipped) io.err("numerology report: " + skipped_line(path, found.skipped) + "\n");
    // Tested before `found`, because a log that was not read to its end cannot show that a
    // customer is missing.
    if (!found.status) return fail(self, io, "cannot read " + path + ": " + found.status.message);
    if (!found.found) {
        std::string whom = who.name + " born " + typed_date(who.day, who.month, who.year);
        if (args.has("when")) whom += " on " + args.value("when");
        io.err("numerology report: " + whom + " is not in " + path + "\n");
        // A status of its own, so that a script can tell an absent customer from a usage error or
        // an unreadable log.
        return nothing_found;
    }
    // The stones reading is included unless --no-stones is given, since the log entry is not asked
    // which was chosen.
    return deliver(self, io, where, found.report(who, !args.has("no-stones")), "report", report::report_path);
}

}  // namespace

// Filled by position in Command's order. The exit statuses in the help must keep to what run()
// returns: done, nothing_found or trouble.
const Command report_command_entry = {
    "report",
    "[--log FILE] [--when DATE] [--no-stones] [-o FILE | --print] NAME DATE",
    "write the report of a past consultation again",
    "Writes the report (Data.txt) of the latest consultation in the customer log of\n"
    "the customer NAME born on DATE (DD-MM-YYYY), byte for byte as that consultation\n"
    "wrote it had the stones reading been chosen, with this program's contact lines.\n"
    "NAME is checked as the name entry checks it, and matched with case and repeated\n"
    "blanks not counting. Data.txt itself is not touched and the log not added to.\n"
    "\n"
    "On a terminal the report is shown as the pager shows it; to a pipe or a file it\n"
    "goes as the bytes of the file.\n"
    "\n"
    "Options:\n"
    "  --log FILE    read FILE instead of numerology.txt in the current folder\n"
    "  --when DATE   the consultation of that date and time, as the log writes it\n"
    "                (\"Sun Jan 03 17:02:11 2027\"), instead of the latest\n"
    "  --no-stones   the report of a customer who did not choose the stones reading\n"
    "  -o FILE       write the report to FILE (never through a link, never into a\n"
    "                file another consultation holds)\n"
    "  --print       hand the report to the print command, as P does\n"
    "\n"
    "Exit status: 0 when the report was written, 1 when the customer is not in the\n"
    "log, 2 for a usage error, a log that cannot be read, a file that cannot be\n"
    "written or printing that failed.\n",
    run,
};

}  // namespace desk
