// The favourable stones and metal of each number, as the stones screen shows them
// and as the report writes them.
#pragma once

namespace readings {

struct Stones {
    const char* stone;
    const char* stone2;  // second screen line, or null
    int stone_attr;
    const char* metal;
    int metal_attr;
    // What the report gets: the list, a second line where there is one, the metal.
    const char* report_stone;
    const char* report_stone2;
    const char* report_metal;
};

// Keyed 1 to 9; null for any other key.
const Stones* stones_for_number(int birth_number);
const Stones* stones_for_name(int name_number);

}  // namespace readings
