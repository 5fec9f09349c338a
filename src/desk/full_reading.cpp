// The full reading: every reading of the menu for one customer, its points set
// as paragraphs under a heading a reader can read, instead of the screen's
// broken lines at fixed rows.
#include "desk/full_reading.h"

#include <cctype>

#include "desk/plain.h"
#include "numbers/numbers.h"
#include "readings/frame.h"
#include "readings/texts.h"
#include "report/content.h"
#include "settings.h"

namespace desk {

namespace {

using readings::Page;

// The readings in the menu's order, as a reader would name them.
const char* const titles[8] = {"General characteristics",    "Body, disease and food", "Marriage life",
                               "Birth-date characteristics", "Name characteristics",   "Lucky and unlucky dates",
                               "Lucky and unlucky colours",  "Stones and metals"};

// A label is a number and a full stop at the start of a line, after at most two
// blanks (a number set right under a two-digit one); continuation lines stand
// further in, under the text.
bool label_at(std::string_view line, std::string& label, std::size_t& rest) {
    std::size_t i = 0;
    while (i < line.size() && i < 2 && line[i] == ' ') ++i;
    std::size_t digits = i;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
    if (digits == i || digits >= line.size() || line[digits] != '.') return false;
    if (digits + 1 < line.size() && line[digits + 1] != ' ') return false;
    label.assign(line.substr(i, digits + 1 - i));
    rest = digits + 1;
    return true;
}

std::string num(int n) { return std::to_string(n); }

// As the report writes it: 5/3/1980.
std::string date_of(const Customer& c) { return num(c.day) + "/" + num(c.month) + "/" + num(c.year); }

void none(std::string& out, const std::string& sentence) {
    out += "\n";
    plain::fill(out, "  ", sentence);
}

// The points as paragraphs, labels set right under the widest one; the sentence
// `missing` when there is none.
void points(std::string& out, const std::vector<Point>& list, const std::string& missing) {
    if (list.empty()) return none(out, missing);
    std::size_t wide = 0;
    for (const Point& p : list) wide = std::max(wide, p.label.size());
    for (const Point& p : list) {
        out += "\n";
        std::string lead = "  " + std::string(wide - p.label.size(), ' ') + p.label;
        plain::fill(out, p.label.empty() ? "  " : lead + " ", p.text);
    }
}

// The points of one page, or `missing` when there is no page or nothing on it.
void points(std::string& out, const Page* page, const std::string& missing) {
    points(out, page ? points_of({page}) : std::vector<Point>{}, missing);
}

// Each reading starts a new sheet of paper, the customer's name at its top.
void sheet(std::string& out, const Customer& c, const char* title, const std::string& by) {
    out += "\f" + c.name + ", born " + date_of(c) + "\n\n";
    plain::heading(out, title);
    out += by + "\n";
}

const std::vector<readings::Keyed>* const name_families[9] = {
    &readings::pec_name_f1, &readings::pec_name_f2, &readings::pec_name_f3,
    &readings::pec_name_f4, &readings::pec_name_f5, &readings::pec_name_f6,
    &readings::pec_name_f7, &readings::pec_name_f8, &readings::pec_name_f9};
const std::vector<readings::Keyed>* const date_families[9] = {
    &readings::pec_date_f1, &readings::pec_date_f2, &readings::pec_date_f3,
    &readings::pec_date_f4, &readings::pec_date_f5, &readings::pec_date_f6,
    &readings::pec_date_f7, &readings::pec_date_f8, &readings::pec_date_f9};

const Page* in_family(const std::vector<readings::Keyed>* const (&families)[9], int root, int key) {
    return root >= 1 && root <= 9 ? readings::by_exact(*families[root - 1], key) : nullptr;
}

// A reading of pages keyed by one number.
void block(std::string& out, const readings::Block* b, const std::string& missing) {
    std::vector<const Page*> pages;
    if (b)
        for (const Page& p : b->pages) pages.push_back(&p);
    points(out, points_of(pages), missing);
}

void two_lists(std::string& out, const readings::TwoBox* b, const char* lucky, const char* unlucky,
               const std::string& missing) {
    if (!b) return none(out, missing);
    out += "\n";
    plain::fill(out, "", lucky);
    points(out, &b->lucky, missing);
    out += "\n";
    plain::fill(out, "", unlucky);
    points(out, &b->unlucky, missing);
}

void summary(std::string& out, const Customer& c) {
    plain::centre(out, "NUMEROLOGY");
    out += "\n";
    plain::centre(out, "The full reading of " + c.name);
    out += "\n\n";
    out += "NAME : " + c.name + "\n";
    out += "DOB  : " + date_of(c) + "\n\n";
    out += "Name Number         : " + num(c.name_number) + "\n";
    out += "Birth Number        : " + num(c.birth_number) + "\n";
    out += "Fate Number         : " + num(c.fate_number) + "\n";
    out += "\n";
    const Relations& r = relations(c.birth_number);
    out += std::string(friendly_label) + r.friendly + "\n";
    out += std::string(neutral_label) + r.neutral + "\n";
    out += std::string(unfavourable_label) + r.unfavourable + "\n\n";
    plain::fill(out, "",
                "The letters of the name add up to " + num(c.name_total) + ", which reduces to the Name Number " +
                    num(c.name_number) + ". " +
                    "The Birth Number is the day of birth reduced to one figure, "
                    "and the Fate "
                    "Number the day, month and year reduced and added. The "
                    "friendly, neutral "
                    "and unfavourable numbers are those of the Birth Number.");
    out += "\n";
    plain::fill(out, "", "The readings that follow:");
    for (int i = 0; i < 8; ++i) out += "  " + num(i + 1) + ". " + titles[i] + "\n";
}

// The stones and the metal of one block of the report's stones: the list as the
// report spells it and the metal after its label, without the report's line
// breaks and indents.
void stones(std::string& out, const std::string& whose, std::string_view block) {
    out += "\n";
    plain::fill(out, "", whose);
    std::size_t metal = block.find("Metal");
    if (metal == std::string_view::npos) {
        plain::fill(out, "  ", "Tradition names no stones for this number.");
        return;
    }
    std::string m = plain::squeeze(block.substr(metal + 5));
    while (!m.empty() && (m[0] == '-' || m[0] == ' ')) m.erase(0, 1);
    plain::fill(out, "  Stones : ", block.substr(0, metal));
    plain::fill(out, "  Metal  : ", m);
}

// The text after the label that starts with `label`, up to `end`.
std::string_view after_label(std::string_view text, std::string_view label, std::size_t end) {
    std::size_t at = text.find(label);
    if (at == std::string_view::npos || (at = text.find(':', at)) == std::string_view::npos || at > end) return {};
    return text.substr(at + 1, end - at - 1);
}

void contact(std::string& out) {
    out += "\n\n";
    plain::fill(out, "", "Contact:");
    out += "\n";
    plain::fill(out, "  Name   : ", settings::contact_name);
    plain::fill(out, "           ", settings::contact_address);
    plain::fill(out, "  phone  : ", settings::contact_phone);
    plain::fill(out, "  e-Mail : ", settings::contact_email);
    out += "\n";
    plain::centre(out, "* * *");
}

}  // namespace

std::vector<Point> points_of(const std::vector<const Page*>& pages) {
    std::vector<Point> list;
    for (const Page* page : pages) {
        for (const readings::Line& line : *page) {
            std::string label;
            std::size_t rest = 0;
            if (label_at(line.text, label, rest)) {
                list.push_back({label, plain::squeeze(line.text.substr(rest))});
                continue;
            }
            std::string more = plain::squeeze(line.text);
            if (more.empty()) continue;
            if (list.empty()) {
                list.push_back({"", more});
            } else {
                std::string& text = list.back().text;
                text += (text.empty() ? "" : " ") + more;
            }
        }
    }
    return list;
}

std::string full_reading(const Customer& c) {
    std::string out;
    summary(out, c);
    const std::string fate = "Read by the Fate Number, " + num(c.fate_number) + ".";
    const std::string no_fate = " for the Fate Number " + num(c.fate_number) + ".";

    sheet(out, c, titles[0], fate);
    block(out, readings::by_key(readings::gene_text, c.fate_number),
          "Tradition gives no general characteristics" + no_fate);

    sheet(out, c, titles[1], fate);
    block(out, readings::by_key(readings::body_text, c.fate_number),
          "Tradition gives no reading of body and food" + no_fate);

    sheet(out, c, titles[2], "Read by the Name Number, " + num(c.name_number) + ".");
    block(out, readings::by_key(readings::mar_text, c.name_number),
          "Tradition gives no reading of marriage for the Name Number " + num(c.name_number) + ".");

    sheet(out, c, titles[3],
          "Read by the day of birth, " + num(c.day) + ", within the Birth Number " + num(c.birth_number) + ".");
    points(out, in_family(date_families, c.birth_number, c.day),
           "Tradition gives no particular reading for a birth on day " + num(c.day) + ".");

    sheet(out, c, titles[4],
          "Read by the name's total, " + num(c.name_total) + ", within the Name Number " + num(c.name_number) + ".");
    points(out, in_family(name_families, c.name_number, c.name_total),
           "Tradition gives no particular reading for a name whose letters add up to " + num(c.name_total) + ".");

    sheet(out, c, titles[5], fate);
    two_lists(out, readings::by_key(readings::ldate_text, c.fate_number), "Lucky dates", "Unlucky dates",
              "Tradition names no lucky or unlucky dates" + no_fate);

    sheet(out, c, titles[6], fate);
    two_lists(out, readings::by_key(readings::colour_text, c.fate_number), "Lucky colours", "Unlucky colours",
              "Tradition names no lucky or unlucky colours" + no_fate);

    sheet(out, c, titles[7], "Read by the Birth Number and by the Name Number.");
    report::Facts facts;
    facts.birth_number = c.birth_number;
    facts.name_number = c.name_number;
    const std::string report = report::section(report::Section::stones, facts);
    const std::size_t by_name = report.find("Stone for Name");
    stones(out, "For the Birth Number, " + num(c.birth_number) + ":", after_label(report, "Stone for Number", by_name));
    stones(out, "For the Name Number, " + num(c.name_number) + ":", after_label(report, "Stone for Name", report.size()));

    contact(out);
    return out;
}

}  // namespace desk
