// Body, disease and food: one block per Fate Number. Every point speaks to
// the reader as "you" and says what tradition tells of the number, as
// tradition ("is said to", "is linked with", "advised"), never as a finding
// or a cure. The last point of every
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
            {10, 3, "1. The Sun is said to govern your heart and the flow of your blood."},
            {10, 5, "2. Your eyes, too, are linked with the Sun."},
            {10, 7, "3. Overwork is the danger tradition names for you."},
            {10, 9, "4. Time in the sunlight is thought to help you."},
            {10, 11, "5. Rest is said to count as much as effort; keep to regular sleep."},
            {10, 13, "6. Oranges and lemons head the fruits said to suit you."},
            {10, 15, "7. Raisins, honey and the fruit of the date palm are named too."},
        },
        // Labels stand right-aligned under the two-digit one on this page.
        {
            {10, 3, " 8. Saffron is counted the Sun's spice and barley its grain, and"},
            {10, 4, "    tradition would have you keep both in your kitchen all year."},
            {10, 6, " 9. Tradition prizes a calm end to your day."},
            {10, 8, "10. If a complaint lasts, see a doctor;"},
            {10, 9, "    no reading can replace one."},
        },
    }},

    // 2, Moon: stomach and digestion, moods; cool, watery foods.
    {{
        {
            {10, 3, "1. The Moon is said to rule your digestion, the stomach above all."},
            {10, 5, "2. Your mood and your health are said to rise and fall together."},
            {10, 7, "3. Worry is said to spoil your appetite, so take meals slowly."},
            {10, 9, "4. Cabbage and lettuce are the Moon's greens in the lore."},
            {10, 11, "5. Cucumber and melon are named too, in summer especially."},
            {10, 13, "6. Calm surroundings and fresh air are thought to suit you."},
            {10, 15, "7. Tradition favours regular meals for you, eaten without hurry."},
            {10, 17, "8. If a complaint lasts, see a doctor;"},
            {10, 18, "   no reading can replace one."},
        },
    }},

    // 3, Jupiter: nerves under strain, the skin; fruit and nuts.
    {{
        {
            {10, 3, "1. Strain on your nerves is the first thing tradition notes in you."},
            {10, 5, "2. Your skin is said to show strain as well."},
            {10, 7, "3. Moderate working hours are advised for you."},
            {10, 9, "4. Tradition puts beetroot, cherries and apples first for you."},
            {10, 11, "5. Pomegranate, pineapple and nuts are said to suit you as well."},
            {10, 13, "6. If a complaint lasts, see a doctor; no reading can replace one."},
        },
    }},

    // 4, Uranus (Rahu): complaints hard to name, head and back; greens.
    {{
        {
            {10, 3, "1. Ailments hard to put a name to are linked with you under Uranus."},
            {10, 5, "2. Anaemia, headaches and an aching back are said to trouble you."},
            {10, 7, "3. Spinach, sage and leafy greens are the foods said to suit you."},
            {10, 9, "4. You are advised to go easy on rich food and on stimulants."},
            {10, 11, "5. If a complaint lasts, see a doctor;"},
            {10, 12, "   no reading can replace one."},
        },
    }},

    // 5, Mercury: nerves and sleep; roots, oats and hazelnuts.
    {{
        {
            {10, 3, "1. Under Mercury, strain is said to show first in your nerves."},
            {10, 5, "2. Sleepless nights are said to follow when your mind races."},
            {10, 7, "3. Rest is advised, and you are said to recover fast."},
            {10, 9, "4. Carrots, parsnips and oats are Mercury's foods in the lore."},
            // An empty row stands inside this point, so its first line ends a sentence.
            {10, 11, "   Hazelnuts are thought to belong among them as well."},
            {10, 13, "5. Change suits you, yet fixed hours of sleep are said to help."},
            {10, 15, "6. If a complaint lasts, see a doctor; no reading can replace one."},
        },
    }},

    // 6, Venus: throat, nose and lungs, later the heart; beans and fruit.
    {{
        {
            {10, 3, "1. Your throat, nose and lungs are the parts linked with Venus."},
            {10, 5, "2. Later in life your heart is said to ask for an easier pace."},
            {10, 7, "3. Beans, figs, melons and apples are the foods of Venus,"},
            {10, 8, "   and spinach is the green said to suit you."},
            {10, 10, "4. Open air and walking are advised for you."},
            {10, 12, "5. If a complaint lasts, see a doctor;"},
            {10, 13, "   no reading can replace one."},
        },
    }},

    // 7, Neptune (Ketu): a delicate frame, the skin, worry; light food.
    {{
        {
            {10, 3, "1. Tradition gives you a delicate constitution under Neptune."},
            {10, 5, "2. Your skin is said to be sensitive, and quick to perspire."},
            {10, 7, "3. Worry is said to tire you more than work does."},
            {10, 9, "4. Apples, lettuce and cucumber are the foods named for Neptune."},
            {10, 11, "5. Grape juice and mushrooms are said to suit you too."},
            {10, 13, "6. If a complaint lasts, see a doctor; no reading can replace one."},
        },
    }},

    // 8, Saturn: liver, joints, head and teeth; plain vegetarian food.
    {{
        {
            {10, 3, "1. Your liver and bile are the parts linked with Saturn."},
            {10, 5, "2. Rheumatism is said to trouble you."},
            {10, 7, "3. Headaches and aching teeth are said to occur too."},
            {10, 9, "4. Spinach, celery and carrots are Saturn's foods, and plain"},
            {10, 10, "   vegetarian meals are what tradition recommends for you."},
            {10, 12, "5. Warmth and regular habits are said to help you; damp does not."},
            {10, 14, "6. Tradition favours an unhurried walk each day."},
            {10, 16, "7. If a complaint lasts, see a doctor; no reading can replace one."},
        },
    }},

    // 9, Mars: fevers, inflammation, cuts; onions, garlic and ginger.
    // This block has no point 1: it starts at point 2.
    {{
        {
            {10, 3, "2. Mars is said to make you prone to fevers and inflammations."},
            {10, 5, "3. Haste is said to invite cuts and accidents, so work with care."},
            {10, 7, "4. Onions, garlic and leeks are counted the foods of Mars."},
            {10, 9, "5. Tomatoes, ginger and rhubarb are said to suit you as well."},
            {10, 11, "6. Tradition warns you off alcohol and rich food."},
            {10, 13, "7. Your energy runs high, and exercise is said to be its outlet."},
            {10, 15, "8. After a hard day, an early night is said to help."},
            {10, 17, "9. If a complaint lasts, see a doctor; no reading can replace one."},
        },
    }},
};

}  // namespace readings
