// The customer's checks are name entry's and birth-date entry's own rules, taken
// from the numbers room; only the words of a refusal are put for a command line.
#include "desk/customer.h"

#include <cctype>

#include "numbers/numbers.h"
#include "platform/stdinput.h"

namespace desk {

std::string capitals(std::string_view name) {
    std::string s(name);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

namespace {

bool refuse_name(const NameCheck& c, std::string& refusal) {
    switch (c.outcome) {
    case NameCheck::accepted: return true;
    case NameCheck::not_alphabet: {
        std::string_view words = alphabets_only;  // as the name screen shows it, less its margins
        refusal = words.substr(1, words.size() - 2);
        break;
    }
    case NameCheck::no_letters: refusal = "holds no letter"; break;
    case NameCheck::too_long:
        refusal = "longer than the " + std::to_string(name_field) + " characters of the name field";
        break;
    }
    return false;
}

}  // namespace

bool check_name(std::string_view name, std::string& refusal) {
    return refuse_name(check_name_line(name), refusal);
}

bool check_date(std::string_view date, int& day, int& month, int& year, std::string& refusal) {
    short d = 0, m = 0, y = 0;
    platform::scan_date(date, d, m, y);
    if (!valid_date(d, m, y)) {
        refusal = "INVALID DATE; Date format is --> DD-MM-YYYY";
        return false;
    }
    day = d;
    month = m;
    year = y;
    return true;
}

bool make_customer(std::string_view name, std::string_view date, Customer& out, std::string& refusal) {
    NameCheck c = check_name_line(name);
    if (!refuse_name(c, refusal)) return false;
    Customer k;
    if (!check_date(date, k.day, k.month, k.year, refusal)) return false;
    k.name = capitals(name);
    k.name_total = c.total;
    k.name_number = name_number(c.total);
    k.birth_number = birth_number(k.day);
    k.fate_number = fate_number(k.day, k.month, k.year);
    out = k;
    return true;
}

}  // namespace desk
