// Birth-date characteristics: one family per Birth Number, one block per day of
// the month. Lines stand at column 8 on the rows the birth-date screen expects;
// a day of 10 or more reads its root through the rulers of its two figures,
// named, never by a bare numeral. The meanings of the compounds belong to the
// name reading, which the same customer reads beside this one, so no day
// repeats them. Every block names its day, as an ordinal, somewhere in its
// first point and speaks to the reader as "you". The warnings the general
// reading gives a number (temper, pride, loneliness, late reward) are not
// made again here either.
#include "readings/texts.h"

namespace readings {

// Sun: leadership and will.
const std::vector<Keyed> pec_date_f1 = {
    {1, {
        {8, 10, "1. The 1st is the Sun's own day, its number at its purest."},
        {8, 12, "2. You tend to act first and ask leave afterwards, if at all."},
        {8, 14, "3. Your views are firm and your will is your own; you do your best"},
        {8, 15, "   work when nobody stands over you handing out orders."},
        {8, 17, "4. Ambition wakes early, and new ideas arrive in a steady stream;"},
        {8, 18, "   you like to see them carried out in your own way."},
        {8, 20, "5. Asking for help comes hard to you, though it costs you nothing."},
    }},
    {10, {
        {8, 10, "1. Confident and inventive, you were born on the 10th."},
        {8, 12, "2. You have the Sun's drive in full, with nothing to soften it."},
        {8, 14, "3. You make your own chances, and fresh starts delight you."},
        {8, 16, "4. Ups and downs may come, yet you climb back by your own effort."},
    }},
    {19, {
        {8, 12, "1. The 19th joins the Sun's confidence to the courage of Mars."},
        {8, 14, "2. Bright and warm, you win people over, and you rarely give up."},
    }},
    {28, {
        {8, 10, "1. Drive and independence mark a birthday on the 28th."},
        {8, 12, "2. The Moon and Saturn share its figures, so you are kinder than"},
        {8, 13, "   you look, and quick to notice when someone needs a hand."},
        {8, 15, "3. Like the Sun rising each morning, you can begin afresh,"},
        {8, 16, "   and after a setback you stand up with your courage whole."},
    }},
};

// Moon: gentleness and feeling.
const std::vector<Keyed> pec_date_f2 = {
    {2, {
        {8, 12, "1. Born on the 2nd, you speak softly and dream freely."},
        {8, 14, "2. A friend's sorrow soon becomes your own."},
        {8, 16, "3. A born peacemaker, you find it hard to choose between two paths."},
    }},
    {11, {
        {8, 10, "1. The 11th doubles the Sun's figure, yet adds up to the gentle Moon."},
        {8, 12, "2. You are tender and intuitive, yet stronger than people expect."},
        {8, 14, "3. When others hesitate, an inner certainty often keeps you steady."},
        {8, 16, "4. A hunch of yours is worth listening to."},
    }},
    {20, {
        {8, 10, "1. Sensitivity and care are the marks of your birthday, the 20th."},
        {8, 12, "2. The Moon's figure stands alone in it, and feeling guides you."},
        {8, 14, "3. You may hesitate long, yet when the moment comes at last"},
        {8, 15, "   you act with your whole heart and do not look back."},
    }},
    {29, {
        {8, 10, "1. Imagination and romance come with a birthday on the 29th."},
        {8, 12, "2. The Moon's softness meets the fire of Mars, so moods can swing."},
        {8, 14, "3. Love matters greatly to you, and your heart stays true"},
        {8, 15, "   through changes that would shake a lighter one."},
    }},
};

// Jupiter: duty, order and merit.
const std::vector<Keyed> pec_date_f3 = {
    {3, {
        {8, 12, "1. Things done properly and in order: that is the wish of the 3rd."},
        {8, 14, "2. Your promises are kept, and people come to count on them."},
        {8, 16, "3. Good manners and a sense of fairness win you friends everywhere."},
    }},
    {12, {
        {8, 10, "1. The 12th makes you conscientious, with a liking for order."},
        {8, 12, "2. Its two figures join the Sun's will and the Moon's tact."},
        {8, 14, "3. People admire how much you carry for them, but do not let them"},
        {8, 15, "   lean too hard, for your own hopes need your strength as well."},
    }},
    {21, {
        {8, 12, "1. The 21st favours hard work and discipline, and you have both."},
        {8, 14, "2. Moon and Sun share the day, so you lead gently and listen well."},
        {8, 16, "3. You like order and respect, and you give both in good measure."},
    }},
    {30, {
        {8, 10, "1. The 30th hands you a thinker's mind and care in your work."},
        {8, 12, "2. Jupiter's figure stands alone in it, so duty and order come first."},
        {8, 14, "3. A job worth doing, you do properly, even when no one is looking."},
        {8, 16, "4. Those in charge soon notice your care, and trust follows,"},
        {8, 17, "   though you would rather earn it than be handed it."},
    }},
};

// Uranus: the other side of things.
const std::vector<Keyed> pec_date_f4 = {
    {4, {
        {8, 12, "1. Born on the 4th, you turn every question over before you answer."},
        {8, 14, "2. A rule has to make sense to you before you will keep it."},
        {8, 16, "3. Fashion and custom matter little; you would rather be yourself."},
    }},
    {13, {
        {8, 10, "1. Unconventional and full of surprises: that is the 13th."},
        {8, 12, "2. The Sun's will and Jupiter's order meet in it: you plan boldly."},
        {8, 14, "3. Rules that make no sense do not hold you for long."},
        {8, 16, "4. Good at organising, you still like to work on your own."},
    }},
    {22, {
        {8, 10, "1. An unusual outlook and a kind heart come with the 22nd."},
        {8, 12, "2. You form views of your own and rarely borrow anyone else's."},
        {8, 14, "3. The Moon's figure, twice over, makes you gentler than you seem."},
        {8, 16, "4. In a quarrel you are often the one who makes the peace."},
    }},
    {31, {
        {8, 12, "1. Your birthday, the 31st, brings an original, self-reliant mind."},
        {8, 14, "2. Plans of your own keep you busy, and you see most of them through."},
        {8, 16, "3. You organise well, and your few friends stay for years."},
    }},
};

// Mercury: quickness and change.
const std::vector<Keyed> pec_date_f5 = {
    {5, {
        {8, 11, "1. Quick in mind and quick on your feet, you were born on the 5th."},
        {8, 12, "   Anything new, a face, a road or an idea, lifts your spirits."},
        {8, 14, "2. You learn best by doing, not by reading about it."},
        {8, 16, "3. Many interests run side by side, and each teaches you something."},
    }},
    {14, {
        {8, 10, "1. Lively, clever and always on the move: so runs the 14th."},
        {8, 12, "2. Its figures add the Sun's drive and a taste for the unusual."},
        {8, 14, "3. Travel and fresh ground suit you; sameness wears you down."},
        {8, 16, "4. Quick thinking and a ready tongue win people over."},
        {8, 18, "5. You can turn your hand to almost anything, and often do."},
        {8, 20, "6. Plans change fast with you, so tell others when they do."},
        {8, 22, "7. A busy mind is glad of an hour's rest each day."},
    }},
    {23, {
        {8, 11, "1. The 23rd is cheerful, quick and versatile, and so are you."},
        {8, 13, "2. Behind the wit stand the Moon's charm and Jupiter's sense of duty."},
        {8, 15, "3. At ease with all kinds of people, you learn something from each;"},
        {8, 16, "   variety keeps you bright, while routine dulls you."},
    }},
};

// Venus: love, home and harmony.
const std::vector<Keyed> pec_date_f6 = {
    {6, {
        {8, 10, "1. Warm-hearted, as the 6th makes you, you find your joy in a home"},
        {8, 11, "   full of the people you love and easy laughter."},
        {8, 13, "2. Music, colour and design: the arts are a home for your gifts."},
        {8, 15, "3. There is a pull about you that others feel before you speak."},
        {8, 17, "4. You would rather keep the peace at home than win an argument."},
    }},
    {15, {
        {8, 12, "1. Affection flows easily from you, a gift of the 15th."},
        {8, 14, "2. Sun and Mercury stand in its figures: warmth, and a quick tongue."},
        {8, 16, "3. Kindness you give tends to come back to you."},
    }},
    {24, {
        {8, 11, "1. Born on the 24th, you are tender-hearted and true to your family."},
        {8, 12, "   A warm, peaceful home means more to you than almost anything."},
        {8, 14, "2. Gentle as you are, you keep opinions of your own."},
        {8, 16, "3. Artistic and kind, you are quick to mend a quarrel."},
    }},
};

// Neptune: the inward, independent mind.
const std::vector<Keyed> pec_date_f7 = {
    {7, {
        {8, 10, "1. The 7th gives you a thoughtful mind that goes its own way."},
        {8, 12, "2. Books and study are a pleasure, and you can lose yourself in them."},
        {8, 14, "3. You notice what others miss, and you keep it to yourself."},
        {8, 16, "4. New scenes refresh you more than rest at home does."},
    }},
    {16, {
        {8, 12, "1. The 16th makes you private and reflective."},
        {8, 14, "2. The Sun and Venus in its figures put warmth behind the reserve."},
        {8, 16, "3. You think a long time before you speak, and then speak well."},
    }},
    {25, {
        {8, 12, "1. Deep thought and a mystical streak belong to the 25th."},
        {8, 14, "2. From the Moon and Mercury come imagination and a quick mind."},
        {8, 16, "3. Water and distant places give you the room you need."},
    }},
};

// Saturn: patience and purpose.
const std::vector<Keyed> pec_date_f8 = {
    {8, {
        {8, 12, "1. Strength of purpose and a steady will are gifts of the 8th."},
        {8, 14, "2. Responsibility does not frighten you; you take it on and keep it."},
        {8, 16, "3. Your respect, once won, is given for life."},
    }},
    {17, {
        {8, 10, "1. People find you steady and hard to discourage, a mark of the 17th."},
        {8, 12, "2. Its figures join the Sun's drive to Neptune's depth, and both"},
        {8, 13, "   come to rest in Saturn's patience."},
        {8, 15, "3. Serious work suits you, and you like to see it finished well."},
        {8, 17, "4. You keep in touch with old friends for years."},
    }},
    {26, {
        {8, 10, "1. Born on the 26th, you are earnest, patient and strong of will."},
        {8, 11, "   Heavy work holds no fear for you, and you see it through."},
        {8, 13, "2. The Moon and Venus in it make your heart softer than it looks."},
        {8, 15, "3. Home and family mean a great deal, and you work hard to give"},
        {8, 16, "   them a settled, comfortable life."},
    }},
};

// Mars: courage and fire.
const std::vector<Keyed> pec_date_f9 = {
    {9, {
        // The layout leaves row 15 empty, so the point's first line ends a sentence.
        {8, 12, "1. Courage to spare and energy to match: that is the 9th."},
        {8, 14, "2. For a friend in trouble you stand up at once, whatever it costs."},
        {8, 16, "   That speed of heart is the gift of Mars, and friends remember it."},
    }},
    {18, {
        {8, 12, "1. Bold and tireless, you were born on the 18th, and seldom give up."},
        {8, 14, "2. Behind your courage stand the Sun's will and Saturn's persistence."},
        {8, 16, "3. You protect those weaker than you, and they know it."},
    }},
    {27, {
        {8, 12, "1. Spirit, courage and a wish for action come with the 27th."},
        {8, 14, "2. The Moon and Neptune lend you a dreamer's imagination."},
        {8, 16, "3. An inventive mind keeps your plans from staying on paper for long."},
    }},
};

}  // namespace readings
