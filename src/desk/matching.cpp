// Marriage matching and the name bench, worded as tradition: where one number
// stands among another's friends, never a verdict.
#include "desk/matching.h"

#include <cctype>

#include "desk/plain.h"
#include "numbers/numbers.h"
#include "platform/printable.h"

namespace desk {

namespace {

std::string num(int n) { return std::to_string(n); }

// Day, month and year without padding, for reading only: 5, 3 and 1980 give "5/3/1980". The date
// try_spellings hands to make_customer is built apart, with dashes.
std::string date_of(int d, int m, int y) { return num(d) + "/" + num(m) + "/" + num(y); }

// Each digit character counts as a number of its own and all else is passed over, so "1, 3" holds
// 1 and 3 however it is punctuated. A two-digit number can't be listed: "10" would be read as 1
// and 0, and an `n` above 9 matches nothing.
bool listed(const char* list, int n) {
    for (const char* p = list; *p; ++p)
        if (std::isdigit(static_cast<unsigned char>(*p)) && *p - '0' == n) return true;
    return false;
}

// The three lists of a Birth Number as the summary shows them.
void lists(std::string& out, int birth_number) {
    const Relations& r = relations(birth_number);
    out += "  " + std::string(friendly_label) + r.friendly + "\n";
    out += "  " + std::string(neutral_label) + r.neutral + "\n";
    out += "  " + std::string(unfavourable_label) + r.unfavourable + "\n";
}

// Cells of at most `wide` columns, the words of `text` filled into them.
std::vector<std::string> cells(const std::string& text, std::size_t wide) {
    // Fills lines greedily, word by word. Blanks at the front are dropped, because an empty word
    // added to an empty line leaves it empty; a run of blanks inside a line is kept.
    std::vector<std::string> out;
    std::string line;
    // After the last word `at` is one past the size, so the loop has to test with < and not with
    // !=.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(at, end - at);
        at = end + 1;
        // With `wide` 26, a word of 30 letters gives a full cell of 26, and its last 4 letters
        // start the next line, where further words may join them. A word of exactly 26 is left
        // whole.
        while (word.size() > wide) {  // a word longer than its cell is cut across lines
            if (!line.empty()) out.push_back(line), line.clear();
            out.push_back(word.substr(0, wide));
            word.erase(0, wide);
        }
        // The 1 is the blank that would join the word to the line.
        if (!line.empty() && line.size() + 1 + word.size() > wide) out.push_back(line), line.clear();
        if (!line.empty()) line += ' ';
        line += word;
    }
    // Empty text still gives one empty cell, so row prints its line even when a value is missing.
    if (!line.empty() || out.empty()) out.push_back(line);
    return out;
}

// The right column starts after 22 + 28 = 50 columns. As row fills cells two narrower than
// person_wide, at least two blanks part the columns and a line ends at column 76 at the latest,
// within the 78 of the desk's plain texts.
constexpr std::size_t label_wide = 22, person_wide = 28;

// Prints as many lines as the taller of the two cells needs; the shorter side is left blank below
// its end, and trailing blanks are taken off each line.
void row(std::string& out, const std::string& label, const std::string& a, const std::string& b) {
    std::vector<std::string> left = cells(a, person_wide - 2), right = cells(b, person_wide - 2);
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        std::string line = i == 0 ? label : "";
        // Pads a short label and cuts one longer than label_wide, which keeps the left column in
        // its place.
        line.resize(label_wide, ' ');
        line += i < left.size() ? left[i] : "";
        if (i < right.size() && !right[i].empty()) {
            line.resize(label_wide + person_wide, ' ');
            line += right[i];
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
    }
}

// How `self`'s lists see `other`'s numbers.
void seen_by(std::string& out, const Customer& self, const std::string& me, const Customer& other,
             const std::string& them) {
    // Only the lists of `self`'s Birth Number are consulted, for all three of `other`'s numbers;
    // `self`'s Fate and Name Numbers play no part. match_text therefore calls this twice with the
    // people exchanged.
    out += "\n";
    plain::fill(out, "", "In the lists of " + me + "'s Birth Number, " + num(self.birth_number) + ":");
    lists(out, self.birth_number);
    out += "\n";
    struct Pair {
        const char* kind;
        int number;
    };
    const Pair pairs[] = {{"Birth", other.birth_number}, {"Fate", other.fate_number}, {"Name", other.name_number}};
    for (const Pair& p : pairs) {
        Standing s = standing(self.birth_number, p.number);
        std::string lead = "  " + std::string(p.kind) + " with " + p.kind + ":";
        // The longest lead, "  Birth with Birth:", has 19 characters, so 20 leaves at least one
        // blank before the text and lines up the three pairs. A longer kind would be cut here.
        lead.resize(20, ' ');
        plain::fill(out, lead,
                    them + "'s " + p.kind + " Number, " + num(p.number) +
                        (s == Standing::none ? std::string(", is in none of the lists.")
                                             : (s == Standing::unfavourable ? ", is an " : ", is a ") + std::string(standing_word(s)) + " number."));
    }
}

// What the letters of an accepted spelling are worth, one by one.
std::string letters_of(const std::string& name, int total) {
    // `total` is printed as the caller gives it and not added up here, so it matches the letters
    // shown only while the customer's name_total is counted with the same letval values.
    std::string sum;
    for (unsigned char c : name) {
        int v = letval(c);
        if (v <= 0) continue;  // separators are worth nothing
        sum += (sum.empty() ? "" : " + ") + std::string(1, static_cast<char>(std::toupper(c))) + " " + num(v);
    }
    return sum + " = " + num(total);
}

// Where name entry stops, for a refused character.
std::string refused_at(const std::string& typed) {
    // Runs name entry's check again to learn the position of the refused character. Any other
    // outcome, such as a refusal that concerns no single character, adds nothing to the reason.
    NameCheck c = check_name_line(typed);
    if (c.outcome != NameCheck::not_alphabet || c.at >= typed.size()) return "";
    unsigned char b = static_cast<unsigned char>(typed[c.at]);
    std::string what = b == ' ' ? "a blank" : platform::printable(std::string(1, static_cast<char>(b)));
    // The position counts from 0 inside and from 1 for the reader: `at` 4 is shown as "character
    // 5".
    return " (character " + num(static_cast<int>(c.at) + 1) + ": " + what + ")";
}

}  // namespace

