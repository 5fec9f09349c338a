// Stones and metals for the Birth Number and the Name Number; the first visit of
// a customer also copies them into the report.
#include "numbers/numbers.h"
#include "platform/console.h"
#include "readings/readings.h"
#include "readings/stones.h"
#include "screen/kit.h"

namespace readings {

namespace {

const Stones by_number[9] = {
    {" RUBY, YELLO SAPPHIRE, OPAL", nullptr, 0x8C, " Metal - GOLD ", 0x0E,
     " RUBY, YELLO SAPPHIRE, OPAL. ", nullptr, " \n\t\t\t      Metal- GOLD. "},
    {" PEARL, CAT'S EYE, TIGERSEYE ", nullptr, 0x8F, " Metal - SILVER, PLATINUM", 0x0F,
     " PEARL, CAT'S EYE, TIGERSEYE. ", nullptr, "\n\t\t\t      Metal- SILVER, PLATINUM."},
    {" YELLOW SAFFAIRE", nullptr, 0x8E, " Metal - GOLD ", 0x0E,
     " YELLOW SAFFAIRE. ", nullptr, "\n\t\t\t      Metal- GOLD. "},
    {" BLUE SAPPHIRE(LIGHT), HERSONITE", nullptr, 0x8B, " Metal - GOLD ", 0x0E,
     " BLUE SAPPHIRE(LIGHT), HERSONITE. ", nullptr, "\n\t\t\t      Metal- GOLD. "},
    {" DIAMOND ", nullptr, 0x8F, " Metal - SILVER, PLATINUM ", 0x0F,
     " DIAMOND. ", nullptr, "\n\t\t\t      Metal- SILVER, PLATINUM. "},
    {" EMARALD ", nullptr, 0x8A, " Metal - SILVER ", 0x0F,
     " EMARALD. ", nullptr, "\n\t\t\t      Metal- SILVER. "},
    {" TIGER EYE, PEARL, CATSEYE ", nullptr, 0x8F, " Metal - SILVER, PLATINUM ", 0x0F,
     " TIGER EYE, PEARL, CATSEYE. ", nullptr, "\n\t\t\t      Metal- SILVER, PLATINUM. "},
    {" BLUE(SAPPHIRE,PEARL), BLACK DIAMOND", nullptr, 0x89, " Metal - GOLD ", 0x0E,
     " BLUE SAPPHIRE, BLUE PEARL, BLACK DIAMOND. ", nullptr, "\n\t\t\t      Metal- GOLD. "},
    {" CORAL", nullptr, 0x8C, " Metal - GOLD ", 0x0E,
     " CORAL. ", nullptr, "\n\t\t\t      Metal- GOLD. "},
};

const Stones by_name[9] = {
    {" SUN STONE", nullptr, 0x8C, " Metal - GOLD ", 0x0E,
     " SUN STONE.", nullptr, "\n\t\t\t      Metal- GOLD."},
    {" JADE(WHITE,GREEN),MOONSTONE,OPAL", nullptr, 0x8F, " Metal - SILVER, PLATINUM ", 0x0E,
     " JADE(WHITE, GREEN), MOONSTONE, OPAL.\n", nullptr, " \n\t\t\t      Metal - SILVER, PLATINUM. "},
    {" AMYLTHIEST, TOPAZ ", nullptr, 0x84, " Metal - GOLD ", 0x0E,
     " AMYLTHIEST, TOPAZ. ", nullptr, "\n\t\t\t      Metal- GOLD. "},
    {" IOLITE, LAPIZLAZUDI, TARQUARSE,", " AQUAMARINE, BLACK-PEARL, OPAL", 0x88, " Metal - GOLD ", 0x0E,
     " IOLITE, LAPIZLAZUDI, TARQUARSE,", "\n\t\t\t      AQUAMARINE, BLACK-PEARL, OPAL.",
     "\n\t\t\t      Metal- GOLD. "},
    {" ZIRCON, GREY OPAL", nullptr, 0x87, " Metal - SILVER, PLATINUM", 0x0F,
     " ZIRCON, GREY OPAL.", nullptr, "\n\t\t\t      Metal- SILVER, PLATINUM."},
    {"PEARL,PERIDOT,ONEXAQUAMARINE,", "ZADE, GREEN OPAL", 0x82, " Metal - SILVER ", 0x0F,
     "PEARL, PERIDOT, ONEX AQUAMARINE, ", "\n\t\t\t       ZADE, GREEN OPAL.", "\n\t\t\t      Metal- SILVER. "},
    {" WHITE ZADE, OPAL, MOON STONE ", nullptr, 0x8F, " Metal - SILVER, PLATINUM ", 0x0F,
     " WHITE ZADE, OPAL, MOON STONE.", nullptr, "\n\t\t\t      Metal- SILVER, PLATINUM. "},
    {" LAPIZ, GRAY OPAL, LABRADORITE,", "  AQUAMARINE", 0x87, " Metal - GOLD ", 0x0E,
     " LAPIZ, GRAY OPAL, LABRADORITE,", "\n\t\t\t      AQUAMARINE.", "\n\t\t\t      Metal- GOLD. "},
    {" CARNNET, CARNOLENE, RED OPAL", nullptr, 0x8C, " Metal - GOLD ", 0x0E,
     " CARNNET, CARNOLENE, RED OPAL.", nullptr, "\n\t\t\t      Metal- GOLD."},
};

const Stones* row_of(const Stones (&table)[9], int key) {
    return key >= 1 && key <= 9 ? &table[key - 1] : nullptr;
}

}  // namespace

const Stones* stones_for_number(int birth_number) { return row_of(by_number, birth_number); }
const Stones* stones_for_name(int name_number) { return row_of(by_name, name_number); }

}  // namespace readings

namespace {

void show(short col, short row, const char* text, int attr) {
    con::textattr(attr);
    cprintxy(col, row, text);
}

void to_report(const char* text) {
    if (state == 1 && text) fpp.write(text);
}

}  // namespace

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

    to_report("\n\n\tStone for Number    :");
    if (const readings::Stones* s = readings::stones_for_number(no)) {
        show(27, 10, s->stone, s->stone_attr);
        to_report(s->report_stone);
        show(27, 11, s->metal, s->metal_attr);
        to_report(s->report_metal);
    }
    to_report("\n\n\tStone for Name      :");
    if (const readings::Stones* s = readings::stones_for_name(nn1)) {
        show(27, 15, s->stone, s->stone_attr);
        to_report(s->report_stone);
        if (s->stone2) {
            show(27, 16, s->stone2, s->stone_attr);
            to_report(s->report_stone2);
        }
        show(27, 17, s->metal, s->metal_attr);
        to_report(s->report_metal);
    }
    show_problem(report::problem_line());
    con::getkey();

    con::textattr(0x0F);
    to_report("\n\n");
    state = 0;
}
