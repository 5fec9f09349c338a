// Birth-date characteristics: one family per Birth Number, one block per day of
// the month. Lines stand at column 8 on the rows the birth-date screen expects;
// a day of 10 or more reads its root through the shade of its own compound,
// told in words, never by a bare numeral. Every block names its day, as an
// ordinal, somewhere in its first point and speaks to the reader as "you".
// The warnings the general reading gives a number (temper, pride, loneliness,
// late reward) are not made again here, as the same customer reads both.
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
        {8, 12, "2. Its old name is the wheel of fortune, and your own will turns it."},
        {8, 14, "3. Honour and good faith matter to you, and they earn you trust."},
        {8, 16, "4. Ups and downs may come, yet you climb back by your own effort."},
    }},
    {19, {
        {8, 12, "1. A bright, assured and sunny nature is the gift of the 19th."},
        {8, 14, "2. Tradition calls it the prince of heaven, a sign of esteem and joy."},
    }},
    {28, {
        {8, 10, "1. Drive and independence mark a birthday on the 28th."},
        {8, 12, "2. The day is one of contradictions: what you gain through others"},
        {8, 13, "   can be lost through them too, so give your trust with care."},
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
        {8, 10, "1. The 11th gives you a tender heart and a strong intuition."},
        {8, 12, "2. It warns of hidden trials, some of them brought by other people."},
        {8, 14, "3. Your faith may be tested at times, and it often returns stronger."},
        {8, 16, "4. Confide only in people you know well."},
    }},
    {20, {
        {8, 10, "1. Sensitivity and care are the marks of your birthday, the 20th."},
        {8, 12, "2. Its old name is the awakening: a new aim waits down your road."},
        {8, 14, "3. You may hesitate long, yet when the call comes at last"},
        {8, 15, "   you answer it with your whole heart and do not look back."},
    }},
    {29, {
        {8, 10, "1. Imagination and romance come with a birthday on the 29th."},
        {8, 12, "2. Uncertain spells may come, and not every friend proves reliable."},
        {8, 14, "3. Love may test you more than once, yet your heart stays true,"},
        {8, 15, "   and beside a steady partner it finds its peace at last."},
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
        {8, 12, "2. Tradition links this day with sacrifice for the plans of others."},
        {8, 14, "3. People admire how much you carry for them, but do not let them"},
        {8, 15, "   lean too hard, for your own hopes need your strength as well."},
    }},
    {21, {
        {8, 12, "1. The 21st favours hard work and discipline, and you have both."},
        {8, 14, "2. Called the crown, it stands for victory after long effort."},
        {8, 16, "3. You like order and respect, and you give both in good measure."},
    }},
    {30, {
        {8, 10, "1. The 30th hands you a thinker's mind and care in your work."},
        {8, 12, "2. Step by step you reason a matter out, and your conclusions hold."},
        {8, 14, "3. Your mind often runs ahead of the crowd."},
        {8, 16, "4. Now and then you leave company behind for some hours alone,"},
        {8, 17, "   and come back to it with a clearer view of things."},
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
        {8, 12, "2. Change follows you, and you often turn upheaval to good account."},
        {8, 14, "3. Tradition sees no bad luck in the day, only renewal and power."},
        {8, 16, "4. Good at organising, you still like to work on your own."},
    }},
    {22, {
        {8, 10, "1. An unusual outlook and a kind heart come with the 22nd."},
        {8, 12, "2. You form views of your own and rarely borrow anyone else's."},
        {8, 14, "3. Tradition warns of illusion: kind people like you can be misled."},
        {8, 16, "4. Test a fine promise well, and ask for proof before relying on it."},
    }},
    {31, {
        {8, 12, "1. Your birthday, the 31st, brings an original, self-reliant mind."},
        {8, 14, "2. You follow your own road, even if you must walk it alone."},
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
        {8, 12, "2. You deal easily with every kind of person and business."},
        {8, 14, "3. Travel and fresh ground suit you; sameness wears you down."},
        {8, 16, "4. Quick thinking and a ready tongue win people over."},
        {8, 18, "5. Tradition warns against speculation: leave games of chance alone."},
        {8, 20, "6. Take extra care on journeys, and look twice before you leap."},
        {8, 22, "7. A busy mind is glad of an hour's rest each day."},
    }},
    {23, {
        {8, 11, "1. The 23rd is cheerful, quick and versatile, and so are you."},
        {8, 13, "2. Tradition names it the lion's royal star, said to favour success."},
        {8, 15, "3. Help often comes from people above you, at work and elsewhere,"},
        {8, 16, "   and a word from the right person can open a door when it matters."},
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
        {8, 14, "2. Tradition gives it persuasion: your words can work magic."},
        {8, 16, "3. Kindness you give tends to come back to you."},
    }},
    {24, {
        {8, 11, "1. Born on the 24th, you are tender-hearted and true to your family."},
        {8, 12, "   A warm, peaceful home means more to you than almost anything."},
        {8, 14, "2. Tradition links it with love, money and favour from the powerful."},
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
        {8, 14, "2. In tradition it is the tower struck, a warning of sudden turns."},
        {8, 16, "3. Plan with care, and when an inner voice says wait, wait."},
    }},
    {25, {
        {8, 12, "1. Deep thought and a mystical streak belong to the 25th."},
        {8, 14, "2. Hard times make you stronger, and experience is your best teacher."},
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
        {8, 12, "2. In the old lore it is the star. What you build with patience"},
        {8, 13, "   can keep your name alive when the work is long finished."},
        {8, 15, "3. Loyal and deep in feeling, you rarely let either show."},
        {8, 17, "4. Peace and love tend to grow in your life as the years go on."},
    }},
    {26, {
        {8, 10, "1. Born on the 26th, you are earnest, patient and strong of will."},
        {8, 11, "   Heavy work holds no fear for you, and you see it through."},
        {8, 13, "2. The day carries a warning about partners: choose them slowly."},
        {8, 15, "3. Speculation is the other risk: leave quick gains from chance"},
        {8, 16, "   alone, and put your trust in steady work instead."},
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
        {8, 14, "2. Tradition links the day with worldly struggle and family quarrels."},
        {8, 16, "3. It also warns of deceit, so test fair words before you trust them."},
    }},
    {27, {
        {8, 12, "1. Spirit, courage and a wish for action come with the 27th."},
        {8, 14, "2. Tradition calls it the sceptre, a sign of command."},
        {8, 16, "3. An inventive mind keeps your plans from staying on paper for long."},
    }},
};

}  // namespace readings
