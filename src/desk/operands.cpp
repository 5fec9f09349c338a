// People from the command line, and text for where it goes.
#include "desk/operands.h"

#include <cctype>

#include "desk/args.h"
#include "platform/printable.h"

namespace desk {

// Only the first character after leading blanks decides, so "5-3" counts as a date here and is
// left for the later check to refuse. An empty operand, or one of blanks alone, is taken as part
// of a name.
bool is_date(std::string_view operand) {
    std::size_t i = operand.find_first_not_of(' ');
    return i != std::string_view::npos && std::isdigit(static_cast<unsigned char>(operand[i]));
}

// Words gather in `name` until a date closes the pair: ASHA DEVI 5-3-1980 gives the pair "ASHA
// DEVI" and "5-3-1980". On false, `out` may hold the people accepted before the failure and is not
// to be used.
bool people_of(const Command& c, Io& io, const std::vector<std::string>& operands, std::size_t count,
               std::vector<Person>& out, int& status) {
    auto refuse = [&](const std::string& message) {
        status = usage(c, io, message);
        return false;
    };
    // All operands are paired and counted before any name or date is checked, so a wrong number of
    // people is reported ahead of a wrong date.
    std::vector<std::pair<std::string, std::string>> pairs;  // name, date
    std::string name;
    for (const std::string& o : operands) {
        if (!is_date(o)) {
            name += (name.empty() ? "" : " ") + o;
            continue;
        }
        if (name.empty()) return refuse("a name is needed before the date '" + platform::printable(o) + "'");
        pairs.emplace_back(name, o);
        name.clear();
    }
    if (!name.empty()) return refuse("the date of birth of '" + platform::printable(name) + "' is missing");
    if (pairs.size() != count) {
        const char* want = count == 1 ? "a name and a date of birth are needed"
                                      : "two names, each with its date of birth, are needed";
        return refuse(pairs.empty() || pairs.size() < count ? want : "more people than this subcommand takes");
    }
    out.clear();
    for (const auto& [typed, date] : pairs) {
        Person p{typed, {}};
        if (!customer_of(c, io, typed, date, p.customer, status)) return false;
        out.push_back(std::move(p));
    }
    return true;
}

int deliver_text(const Command& c, Io& io, const Output& where, std::string_view text, const char* what,
                 const char* copy_name) {
    // Screen treatment applies only when neither -o nor --print is given and standard output is a
    // terminal; a redirected output is treated like a file.
    bool shown = where.file.empty() && !where.print && io.out_is_terminal();
    std::string_view end = io.line_end();
    std::string s;
    // The extra sixteenth makes room for line ends longer than one character; it is only an
    // estimate, and the string grows if it falls short.
    s.reserve(text.size() + text.size() / 16);
    for (char ch : text) {
        // A form feed stands at the start of a line, so a line break in its place shows as an
        // empty line. Line breaks stay "\n" for show, while the other branches put in the system's
        // own.
        if (shown) s += ch == '\f' ? '\n' : ch;
        else if (ch == '\n') s += end;
        else s += ch;
    }
    if (!shown) return deliver(c, io, where, s, what, copy_name);
    return io.show(s) ? done : fail(c, io, "cannot write to standard output");
}

int text_command(const Command& c, Io& io, const std::vector<std::string>& args, Make make, const char* what,
                 const char* copy_name) {
    static const Option options[] = {output_option, print_option};
    Args a;
    Output where;
    int status = done;
    // output_of reads what parse_args has filled in, so the order matters; either one's false ends
    // the command with the status it left.
    if (!parse_args(c, io, args, options, a, status) || !output_of(c, io, a, where, status)) return status;
    std::string text;
    // The text is complete before anything is delivered, so a refused operand leaves no partial
    // output behind.
    if (!make(c, io, a.operands, text, status)) return status;
    return deliver_text(c, io, where, text, what, copy_name);
}

}  // namespace desk
