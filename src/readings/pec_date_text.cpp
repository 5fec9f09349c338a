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
        {8, 14, "3. Your views are firm and you trust your judgement; you do your best"},
        {8, 15, "   work on a task that is wholly yours from start to finish."},
        {8, 17, "4. New ideas arrive in a steady stream, and you like to see them"},
        {8, 18, "   carried out in the way you first pictured them."},
        {8, 20, "5. You are seldom idle, and a day without a goal feels long to you."},
    }},
    {10, {
        {8, 10, "1. Confident and inventive, you were born on the 10th."},
        {8, 12, "2. You have the Sun's drive in full, with nothing to soften it."},
        {8, 14, "3. Fresh starts delight you, and a blank page holds no fear."},
        {8, 16, "4. You speak your mind plainly, and people know where they stand."},
    }},
    {19, {
        {8, 12, "1. The 19th gives you the Sun's confidence and the courage of Mars."},
        {8, 14, "2. Bright and warm, you win people over, and you rarely give up."},
    }},
    {28, {
        {8, 10, "1. Drive and independence mark a birthday on the 28th."},
        {8, 12, "2. The Moon gives you a gentle heart, one that is quick"},
        {8, 13, "   to notice when someone needs a hand, and Saturn adds depth."},
        {8, 15, "3. Like the Sun rising each morning, you bring light into a room,"},
        {8, 16, "   and people are glad to see you when you arrive."},
    }},
};

// Moon: gentleness and feeling.
const std::vector<Keyed> pec_date_f2 = {
    {2, {
        {8, 12, "1. Born on the 2nd, you speak softly and dream freely."},
        {8, 14, "2. A friend's sorrow soon becomes your own."},
        {8, 16, "3. Old places and old friends keep a strong hold on your heart."},
    }},
    {11, {
        {8, 10, "1. The 11th holds the Sun twice, yet its root is the gentle Moon."},
        {8, 12, "2. You are tender and intuitive, with a firmness few suspect."},
        {8, 14, "3. When others hesitate, an inner certainty keeps you steady."},
        {8, 16, "4. A hunch of yours is worth listening to."},
    }},
    {20, {
        {8, 10, "1. Born on the 20th, you are sensitive and caring."},
        {8, 12, "2. Feeling guides you more than reason, as the Moon would have it."},
        {8, 14, "3. You may hesitate long, yet when the moment comes at last"},
        {8, 15, "   you act with your whole heart and do not look back."},
    }},
    {29, {
        {8, 10, "1. Imagination and romance come with a birthday on the 29th."},
        {8, 12, "2. Soft as the Moon, then hot as Mars, your moods can swing."},
        {8, 14, "3. Love matters greatly to you, and your heart stays true"},
        {8, 15, "   through changes that would shake a lighter one."},
    }},
};

// Jupiter: duty, order and merit.
const std::vector<Keyed> pec_date_f3 = {
    {3, {
        {8, 12, "1. Things done properly and in order: that is the wish of the 3rd."},
        {8, 14, "2. Your promises are kept, and people come to count on them."},
        {8, 16, "3. Good manners and a fair mind are said to draw friends."},
    }},
    {12, {
        {8, 10, "1. The 12th makes you conscientious, with a liking for order."},
        {8, 12, "2. You have the Sun's will, tempered by the Moon's tact."},
        {8, 14, "3. You talk well and listen well, and people enjoy your company;"},
        {8, 15, "   an hour with you can leave a friend in better spirits."},
    }},
    {21, {
        {8, 12, "1. The 21st favours hard work and discipline, and you have both."},
        {8, 14, "2. Moon and Sun share the day, so you lead gently and listen well."},
        {8, 16, "3. You like order and respect, and you give both in good measure."},
    }},
    {30, {
        {8, 10, "1. The 30th brings a sociable nature and a love of things done well."},
        {8, 12, "2. Jupiter rules the day alone, and like Jupiter you value fair play."},
        {8, 14, "3. Company cheers you, and your good humour makes friends quickly."},
        {8, 16, "4. Praise pleases you less than a plan that works, and you like"},
        {8, 17, "   to see your efforts add up to something that lasts."},
    }},
};

// Uranus: the other side of things.
const std::vector<Keyed> pec_date_f4 = {
    {4, {
        {8, 12, "1. Born on the 4th, you turn every question over before you answer."},
        {8, 14, "2. You like to know the reason for a thing before you accept it."},
        {8, 16, "3. People trust you to be honest with them, even when it stings."},
    }},
    {13, {
        {8, 10, "1. Unconventional and full of surprises: that is the 13th."},
        {8, 12, "2. You plan boldly, with the Sun's will and Jupiter's sense of order."},
        {8, 14, "3. You say what you think, even when it is not what people want."},
        {8, 16, "4. Good at organising, you still like to work on your own."},
    }},
    {22, {
        {8, 10, "1. An unusual outlook and a kind heart come with the 22nd."},
        {8, 12, "2. You form your views by yourself and rarely borrow anyone else's."},
        {8, 14, "3. Both digits are the Moon's, and she lends you a gentle touch."},
        {8, 16, "4. In a quarrel you are usually the one who makes the peace."},
    }},
    {31, {
        {8, 12, "1. Your birthday, the 31st, brings an original, self-reliant mind."},
        {8, 14, "2. Plans of your own keep you busy, and you see most of them through."},
        {8, 16, "3. You organise well, and the friends you make stay for years."},
    }},
};

