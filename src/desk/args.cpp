// Options and operands of a subcommand, and the customer they name.
#include "desk/args.h"

#include "platform/printable.h"

namespace desk {

namespace {

// Sorts a subcommand's arguments into operands and option values, and turns a name and a date
// operand into a customer. Each dashed argument is looked up in the option table the caller
// passes, by long name or by letter, and its value is stored under the long name, so both
// spellings land in one place. On a refusal both entry points print through usage(), leave its
// result in `status` and return false, so the caller can return `status` as it stands.
const Option* by_name(std::span<const Option> options, std::string_view name) {
    for (const Option& o : options)
        if (name == o.name) return &o;
    return nullptr;
}

const Option* by_letter(std::span<const Option> options, char letter) {
    // Letter 0 marks an option with no short form, so it must not match.
    for (const Option& o : options)
        if (o.letter != 0 && o.letter == letter) return &o;
    return nullptr;
}

}  // namespace

bool parse_args(const Command& c, Io& io, const std::vector<std::string>& args, std::span<const Option> options,
                Args& out, int& status) {
    auto refuse = [&](const std::string& message) {
        status = usage(c, io, message);
        return false;
    };
    bool ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" is too short to be an option and counts as an operand, as does everything
        // after "--".
        if (ended || a.size() < 2 || a[0] != '-') {
            out.operands.push_back(a);
            continue;
        }
        if (a == "--") {
            ended = true;
            continue;
        }
        const Option* o = nullptr;
        std::string value;
        bool inline_value = false;
        if (a[1] == '-') {
            std::string name = a.substr(2);
            // The first '=' splits name from value: "--log=a=b" gives "a=b", and "--log=" gives an
            // empty value without consuming the next argument.
            std::size_t eq = name.find('=');
            if (eq != std::string::npos) {
                value = name.substr(eq + 1);
                name.resize(eq);
                inline_value = true;
            }
            o = by_name(options, name);
            if (o && inline_value && !o->takes_value)
                return refuse("option '--" + name + "' takes no value");
        } else {
            o = by_letter(options, a[1]);
            if (o && a.size() > 2) {
                if (!o->takes_value) o = nullptr;  // letters are not bundled
                else {
                    value = a.substr(2);
                    inline_value = true;
                }
            }
        }
        if (!o) return refuse("unknown option '" + platform::printable(a) + "'");
        if (o->takes_value && !inline_value) {
            if (i + 1 == args.size()) return refuse("option '" + platform::printable(a) + "' needs a value");
            // The next argument is taken whatever it looks like, even "--", and the loop then
            // steps past it.
            value = args[++i];
        }
        if (out.has(o->name)) return refuse(std::string("option '--") + o->name + "' given twice");
        out.values[o->name] = value;
    }
    return true;
}

bool customer_of(const Command& c, Io& io, const std::string& name, const std::string& date, Customer& out,
                 int& status) {
    std::string refusal;
    if (!check_name(name, refusal)) {
        status = usage(c, io, "the name '" + platform::printable(name) + "': " + refusal);
        return false;
    }
    // The name has already passed the same check, so a refusal here concerns the date.
    if (!make_customer(name, date, out, refusal)) {
        status = usage(c, io, "the date '" + platform::printable(date) + "': " + refusal);
        return false;
    }
    return true;
}

}  // namespace desk
