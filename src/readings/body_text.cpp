// Body, disease and food: one block per Fate Number. Each block opens by
// naming what tradition links with the number, and one point of every block
// says plainly that the reading goes beside a doctor's advice. Lines stand at
// column 10 on the rows the body screen expects.
#include "readings/texts.h"

namespace readings {

const std::vector<Block> body_text = {
    // 1, Sun: heart, circulation and eyes; sunlight, citrus and honey.
    {{
        {
            {10, 3, "1. Tradition links this number with the heart and the circulation."},
            {10, 5, "2. The eyes belong to the Sun as well; rest them after close work."},
            {10, 7, "3. You throw yourself into your work, and strain can build unnoticed."},
            {10, 9, "4. Sunlight and hours out of doors lift your spirits and your energy."},
            {10, 11, "5. Regular sleep and real breaks in the day keep your strength up."},
            {10, 13, "6. Oranges and lemons come first among the fruits for your number."},
            {10, 15, "7. Dates, raisins and honey suit you too, enjoyed in moderation."},
        },
        // Labels stand right-aligned under the two-digit one on this page.
        {
            {10, 3, " 8. Saffron is the Sun's spice and barley its grain, and both have"},
            {10, 4, "    a good place in your kitchen all through the year."},
            {10, 6, " 9. A walk in the open air and a calm end to the day suit you well."},
            {10, 8, "10. Read these notes beside your doctor's advice, not in place of it,"},
            {10, 9, "    and have any complaint that lingers looked at in good time."},
        },
    }},

    // 2, Moon: stomach and digestion, moods; cool, watery foods.
    {{
        {
            {10, 3, "1. Tradition links this number with the stomach and the digestion."},
            {10, 5, "2. Your moods and your health move together more than most people's."},
            {10, 7, "3. Worry and upset unsettle your appetite, so eat calmly and slowly."},
            {10, 9, "4. Cabbage and lettuce are good foods for your number."},
            {10, 11, "5. Cucumber and melon suit you well, above all in summer."},
            {10, 13, "6. Calm surroundings and fresh air bring you back to yourself."},
            {10, 15, "7. Take this reading alongside a doctor's advice, not instead of it."},
            {10, 17, "8. Simple meals at regular hours suit you best, and a walk by water"},
            {10, 18, "   at the end of a busy day settles both mind and body."},
        },
    }},

    // 3, Jupiter: nerves under strain, the skin; fruit and nuts.
    {{
        {
            {10, 3, "1. Tradition links this number with nerves strained by overwork."},
            {10, 5, "2. The skin is the other part of the body named for your number."},
            {10, 7, "3. Moderate working hours keep you cheerful and steady."},
            {10, 9, "4. Beetroot, cherries and apples deserve a place in your diet."},
            {10, 11, "5. Pomegranate, pineapple and a handful of nuts belong there too."},
            {10, 13, "6. Let this stand beside a doctor's advice; it cannot take its place."},
        },
    }},

    // 4, Uranus (Rahu): complaints hard to name, head and back; greens.
    {{
        {
            {10, 3, "1. Tradition links this number with complaints that are hard to name."},
            {10, 5, "2. Tiredness and anaemia are counted among its tendencies as well."},
            {10, 7, "3. Headaches and back trouble are also listed for your number."},
            {10, 9, "4. Spinach, sage and greens suit you; avoid rich food and stimulants."},
            {10, 11, "5. Any such complaint that lingers is worth having looked at; ask"},
            {10, 12, "   a doctor, whose word counts for far more than these old notes."},
        },
    }},

    // 5, Mercury: nerves and sleep; roots, oats and hazelnuts.
    {{
        {
            {10, 3, "1. Tradition links this number with the nerves; you live on yours."},
            {10, 5, "2. A busy mind can keep you awake; a quiet hour before bed helps."},
            {10, 7, "3. Rest and quiet restore your strength, and you recover quickly."},
            {10, 9, "4. Carrots, parsnips and oats are foods long linked with Mercury."},
            // An empty row stands inside this point.
            {10, 11, "   Hazelnuts join them, and they make a good light snack."},
            {10, 13, "5. Change and travel suit you, but keep regular hours for sleep."},
            {10, 15, "6. Your doctor knows your health; this reading only adds old lore."},
        },
    }},

    // 6, Venus: throat, nose and lungs, later the heart; beans and fruit.
    {{
        {
            {10, 3, "1. Tradition links this number with the throat, nose and lungs."},
            {10, 5, "2. In later years the heart asks for care; keep an easy pace of life."},
            {10, 7, "3. Beans, figs, melons and apples are good foods for you, and spinach"},
            {10, 8, "   has a place on your table as well."},
            {10, 10, "4. Walking in the open air is the habit that suits you best of all."},
            {10, 12, "5. A cheerful home does you good. Take all of this alongside what"},
            {10, 13, "   your doctor advises, and let the doctor have the last word."},
        },
    }},

    // 7, Neptune (Ketu): a delicate frame, the skin, worry; light food.
    {{
        {
            {10, 3, "1. Tradition links this number with a delicate constitution."},
            {10, 5, "2. Your skin is sensitive, and you may perspire easily."},
            {10, 7, "3. Worry tells on you more than hard work; share what troubles you."},
            {10, 9, "4. Apples, lettuce and cucumber are among the foods that suit you."},
            {10, 11, "5. Grape juice and mushrooms belong to your number too."},
            {10, 13, "6. A doctor's advice comes first; these notes only walk beside it."},
        },
    }},

    // 8, Saturn: liver, joints, head and teeth; plain vegetarian food.
    {{
        {
            {10, 3, "1. Tradition links this number with the liver and the bile."},
            {10, 5, "2. Stiff joints and rheumatism are tendencies given to Saturn."},
            {10, 7, "3. Headaches and trouble with the teeth may come at times."},
            {10, 9, "4. Spinach, celery and carrots belong to your number,"},
            {10, 10, "   and plain vegetarian meals suit you best of all."},
            {10, 12, "5. Warmth, regular habits and early nights suit you; avoid the damp."},
            {10, 14, "6. These old links go with a doctor's advice and do not replace it."},
            {10, 16, "7. Do not carry your worries alone; a quiet talk lightens them."},
        },
    }},

    // 9, Mars: fevers, inflammation, cuts; onions, garlic and ginger.
    // This block has no point 1: it starts at point 2.
    {{
        {
            {10, 3, "2. Tradition links this number with fevers and with inflammations."},
            {10, 5, "3. Haste can bring accidents and cuts, so take your time with tools."},
            {10, 7, "4. Onions, garlic and leeks are the foods of Mars."},
            {10, 9, "5. Tomatoes, ginger and rhubarb suit you as well."},
            {10, 11, "6. Go easy on alcohol and rich food; they do not agree with you."},
            {10, 13, "7. Your energy is great, and regular exercise puts it to good use."},
            {10, 15, "8. Let your temper cool before you act; anger costs you strength."},
            {10, 17, "9. Treat this as a companion to medical advice, not a substitute."},
        },
    }},
};

}  // namespace readings
