// Body, disease and food: one block per Fate Number. Every point speaks of
// tendencies, and of the foods and habits said to suit the number; none of it
// is advice in place of a doctor's. Lines stand at column 10 on the rows the
// body screen expects.
#include "readings/texts.h"

namespace readings {

const std::vector<Block> body_text = {
    // 1, Sun: heart, circulation and eyes; sunlight, citrus and honey.
    {{
        {
            {10, 3, "1. People of this number are said to have strong, lively bodies."},
            {10, 5, "2. The heart and circulation are the parts said to need your care."},
            {10, 7, "3. Your eyes tend to tire with long use; rest them often."},
            {10, 9, "4. You tend to overwork, and strain is said to tell on you in time."},
            {10, 11, "5. Sunlight and fresh air are said to lift your spirits."},
            {10, 13, "6. Regular sleep and times of rest tend to keep your energy up."},
            {10, 15, "7. Oranges and lemons are among the fruits said to suit your number."},
        },
        // Labels stand right-aligned under the two-digit one on this page.
        {
            {10, 3, " 8. Dates, raisins and honey are counted among your foods, taken in"},
            {10, 4, "    moderation, and saffron is the spice tradition gives your number."},
            {10, 6, " 9. Barley is said to be a good grain for people of this number."},
            {10, 8, "10. Gentle exercise in the open air and a calm end to the day are"},
            {10, 9, "    the habits most often said to suit people of the Sun."},
        },
    }},

    // 2, Moon: stomach and digestion, moods; cool, watery foods.
    {{
        {
            {10, 3, "1. People of this number are said to be sensitive in body as in mind."},
            {10, 5, "2. The stomach and digestion are the parts said to need your care."},
            {10, 7, "3. Your moods are said to affect your health more than most."},
            {10, 9, "4. Worry and upset tend to unsettle your appetite; eat calmly."},
            {10, 11, "5. Cabbage and lettuce are said to be good foods for your number."},
            {10, 13, "6. Cucumber and melon are said to suit you well, above all in summer."},
            {10, 15, "7. Calm surroundings and fresh air are said to restore you quickly."},
            {10, 17, "8. Walks near water and simple, regular meals are the habits said"},
            {10, 18, "   to suit you best; try not to rush your food when you are tired."},
        },
    }},

    // 3, Jupiter: nerves under strain, the skin; fruit and nuts.
    {{
        {
            {10, 3, "1. People of this number are said to strain their nerves by overwork."},
            {10, 5, "2. Skin complaints are a tendency said to go with your number."},
            {10, 7, "3. Moderate working hours are said to keep you cheerful and steady."},
            {10, 9, "4. Beetroot, cherries and apples are said to be good foods for you."},
            {10, 11, "5. Pomegranate and pineapple are also counted among your fruits."},
            {10, 13, "6. A handful of nuts and plain, regular meals are said to suit you."},
        },
    }},

    // 4, Uranus (Rahu): ailments hard to name, head and back; greens.
    {{
        {
            {10, 3, "1. People of this number are said to have ailments hard to name."},
            {10, 5, "2. Tradition also links your number with tiredness and anaemia."},
            {10, 7, "3. Headaches and a weak back are said to trouble you at times."},
            {10, 9, "4. Spinach, sage and fresh greens are said to suit you well."},
            {10, 11, "5. Rich food and strong stimulants are said not to agree with you;"},
            {10, 12, "   simple meals and regular rest are the habits said to suit you."},
        },
    }},

    // 5, Mercury: nerves and sleep; roots, oats and hazelnuts.
    {{
        {
            {10, 3, "1. People of this number tend to live on their nerves."},
            {10, 5, "2. Nervous strain is said to be the main thing for you to watch."},
            {10, 7, "3. You may find it hard to sleep when your mind is busy."},
            {10, 9, "4. Carrots, parsnips and oats are foods long linked with Mercury."},
            // An empty row stands inside this point.
            {10, 11, "   Hazelnuts are said to suit you too, as a light snack."},
            {10, 13, "5. Rest and quiet are said to restore your strength and your calm."},
            {10, 15, "6. A calm hour before bed is a habit said to help you sleep well."},
        },
    }},

    // 6, Venus: throat, nose and lungs, later the heart; beans and fruit.
    {{
        {
            {10, 3, "1. People of this number are said to be sound in health as a rule."},
            {10, 5, "2. The throat, nose and lungs are said to be your tender points."},
            {10, 7, "3. In later years the heart is said to need attention; an easy pace"},
            {10, 8, "   of life and a cheerful home are said to help you stay well."},
            {10, 10, "4. Beans, figs, melons and apples are said to be good foods for you."},
            {10, 12, "5. Spinach is said to suit you, and walking in the open air is the"},
            {10, 13, "   habit most often said to suit people of this number."},
        },
    }},

    // 7, Neptune (Ketu): a delicate frame, the skin, worry; light food.
    {{
        {
            {10, 3, "1. People of this number are said to have a delicate constitution."},
            {10, 5, "2. The skin is said to be sensitive, and you may perspire easily."},
            {10, 7, "3. Worry is said to affect your health more than hard work does."},
            {10, 9, "4. Apples, lettuce and cucumber are among the foods said to suit you."},
            {10, 11, "5. Grape juice and mushrooms are also said to suit your number."},
            {10, 13, "6. Freedom from worry and quiet time by water are said to help you."},
        },
    }},

    // 8, Saturn: liver, joints, head and teeth; plain vegetarian food.
    {{
        {
            {10, 3, "1. For people of this number, liver and bile are said to need care."},
            {10, 5, "2. Stiff joints and rheumatism are tendencies linked with Saturn."},
            {10, 7, "3. Headaches and trouble with the teeth are said to come at times."},
            {10, 9, "4. Spinach, celery and carrots are said to be good foods for you,"},
            {10, 10, "   and plain vegetarian meals are said to suit you best of all."},
            {10, 12, "5. Warmth is said to help you; avoid damp and cold where you can."},
            {10, 14, "6. Regular habits and early nights are said to suit you well."},
            {10, 16, "7. Do not carry worries alone; a quiet talk is said to ease you."},
        },
    }},

    // 9, Mars: fevers, inflammation, cuts; onions, garlic and ginger.
    // This block has no point 1: it starts at point 2.
    {{
        {
            {10, 3, "2. People of this number are said to be prone to fevers at times."},
            {10, 5, "3. Inflammations, too, are a tendency linked with Mars."},
            {10, 7, "4. Haste is said to bring accidents and cuts; take your time."},
            {10, 9, "5. Onions, garlic and leeks are the foods tradition gives to Mars."},
            {10, 11, "6. Tomatoes, ginger and rhubarb are said to suit you as well."},
            {10, 13, "7. It is said to be wise for you to go easy on alcohol and rich food."},
            {10, 15, "8. Your energy is great; regular exercise is said to use it well."},
            {10, 17, "9. A calm pause before you act is said to spare you much strain."},
        },
    }},
};

}  // namespace readings