// The range is checked before relations is asked, so a number outside 1 to 9 has no standing at
// all. The lists are tried in a fixed order, and a number found in two of them would take the
// first: friendly, then neutral, then unfavourable.
Standing standing(int birth_number, int n) {
    if (birth_number < 1 || birth_number > 9) return Standing::none;
    const Relations& r = relations(birth_number);
    if (listed(r.friendly, n)) return Standing::friendly;
    if (listed(r.neutral, n)) return Standing::neutral;
    if (listed(r.unfavourable, n)) return Standing::unfavourable;
    return Standing::none;
}

const char* standing_word(Standing s) {
    switch (s) {
    case Standing::friendly: return "friendly";
    case Standing::neutral: return "neutral";
    case Standing::unfavourable: return "unfavourable";
    case Standing::none: break;
    }
    // Reached for `none`; keeping it outside the switch gives every path a return value.
    return "in no list";
}

// The names settled here are used both as column heads and in the sentences of seen_by, so the two
// parts always speak of the same person by the same words.
std::string match_text(const Customer& a, const Customer& b) {
    // Two people of the same name are told apart by their place on the line.
    std::string an = a.name, bn = b.name;
    if (an == bn) an += " (1)", bn += " (2)";
    std::string out;
    plain::heading(out, "Marriage matching");
    out += "\n";
    // The empty label makes this the heading line: the two names stand over their columns.
    row(out, "", an, bn);
    row(out, "  Date of birth", date_of(a.day, a.month, a.year), date_of(b.day, b.month, b.year));
    row(out, "  Name Number", num(a.name_number), num(b.name_number));
    row(out, "  Birth Number", num(a.birth_number), num(b.birth_number));
    row(out, "  Fate Number", num(a.fate_number), num(b.fate_number));
    seen_by(out, a, an, b, bn);
    seen_by(out, b, bn, a, an);
    out += "\n";
    plain::fill(out, "",
                "Tradition counts a friendly number as easy company, a neutral one as neither help nor "
                "hindrance, and an unfavourable one as a call for patience and understanding. These "
                "relations tell how two people's numbers meet; they are no verdict on a marriage and "
                "no promise of its course.");
    return out;
}

// The result has one Spelling for each one given, in the same order, refused ones included;
// bench_text relies on that order within its groups.
std::vector<Spelling> try_spellings(int day, int month, int year, const std::vector<std::string>& spellings) {
    std::vector<Spelling> out;
    // Put back into typed form because make_customer takes the date as text: 5, 3, 1980 becomes
    // "5-3-1980".
    const std::string date = num(day) + "-" + num(month) + "-" + num(year);
    for (const std::string& typed : spellings) {
        Spelling s;
        s.typed = typed;
        std::string refusal;
        // After a refusal only `typed` and `reason` are meant to be read, which is why bench_text
        // looks at `refused` before it touches the customer.
        if (!make_customer(typed, date, s.customer, refusal)) {
            s.refused = true;
            s.reason = refusal + refused_at(typed);
        }
        out.push_back(std::move(s));
    }
    return out;
}

std::string bench_text(int day, int month, int year, const std::vector<Spelling>& spellings) {
    const int birth = birth_number(day);
    std::string out;
    plain::heading(out, "Name bench");
    out += "\n";
    plain::fill(out, "", "Date of birth " + date_of(day, month, year) + ", Birth Number " + num(birth) + ":");
    lists(out, birth);

    // `order` and `groups` are read with the same index, so their entries have to stay in step,
    // and the loop's 4 has to follow their length.
    const Standing order[] = {Standing::friendly, Standing::neutral, Standing::unfavourable, Standing::none};
    const char* const groups[] = {"Friendly spellings", "Neutral spellings", "Unfavourable spellings",
                                  "Spellings in no list"};
    // One pass over all spellings for each standing keeps the given order inside a group. An
    // accepted spelling has exactly one standing and so appears once; the heading waits for the
    // first member, so an empty group prints nothing.
    for (int g = 0; g < 4; ++g) {
        bool first = true;
        for (const Spelling& s : spellings) {
            if (s.refused || standing(birth, s.customer.name_number) != order[g]) continue;
            if (first) out += "\n" + std::string(groups[g]) + "\n";
            first = false;
            const Customer& c = s.customer;
            out += "\n";
            plain::fill(out, "  ", c.name);
            plain::fill(out, "    ", letters_of(c.name, c.name_total));
            plain::fill(out, "    ", "Name Number " + num(c.name_number) + ", " + standing_word(order[g]) +
                                         " for the Birth Number " + num(birth) + ".");
        }
    }
    bool first = true;
    for (const Spelling& s : spellings) {
        if (!s.refused) continue;
        if (first) out += "\nRefused spellings\n";
        first = false;
        out += "\n";
        // A refused spelling failed name entry's check and may hold any bytes, so it goes through
        // printable, unlike the accepted names above.
        plain::fill(out, "  ", "'" + platform::printable(s.typed) + "'");
        plain::fill(out, "    ", "Refused: " + s.reason + ".");
    }
    return out;
}

}  // namespace desk
