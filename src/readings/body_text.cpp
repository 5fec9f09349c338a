// Body, disease and food: one block per Fate Number. Each block opens by
// naming what tradition links with the number, and every health statement
// keeps that hedge: these are tendencies told of the number, not findings.
// The last point of every block is the same doctor's note, word for word, so
// no reader takes the lore for medical advice. Lines stand at column 10 on the
// rows the body screen expects.
#include "readings/texts.h"

namespace readings {

const std::string_view doctor_note =
    "Lasting complaints need a doctor; this goes beside, not instead.";

const std::vector<Block> body_text = {
    // 1, Sun: heart, circulation and eyes; sunlight, citrus and honey.
    {{
        {
            {10, 3, "1. Tradition links this number with the heart and the circulation."},
            {10, 5, "2. The eyes are said to be the Sun's as well; rest them often."},
            {10, 7, "3. Tradition warns most of overwork, for strain can build unseen."},
            {10, 9, "4. Sunlight and hours out of doors lift the spirits and the energy."},
            {10, 11, "5. Regular sleep and real breaks in the day keep strength up."},
            {10, 13, "6. Oranges and lemons come first among the fruits for this number."},
            {10, 15, "7. Dates, raisins and honey belong to it too, taken in moderation."},
        },
        // Labels stand right-aligned under the two-digit one on this page.
        {
            {10, 3, " 8. Saffron is the Sun's spice and barley its grain, and both have"},
            {10, 4, "    a good place in the kitchen all through the year."},
            {10, 6, " 9. A walk in the open air and a calm end to the day do you good."},
            {10, 8, "10. Lasting complaints need a doctor;"},
            {10, 9, "    this goes beside, not instead."},
        },
    }},

    // 2, Moon: stomach and digestion, moods; cool, watery foods.
    {{
        {
            {10, 3, "1. Tradition links this number with the stomach and the digestion."},
            {10, 5, "2. Moods and health are said to move together for this number."},
            {10, 7, "3. Worry is said to upset the appetite, so eat calmly and slowly."},
            {10, 9, "4. Cabbage and lettuce are good foods for this number."},
            {10, 11, "5. Cucumber and melon belong to the Moon, above all in summer."},
            {10, 13, "6. Calm surroundings and fresh air bring you back to yourself."},
            {10, 15, "7. Simple meals at regular hours and a walk by water settle you."},
            {10, 17, "8. Lasting complaints need a doctor;"},
            {10, 18, "   this goes beside, not instead."},
        },
    }},

    // 3, Jupiter: nerves under strain, the skin; fruit and nuts.
    {{
        {
            {10, 3, "1. Tradition links this number with nerves strained by overwork."},
            {10, 5, "2. Skin complaints are also said to come with Jupiter's number."},
            {10, 7, "3. Moderate working hours keep the mind cheerful and steady."},
            {10, 9, "4. Beetroot, cherries and apples deserve a place in your diet."},
            {10, 11, "5. Pomegranate, pineapple and a handful of nuts belong there too."},
            {10, 13, "6. Lasting complaints need a doctor; this goes beside, not instead."},
        },
    }},

    // 4, Uranus (Rahu): complaints hard to name, head and back; greens.
    {{
        {
            {10, 3, "1. Tradition links this number with complaints hard to name."},
            {10, 5, "2. Tiredness, anaemia, headaches and back trouble are listed too."},
            {10, 7, "3. Spinach, sage and other greens are the foods of this number."},
            {10, 9, "4. Go easy on rich meals, strong coffee, tea and other stimulants."},
            {10, 11, "5. Lasting complaints need a doctor;"},
            {10, 12, "   this goes beside, not instead."},
        },
    }},

    // 5, Mercury: nerves and sleep; roots, oats and hazelnuts.
    {{
        {
            {10, 3, "1. Tradition links this number with the nerves and nervous strain."},
            {10, 5, "2. A busy mind can keep you awake; a quiet hour before bed helps."},
            {10, 7, "3. With rest and quiet, recovery is said to come quickly."},
            {10, 9, "4. Carrots, parsnips and oats are foods long linked with Mercury."},
            // An empty row stands inside this point.
            {10, 11, "   Hazelnuts join them, and a handful makes a good light snack."},
            {10, 13, "5. Change and travel are welcome, but keep regular hours for sleep."},
            {10, 15, "6. Lasting complaints need a doctor; this goes beside, not instead."},
        },
    }},

    // 6, Venus: throat, nose and lungs, later the heart; beans and fruit.
    {{
        {
            {10, 3, "1. Tradition links this number with the throat, nose and lungs."},
            {10, 5, "2. Later in life the heart is said to need care; keep an easy pace."},
            {10, 7, "3. Beans, figs, melons and apples are good foods for Venus, and"},
            {10, 8, "   spinach has a place on the table as well."},
            {10, 10, "4. Walking in the open air is the habit Venus favours most."},
            {10, 12, "5. Lasting complaints need a doctor;"},
            {10, 13, "   this goes beside, not instead."},
        },
    }},

    // 7, Neptune (Ketu): a delicate frame, the skin, worry; light food.
    {{
        {
            {10, 3, "1. Tradition links this number with a delicate constitution."},
            {10, 5, "2. The skin is said to be sensitive and quick to perspire."},
            {10, 7, "3. Worry is said to tire you more than work; share your troubles."},
            {10, 9, "4. Apples, lettuce and cucumber are among the foods of Neptune."},
            {10, 11, "5. Grape juice and mushrooms belong to this number too."},
            {10, 13, "6. Lasting complaints need a doctor; this goes beside, not instead."},
        },
    }},

    // 8, Saturn: liver, joints, head and teeth; plain vegetarian food.
    {{
        {
            {10, 3, "1. Tradition links this number with the liver and the bile."},
            {10, 5, "2. Stiff joints and rheumatism are tendencies given to Saturn."},
            {10, 7, "3. Headaches and trouble with the teeth are listed for it as well."},
            {10, 9, "4. Spinach, celery and carrots belong to this number,"},
            {10, 10, "   and plain vegetarian meals are said to serve it best of all."},
            {10, 12, "5. Warmth, regular habits and early nights help; keep out of damp."},
            {10, 14, "6. Worries carried alone weigh double; a quiet talk lightens them."},
            {10, 16, "7. Lasting complaints need a doctor; this goes beside, not instead."},
        },
    }},

    // 9, Mars: fevers, inflammation, cuts; onions, garlic and ginger.
    // This block has no point 1: it starts at point 2.
    {{
        {
            {10, 3, "2. Tradition links this number with fevers and with inflammations."},
            {10, 5, "3. Haste is said to bring accidents and cuts; take time with tools."},
            {10, 7, "4. Onions, garlic and leeks are the foods of Mars."},
            {10, 9, "5. Tomatoes, ginger and rhubarb are counted among them as well."},
            {10, 11, "6. Go easy on alcohol and rich food; Mars is said to take them ill."},
            {10, 13, "7. Energy runs high, and regular exercise puts it to good use."},
            {10, 15, "8. After a hard day, cool water and an early night restore you."},
            {10, 17, "9. Lasting complaints need a doctor; this goes beside, not instead."},
        },
    }},
};

}  // namespace readings