// Mercury: quickness and change.
const std::vector<Keyed> pec_date_f5 = {
    {5, {
        {8, 11, "1. Born on the 5th, you are nimble in mind and light on your feet."},
        {8, 12, "   Anything new, a face, a road or an idea, lifts your spirits."},
        {8, 14, "2. You learn more by doing than by reading."},
        {8, 16, "3. Many interests run side by side, and each teaches you something."},
    }},
    {14, {
        {8, 10, "1. Lively, clever and always on the move: so runs the 14th."},
        {8, 12, "2. Your drive comes from the Sun, your taste for novelty from Uranus."},
        {8, 14, "3. Travel and fresh ground suit you; sameness wears you down."},
        {8, 16, "4. Sharp wits and an easy tongue win people over."},
        {8, 18, "5. You can turn your hand to almost anything."},
        {8, 20, "6. Plans change fast with you, so tell others when they do."},
        {8, 22, "7. A busy mind is glad of an hour's rest each day."},
    }},
    {23, {
        {8, 11, "1. The 23rd is cheerful, bright and versatile, and so are you."},
        {8, 13, "2. Behind the wit stand the Moon's charm and Jupiter's sense of duty."},
        {8, 15, "3. At ease with all kinds of people, you learn something from each;"},
        {8, 16, "   variety keeps you lively, while routine dulls you."},
    }},
};

// Venus: love, home and harmony.
const std::vector<Keyed> pec_date_f6 = {
    {6, {
        {8, 10, "1. Warm-hearted, as the 6th makes you, you find your joy in a home"},
        {8, 11, "   full of the people you love and easy laughter."},
        {8, 13, "2. Music, colour and design: the arts give your gifts room to grow."},
        {8, 15, "3. There is a pull about you that others feel before you speak."},
        {8, 17, "4. You would rather keep the peace than win an argument."},
    }},
    {15, {
        {8, 12, "1. Affection flows easily from you, a gift of the 15th."},
        {8, 14, "2. From the Sun and Mercury come warmth and a ready tongue."},
        {8, 16, "3. Kindness you give is said to come back to you."},
    }},
    {24, {
        {8, 11, "1. Born on the 24th, you are tender-hearted and true to your family."},
        {8, 12, "   Home and the people in it come before almost anything else."},
        {8, 14, "2. Gentle as you are, you keep opinions of your own."},
        {8, 16, "3. Artistic and kind, you are quick to mend a quarrel."},
    }},
};

// Neptune: the inward, independent mind.
const std::vector<Keyed> pec_date_f7 = {
    {7, {
        {8, 10, "1. The 7th gives you a thoughtful, searching mind."},
        {8, 12, "2. Books and study are a pleasure, and you can lose yourself in them."},
        {8, 14, "3. You notice what others miss, and you put it to good use."},
        {8, 16, "4. Good music lifts your spirits, and so does good company."},
    }},
    {16, {
        {8, 12, "1. The 16th makes you reflective and observant."},
        {8, 14, "2. Warmth from the Sun and Venus keeps your thoughtfulness kind."},
        {8, 16, "3. You think a long time before you speak, and then speak well."},
    }},
    {25, {
        {8, 12, "1. Deep thought and a mystical streak belong to the 25th."},
        {8, 14, "2. Imagination is the Moon's part in you, and a quick mind Mercury's."},
        {8, 16, "3. You value time to think, with no one hurrying you."},
    }},
};

// Saturn: patience and purpose.
const std::vector<Keyed> pec_date_f8 = {
    {8, {
        {8, 12, "1. Strength of purpose and a firm will are gifts of the 8th."},
        {8, 14, "2. Responsibility does not frighten you; you take it on and keep it."},
        {8, 16, "3. Once someone earns your respect, they keep it for life."},
    }},
    {17, {
        {8, 10, "1. People find you steady and hard to discourage, a mark of the 17th."},
        {8, 12, "2. From the Sun you take drive, and from Neptune depth;"},
        {8, 13, "   Saturn, the root of the day, keeps the two of them steady."},
        {8, 15, "3. Serious work suits you, and you like to see it finished well."},
        {8, 17, "4. You keep in touch with old friends for years."},
    }},
    {26, {
        {8, 10, "1. Born on the 26th, you are earnest and strong of will."},
        {8, 11, "   Heavy work holds no fear for you, and you see it through."},
        {8, 13, "2. The Moon and Venus lend you tenderness and an eye for fine things."},
        {8, 15, "3. Home and family mean a great deal, and you work hard to give"},
        {8, 16, "   them a settled and secure life."},
    }},
};

// Mars: courage and fire.
const std::vector<Keyed> pec_date_f9 = {
    {9, {
        // The layout leaves row 15 empty, so the point's first line ends a sentence.
        {8, 12, "1. Courage to spare and energy to match: that is the 9th."},
        {8, 14, "2. For a friend in trouble you stand up at once, whatever it costs."},
        {8, 16, "   Mars gives you that readiness, and friends remember it."},
    }},
    {18, {
        {8, 12, "1. Bold and tireless, you were born on the 18th, and seldom give up."},
        {8, 14, "2. The Sun makes you wilful, and Saturn makes you hard to shift."},
        {8, 16, "3. You protect those weaker than you, and they know it."},
    }},
    {27, {
        {8, 12, "1. Spirit, courage and a wish for action come with the 27th."},
        {8, 14, "2. A dreamer's imagination is the gift of the Moon and Neptune."},
        {8, 16, "3. An inventive mind keeps your plans from staying on paper for long."},
    }},
};

}  // namespace readings
