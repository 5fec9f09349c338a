// Stones and metals for the Birth Number and the Name Number; the first visit of
// a customer also copies them into the report.
#include "numbers/numbers.h"
#include "platform/console.h"
#include "readings/readings.h"
#include "screen/kit.h"

namespace {

// One table row: the texts for a number, each with the attribute it is drawn in. A second stone
// line shares `stone_attr`.
struct Stones {
    const char* stone;
    const char* stone2;  // second screen line, or null
    int stone_attr;
    const char* metal;
    int metal_attr;
};

// Row order is the key: number n stands at index n - 1. `gem` draws no second stone line from this
// table, so each entry must fit on one.
const Stones by_number[9] = {
    {" RUBY, YELLO SAPPHIRE, OPAL", nullptr, 0x8C, " Metal - GOLD ", 0x0E},
    {" PEARL, CAT'S EYE, TIGERSEYE ", nullptr, 0x8F, " Metal - SILVER, PLATINUM", 0x0F},
    {" YELLOW SAFFAIRE", nullptr, 0x8E, " Metal - GOLD ", 0x0E},
    {" BLUE SAPPHIRE(LIGHT), HERSONITE", nullptr, 0x8B, " Metal - GOLD ", 0x0E},
    {" DIAMOND ", nullptr, 0x8F, " Metal - SILVER, PLATINUM ", 0x0F},
    {" EMARALD ", nullptr, 0x8A, " Metal - SILVER ", 0x0F},
    {" TIGER EYE, PEARL, CATSEYE ", nullptr, 0x8F, " Metal - SILVER, PLATINUM ", 0x0F},
    {" BLUE(SAPPHIRE,PEARL), BLACK DIAMOND", nullptr, 0x89, " Metal - GOLD ", 0x0E},
    {" CORAL", nullptr, 0x8C, " Metal - GOLD ", 0x0E},
};

// Ordered like `by_number`; the entries for 4, 6 and 8 run on to a second line.
const Stones by_name[9] = {
    {" SUN STONE", nullptr, 0x8C, " Metal - GOLD ", 0x0E},
    {" JADE(WHITE,GREEN),MOONSTONE,OPAL", nullptr, 0x8F, " Metal - SILVER, PLATINUM ", 0x0E},
    {" AMYLTHIEST, TOPAZ ", nullptr, 0x84, " Metal - GOLD ", 0x0E},
    {" IOLITE, LAPIZLAZUDI, TARQUARSE,", " AQUAMARINE, BLACK-PEARL, OPAL", 0x88, " Metal - GOLD ", 0x0E},
    {" ZIRCON, GREY OPAL", nullptr, 0x87, " Metal - SILVER, PLATINUM", 0x0F},
    {"PEARL,PERIDOT,ONEXAQUAMARINE,", "ZADE, GREEN OPAL", 0x82, " Metal - SILVER ", 0x0F},
    {" WHITE ZADE, OPAL, MOON STONE ", nullptr, 0x8F, " Metal - SILVER, PLATINUM ", 0x0F},
    {" LAPIZ, GRAY OPAL, LABRADORITE,", "  AQUAMARINE", 0x87, " Metal - GOLD ", 0x0E},
    {" CARNNET, CARNOLENE, RED OPAL", nullptr, 0x8C, " Metal - GOLD ", 0x0E},
};

// Null for a key outside 1 to 9, which leaves that half of the screen with its heading alone.
const Stones* row_of(const Stones (&table)[9], short key) {
    return key >= 1 && key <= 9 ? &table[key - 1] : nullptr;
}

// Leaves `attr` set, so whatever is drawn next must choose its own.
void show(short col, short row, const char* text, int attr) {
    con::textattr(attr);
    cprintxy(col, row, text);
}

// Writes only while the shared `state` is 1, so `gem` can call it on every visit and leave the
// decision here.
void to_report(report::Section part, short no, short nn1) {
    if (state != 1) return;
    report::Facts f;
    f.birth_number = no;
    f.name_number = nn1;
    fpp.write(report::section(part, f));
}

}  // namespace

// Draws the frame and both headings first, then the rows found for each number, and holds the
// screen until a key is pressed. The report gets one section before that wait and one after it.
void gem(short no, short nn1) {
    con::clrscr();
    dbox(5, 25, 20, 60);
    con::gotoxy(38, 5);
    const std::pair<const char*, int> title[] = {{" S ", 0x8C}, {"T ", 0x8D}, {"O ", 0x8E}, {"N ", 0x8B}, {"E ", 0x8A}};
    for (auto [piece, attr] : title) {
        con::textattr(attr);
        con::cput(piece);
    }

    con::gotoxy(28, 7);
    con::outf("FAVOURATE GEM FOR NUMBER(%d)", no);
    printxy(28, 8, "---------------------------");
    con::gotoxy(28, 13);
    con::outf("FAVOURATE GEM FOR NAME(%d)", nn1);
    printxy(28, 14, "----------------------");

    if (const Stones* s = row_of(by_number, no)) {
        show(27, 10, s->stone, s->stone_attr);
        show(27, 11, s->metal, s->metal_attr);
    }
    if (const Stones* s = row_of(by_name, nn1)) {
        show(27, 15, s->stone, s->stone_attr);
        if (s->stone2) show(27, 16, s->stone2, s->stone_attr);
        // The metal stays on row 17 even when there is no second stone line, and row 16 is then
        // empty.
        show(27, 17, s->metal, s->metal_attr);
    }
    to_report(report::Section::stones, no, nn1);
    // Drawn ahead of the key wait, so that it is on the screen while the reader looks.
    show_problem(report::problem_line());
    con::getkey();

    // Replaces the attribute left by the last text drawn.
    con::textattr(0x0F);
    to_report(report::Section::stones_end, no, nn1);
    // Must follow both report calls: cleared any earlier, it would suppress the closing section.
    // From here on a further visit writes nothing until `state` is 1 again.
    state = 0;
}
