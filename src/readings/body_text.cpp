// Body, disease and food: one block per Fate Number. Every point says what
// tradition tells of the number, as tradition ("is said to", "is linked with",
// "the old advice"), never as a finding or a cure. The last point of every
// block is the same doctor's note, word for word, so no reader takes the lore
// for medical advice. Lines stand at column 10 on the rows the body screen
// expects.
#include "readings/texts.h"

namespace readings {

const std::string_view doctor_note =
    "If a complaint lasts, see a doctor; no reading can replace one.";

const std::vector<Block> body_text = {
    // 1, Sun: heart, circulation and eyes; sunlight, citrus and honey.
    {{
        {
            {10, 3, "1. The Sun is said to govern the heart and the flow of the blood."},
            {10, 5, "2. Tradition gives it the eyes as well."},
            {10, 7, "3. Overwork is the danger most often named for this number."},
            {10, 9, "4. Time in the sunlight is thought to help this number most."},
            {10, 11, "5. Rest counts as much as effort, and regular sleep is advised."},
            {10, 13, "6. Oranges and lemons head the fruits that old lists give the Sun."},
            {10, 15, "7. Old lore adds raisins, honey and the fruit of the date palm."},
        },
        // Labels stand right-aligned under the two-digit one on this page.
        {
            {10, 3, " 8. Saffron is the Sun's spice in old lore, and barley its grain,"},
            {10, 4, "    and both are said to belong in the kitchen all year round."},
            {10, 6, " 9. A calm end to the day is the habit tradition prizes most."},
            {10, 8, "10. If a complaint lasts, see a doctor;"},
            {10, 9, "    no reading can replace one."},
        },
    }},

    // 2, Moon: stomach and digestion, moods; cool, watery foods.
    {{
        {
            {10, 3, "1. The Moon is said to rule the digestion, the stomach above all."},
            {10, 5, "2. Mood and health tend to rise and fall together."},
            {10, 7, "3. Worry is said to spoil the appetite, so take meals slowly."},
            {10, 9, "4. Tradition gives the Moon cabbage and lettuce."},
            {10, 11, "5. Old lists add cucumber and melon, in summer especially."},
            {10, 13, "6. Calm surroundings and fresh air are thought to matter most."},
            {10, 15, "7. Tradition favours meals at regular hours and an unhurried pace."},
            {10, 17, "8. If a complaint lasts, see a doctor;"},
            {10, 18, "   no reading can replace one."},
        },
    }},

    // 3, Jupiter: nerves under strain, the skin; fruit and nuts.
    {{
        {
            {10, 3, "1. Strain on the nerves is what tradition notes first for Jupiter."},
            {10, 5, "2. The skin is listed too, as a place where trouble tends to show."},
            {10, 7, "3. Moderate working hours are the old advice."},
            {10, 9, "4. Tradition gives Jupiter beetroot, cherries and apples first."},
            {10, 11, "5. Pomegranate, pineapple and nuts are given a place there too."},
            {10, 13, "6. If a complaint lasts, see a doctor; no reading can replace one."},
        },
    }},

    // 4, Uranus (Rahu): complaints hard to name, head and back; greens.
    {{
        {
            {10, 3, "1. Ailments that are hard to put a name to are linked with Uranus."},
            {10, 5, "2. Anaemia, headaches and an aching back are said to occur as well."},
            {10, 7, "3. Spinach, sage and leafy greens are the foods given to it."},
            {10, 9, "4. The old advice is to go easy on rich food and on stimulants."},
            {10, 11, "5. If a complaint lasts, see a doctor;"},
            {10, 12, "   no reading can replace one."},
        },
    }},

    // 5, Mercury: nerves and sleep; roots, oats and hazelnuts.
    {{
        {
            {10, 3, "1. Under Mercury, strain is said to show first in the nerves."},
            {10, 5, "2. Sleepless nights tend to come when the mind races at bedtime."},
            {10, 7, "3. Rest is advised, and recovery is said to come fast."},
            {10, 9, "4. Tradition gives Mercury carrots, parsnips and oats."},
            // An empty row stands inside this point, so its first line ends a sentence.
            {10, 11, "   Hazelnuts are thought to belong among them as well."},
            {10, 13, "5. You thrive on change, yet fixed hours of sleep are said to help."},
            {10, 15, "6. If a complaint lasts, see a doctor; no reading can replace one."},
        },
    }},

    // 6, Venus: throat, nose and lungs, later the heart; beans and fruit.
    {{
        {
            {10, 3, "1. Throat, nose and lungs are the parts tradition links with Venus."},
            {10, 5, "2. Later in life the heart is said to ask for an easier pace."},
            {10, 7, "3. Tradition gives Venus beans, figs, melons and apples,"},
            {10, 8, "   and spinach has its place among the greens."},
            {10, 10, "4. Open air and walking are advised above all."},
            {10, 12, "5. If a complaint lasts, see a doctor;"},
            {10, 13, "   no reading can replace one."},
        },
    }},

    // 7, Neptune (Ketu): a delicate frame, the skin, worry; light food.
    {{
        {
            {10, 3, "1. A delicate constitution is the mark of this number in old lore."},
            {10, 5, "2. The skin is said to be sensitive, and quick to perspire."},
            {10, 7, "3. Worry tends to tire you more than work does; share your cares."},
            {10, 9, "4. Apples, lettuce and cucumber are the old choices for Neptune."},
            {10, 11, "5. Tradition adds grape juice and mushrooms."},
            {10, 13, "6. If a complaint lasts, see a doctor; no reading can replace one."},
        },
    }},

    // 8, Saturn: liver, joints, head and teeth; plain vegetarian food.
    {{
        {
            {10, 3, "1. Saturn is linked with the liver and the bile."},
            {10, 5, "2. Rheumatism is said to trouble this number."},
            {10, 7, "3. Headaches and aching teeth are said to occur too."},
            {10, 9, "4. Spinach, celery and carrots are Saturn's foods, and plain"},
            {10, 10, "   vegetarian meals are the kind tradition recommends."},
            {10, 12, "5. Warmth and regular habits are thought to help; damp does not."},
            {10, 14, "6. Worries kept to yourself tend to grow, so talk them over."},
            {10, 16, "7. If a complaint lasts, see a doctor; no reading can replace one."},
        },
    }},

    // 9, Mars: fevers, inflammation, cuts; onions, garlic and ginger.
    // This block has no point 1: it starts at point 2.
    {{
        {
            {10, 3, "2. Fevers and inflammations are the ailments linked with Mars."},
            {10, 5, "3. Haste is said to invite cuts and accidents, so work with care."},
            {10, 7, "4. Onions, garlic and leeks are the foods of Mars in old lore."},
            {10, 9, "5. Tomatoes, ginger and rhubarb are given a place beside them."},
            {10, 11, "6. Tradition warns against alcohol and rich food."},
            {10, 13, "7. Energy runs high, and exercise is said to be its best outlet."},
            {10, 15, "8. After a hard day, an early night is said to help."},
            {10, 17, "9. If a complaint lasts, see a doctor; no reading can replace one."},
        },
    }},
};

}  // namespace readings
