// The report's formats, line by line, and the stones and metals as the report
// writes them (not as the stones screen shows them).
#include "report/content.h"

#include "report/files.h"

namespace report {

namespace {

// The strings carry their own line breaks and tabs, so the pieces are joined with nothing between
// them. A new entry must start its second line and its metal with "\n" and the same indent, or
// they run on from the text before.
struct StoneText {
    const char* stone;
    const char* stone2;  // a second line, or null
    const char* metal;
};

// Keyed by the Birth Number.
const StoneText by_number[9] = {
    {" RUBY, YELLO SAPPHIRE, OPAL. ", nullptr, " \n\t\t\t      Metal- GOLD. "},
    {" PEARL, CAT'S EYE, TIGERSEYE. ", nullptr, "\n\t\t\t      Metal- SILVER, PLATINUM."},
    {" YELLOW SAFFAIRE. ", nullptr, "\n\t\t\t      Metal- GOLD. "},
    {" BLUE SAPPHIRE(LIGHT), HERSONITE. ", nullptr, "\n\t\t\t      Metal- GOLD. "},
    {" DIAMOND. ", nullptr, "\n\t\t\t      Metal- SILVER, PLATINUM. "},
    {" EMARALD. ", nullptr, "\n\t\t\t      Metal- SILVER. "},
    {" TIGER EYE, PEARL, CATSEYE. ", nullptr, "\n\t\t\t      Metal- SILVER, PLATINUM. "},
    {" BLUE SAPPHIRE, BLUE PEARL, BLACK DIAMOND. ", nullptr, "\n\t\t\t      Metal- GOLD. "},
    {" CORAL. ", nullptr, "\n\t\t\t      Metal- GOLD. "},
};

// Keyed by the Name Number.
const StoneText by_name[9] = {
    {" SUN STONE.", nullptr, "\n\t\t\t      Metal- GOLD."},
    {" JADE(WHITE, GREEN), MOONSTONE, OPAL.\n", nullptr, " \n\t\t\t      Metal - SILVER, PLATINUM. "},
    {" AMYLTHIEST, TOPAZ. ", nullptr, "\n\t\t\t      Metal- GOLD. "},
    {" IOLITE, LAPIZLAZUDI, TARQUARSE,", "\n\t\t\t      AQUAMARINE, BLACK-PEARL, OPAL.",
     "\n\t\t\t      Metal- GOLD. "},
    {" ZIRCON, GREY OPAL.", nullptr, "\n\t\t\t      Metal- SILVER, PLATINUM."},
    {"PEARL, PERIDOT, ONEX AQUAMARINE, ", "\n\t\t\t       ZADE, GREEN OPAL.", "\n\t\t\t      Metal- SILVER. "},
    {" WHITE ZADE, OPAL, MOON STONE.", nullptr, "\n\t\t\t      Metal- SILVER, PLATINUM. "},
    {" LAPIZ, GRAY OPAL, LABRADORITE,", "\n\t\t\t      AQUAMARINE.", "\n\t\t\t      Metal- GOLD. "},
    {" CARNNET, CARNOLENE, RED OPAL.", nullptr, "\n\t\t\t      Metal- GOLD."},
};

// Appends to s the entry for a key counted from 1, so key 9 reads table[8]. A key outside 1 to 9
// adds nothing, and the caller's label then stands alone. Taking the array by reference with its
// size makes a table of another length fail to compile, which keeps the range check true.
void stones_of(std::string& s, const StoneText (&table)[9], int key) {
    if (key < 1 || key > 9) return;
    const StoneText& t = table[key - 1];
    s += t.stone;
    // Appending a null pointer to a std::string is undefined, so the optional line is tested
    // first.
    if (t.stone2) s += t.stone2;
    s += t.metal;
}

std::string str(std::string_view v) { return std::string(v); }

}  // namespace

// Text is returned with bare "\n"; callers convert it. Each section but the last two opens with
// the breaks that part it from the one before, so sections join by plain appending.
std::string section(Section which, const Facts& f) {
    using std::to_string;
    std::string s;
    switch (which) {
    case Section::heading:
        // The std::string around the first literal matters: a literal plus a char would move the
        // pointer instead of joining text.
        s = std::string("\n\t                     ") + char(14) + " NUMEROLOGY " + char(20) + "          " +
            str(f.date_text);
        // The date text already ends in a line break, so these two leave two empty rows above the
        // name.
        s += "\n\n\tNAME : " + str(f.name);
        break;
    case Section::birth_date:
        s = "\n\tDOB  : " + to_string(f.day) + "/" + to_string(f.month) + "/" + to_string(f.year) + "\n";
        break;
    case Section::numbers:
        s = "\n\n\tName Number         : " + to_string(f.name_number);
        s += "\n\n\tBirth Number        : " + to_string(f.birth_number);
        s += "\n\n\tFate Number         : " + to_string(f.fate_number);
        s += std::string("\n\n\t") + friendly_label + str(f.friendly);
        s += std::string("\n\n\t") + neutral_label + str(f.neutral);
        s += std::string("\n\n\t") + unfavourable_label + str(f.unfavourable);
        break;
    case Section::stones:
        s = "\n\n\tStone for Number    :";
        stones_of(s, by_number, f.birth_number);
        s += "\n\n\tStone for Name      :";
        stones_of(s, by_name, f.name_number);
        break;
    case Section::stones_end:
        s = "\n\n";
        break;
    case Section::trailer:
        s = "\n\n\tContact: ";
        s += "\n\n\tName   : " + str(f.contact.name);
        s += "\n\tphone  : " + str(f.contact.phone);
        s += "\n\te-Mail : " + str(f.contact.email) + "\n";
        s += "\n\t\t\t\t* * *";
        break;
    }
    return s;
}

// Conversion comes once, after joining: to_crlf puts "\r" before every "\n" without checking for
// one already there, so a second pass would give "\r\r\n".
std::string whole_report(const Facts& f, bool stones) {
    std::string s;
    for (Section part : {Section::heading, Section::birth_date, Section::numbers, Section::stones,
                         Section::stones_end, Section::trailer}) {
        bool stone_part = part == Section::stones || part == Section::stones_end;
        if (stone_part && !stones) continue;
        s += section(part, f);
    }
    return to_crlf(s);
}

}  // namespace report
