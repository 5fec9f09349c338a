// Birth-date characteristics: one family per Birth Number, one block per day of
// the month. Lines stand at column 8 on the rows the birth-date screen expects;
// a day of 10 or more reads its root through the shade of its own compound.
// Every block names its day in its first point and then speaks to the reader;
// a point that begins with "people born on" stays with "they" to its end.
#include "readings/texts.h"

namespace readings {

// Sun: leadership and will.
const std::vector<Keyed> pec_date_f1 = {
    {1, {
        {8, 10, "1. People born on the 1st carry the Sun's own number at its purest."},
        {8, 12, "2. Leading comes naturally, and you seldom wait for anyone's leave."},
        {8, 14, "3. Your views are firm and your will is your own. You work best"},
        {8, 15, "   when nobody stands over you handing out orders."},
        {8, 17, "4. Ambition wakes early, and new ideas come to you readily;"},
        {8, 18, "   you want to see them carried out in your own way."},
        {8, 20, "5. Asking for help is hard for you; it is no weakness to ask."},
    }},
    {10, {
        {8, 10, "1. Born on the 10th, you are a self-starter, confident and inventive."},
        {8, 12, "2. Ten is the wheel of fortune, and you are the one who turns it."},
        {8, 14, "3. Others trust and honour you, and you keep faith with them in turn."},
        {8, 16, "4. Self-belief carries you far, and firmness is part of your gift."},
    }},
    {19, {
        {8, 12, "1. People born on the 19th are bright, assured and warm-hearted."},
        {8, 14, "2. Nineteen, the prince of heaven, stands for fortune and esteem."},
    }},
    {28, {
        {8, 10, "1. The 28th gives ambition, determination and independence."},
        {8, 12, "2. Life holds contradictions for you: what you gain through others"},
        {8, 13, "   you can lose through them too, so be careful whom you trust."},
        {8, 15, "3. Like the Sun that rises each morning, you can start afresh,"},
        {8, 16, "   and whatever happens, you get up again with your courage whole."},
    }},
};

// Moon: gentleness and feeling.
const std::vector<Keyed> pec_date_f2 = {
    {2, {
        {8, 12, "1. People born on the 2nd are soft-spoken dreamers with kind hearts."},
        {8, 14, "2. Feelings run deep, and a friend's sorrow soon becomes your own."},
        {8, 16, "3. A born peacemaker, you find that choices do not come easily."},
    }},
    {11, {
        {8, 10, "1. Born on the 11th, you are quiet, tender and deeply intuitive."},
        {8, 12, "2. Eleven warns of hidden trials, which may reach you through others."},
        {8, 14, "3. Your faith is tested now and then, and it comes back stronger."},
        {8, 16, "4. Confide in people you know well, and trust your quiet feelings."},
    }},
    {20, {
        {8, 10, "1. People born on the 20th are sensitive, caring and rich in feeling."},
        {8, 12, "2. Twenty is the awakening: somewhere on your road a new aim waits."},
        {8, 14, "3. Long hesitation may come first, yet when the call comes at last"},
        {8, 15, "   you answer it with your whole heart and do not look back."},
    }},
    {29, {
        {8, 10, "1. The 29th brings imagination, romance and a sensitive heart."},
        {8, 12, "2. Uncertain times may come, and not every friend will stand firm."},
        {8, 14, "3. Love may test you more than once, yet your heart stays true, and"},
        {8, 15, "   with a patient, steady partner it finds its peace at last."},
    }},
};

// Jupiter: duty, order and merit.
const std::vector<Keyed> pec_date_f3 = {
    {3, {
        {8, 12, "1. People born on the 3rd want things done properly and in order."},
        {8, 14, "2. Duties go to your heart, and others soon learn to rely on you."},
        {8, 16, "3. The rise comes step by honest step, and every promotion is earned."},
    }},
    {12, {
        {8, 10, "1. Born on the 12th, you are conscientious and like order about you."},
        {8, 12, "2. Twelve is the number of sacrifice: others' plans often come first."},
        {8, 14, "3. Others admire how much you carry for them, but do not let them"},
        {8, 15, "   lean too hard, for your own hopes need your strength as well."},
    }},
    {21, {
        {8, 12, "1. Discipline, pride and hard work mark those born on the 21st."},
        {8, 14, "2. Twenty-one is the crown, won by those who keep at their work."},
        {8, 16, "3. Order and respect matter to you, and others soon grant you both."},
    }},
    {30, {
        {8, 10, "1. People born on the 30th are orderly and take pride in their work."},
        {8, 12, "2. Step by step you reason a matter out, and your conclusions hold."},
        {8, 14, "3. Thinking is a joy, and your mind often runs ahead of the crowd."},
        {8, 16, "4. Now and then you leave company behind for some hours alone,"},
        {8, 17, "   and you return to it with a clearer view of things."},
    }},
};

// Uranus: the other side of things.
const std::vector<Keyed> pec_date_f4 = {
    {4, {
        {8, 12, "1. People born on the 4th turn a question over to see its other side."},
        {8, 14, "2. A rule has to make sense to you before you will keep it."},
        {8, 16, "3. Your circle of friends is small, and each friend is true for life."},
    }},
    {13, {
        {8, 10, "1. Born on the 13th, you are unconventional and full of surprises."},
        {8, 12, "2. Change follows you, and you often turn upheaval to good account."},
        {8, 14, "3. Thirteen is no unlucky number; tradition makes it one of renewal."},
        {8, 16, "4. Good at organising, you would still rather work alone in the end."},
    }},
    {22, {
        {8, 10, "1. People born on the 22nd have an unusual outlook and a good heart."},
        {8, 12, "2. Views of your own matter, and you rarely borrow anyone else's."},
        {8, 14, "3. Twenty-two warns of illusion: kind people like you can be misled."},
        {8, 16, "4. Weigh a fine promise well, and ask for proof before relying on it."},
    }},
    {31, {
        {8, 12, "1. The 31st brings an original mind that keeps its own counsel."},
        {8, 14, "2. You follow your own road, even if you must walk it alone."},
        {8, 16, "3. Skill in organising is yours, and your few friends stay for years."},
    }},
};

// Mercury: quickness and change.
const std::vector<Keyed> pec_date_f5 = {
    {5, {
        {8, 11, "1. Born on the 5th, you are quick in mind and quick on your feet."},
        {8, 12, "   Anything new, a face, a road or an idea, lifts your spirits."},
        {8, 14, "2. Learning comes by doing, and setbacks roll off you with ease."},
        {8, 16, "3. Many interests run side by side, and each one teaches something."},
    }},
    {14, {
        {8, 10, "1. People born on the 14th are lively, clever and always on the move."},
        {8, 12, "2. Dealings with every kind of person and business come easily."},
        {8, 14, "3. Travel and fresh ground suit you; sameness wears you down."},
        {8, 16, "4. Quick thinking and a ready tongue win people over."},
        {8, 18, "5. Fourteen warns against speculation: leave games of chance alone."},
        {8, 20, "6. Take extra care on journeys, and look twice before leaping."},
        {8, 22, "7. A busy mind is glad of a quiet hour of rest each day."},
    }},
    {23, {
        {8, 11, "1. Born on the 23rd, you are quick, cheerful and very versatile."},
        {8, 13, "2. Twenty-three is the lion's royal star, a sign of success."},
        {8, 15, "3. Help often comes from people above you, in work and in life, and"},
        {8, 16, "   a word from the right person opens a door just when you need it."},
    }},
};

// Venus: love, home and harmony.
const std::vector<Keyed> pec_date_f6 = {
    {6, {
        {8, 10, "1. People born on the 6th are warm-hearted, and their joy is"},
        {8, 11, "   a home full of family, friends and easy laughter."},
        {8, 13, "2. Gifts for the arts, whether music, colour or design, are yours."},
        {8, 15, "3. Others are drawn to you, for there is a quiet magnetism about you."},
        {8, 17, "4. Peace at home comes first, before pride or winning."},
    }},
    {15, {
        {8, 12, "1. Born on the 15th, you are affectionate and easy to love."},
        {8, 14, "2. Fifteen is a number of persuasion; your words carry gentle magic."},
        {8, 16, "3. Others like to give to you, and kindness comes back to you freely."},
    }},
    {24, {
        {8, 11, "1. Born on the 24th, you are tender-hearted and true to family."},
        {8, 12, "   A warm and peaceful home means more to you than almost anything."},
        {8, 14, "2. Well loved, you often find people of rank taking your side."},
        {8, 16, "3. Artistic and kind, you are quick to mend a quarrel."},
    }},
};

// Neptune: the inward, independent mind.
const std::vector<Keyed> pec_date_f7 = {
    {7, {
        {8, 10, "1. People born on the 7th are thoughtful and independent of mind."},
        {8, 12, "2. The deeper questions of life and quiet study draw you."},
        {8, 14, "3. Distant shores call, and a voyage is a joy."},
        {8, 16, "4. Hunches are often sound, and dreams carry meaning for you."},
    }},
    {16, {
        {8, 12, "1. Born on the 16th, you are private, reflective and independent."},
        {8, 14, "2. Sixteen is the tower struck; tradition warns of sudden turns."},
        {8, 16, "3. Plan with care, and when a quiet voice inside says wait, wait."},
    }},
    {25, {
        {8, 12, "1. People born on the 25th are deep thinkers with a mystical streak."},
        {8, 14, "2. Hard times make you stronger, and experience is your best teacher."},
        {8, 16, "3. You need time alone, and often find it near water or abroad."},
    }},
};

// Saturn: patience and late reward.
const std::vector<Keyed> pec_date_f8 = {
    {8, {
        {8, 12, "1. People born on the 8th are serious, deep and strong in purpose."},
        {8, 14, "2. Slow to show what you feel, you are often misread."},
        {8, 16, "3. Your rewards come later than most, and persistence earns each one."},
    }},
    {17, {
        {8, 10, "1. Born on the 17th, you are steady and very hard to discourage."},
        {8, 12, "2. Seventeen is the number of the star. What you build with patience"},
        {8, 13, "   keeps your name alive long after the work itself is done."},
        {8, 15, "3. Loyal and deep in feeling, you rarely let either show."},
        {8, 17, "4. Peace and love can grow in your life as the years go on."},
    }},
    {26, {
        {8, 10, "1. Born on the 26th, you are earnest, patient and strong of will."},
        {8, 11, "   Heavy work holds no fear for you, and you see it through."},
        {8, 13, "2. Twenty-six is a warning about partners: choose them slowly."},
        {8, 15, "3. Quick gains from chance are not for you. Rewards may come late,"},
        {8, 16, "   yet steady work and patience are what win them in the end."},
    }},
};

// Mars: courage and fire.
const std::vector<Keyed> pec_date_f9 = {
    {9, {
        // The layout leaves row 15 empty, so the point's first line ends a sentence.
        {8, 12, "1. People born on the 9th have courage to spare and energy to match."},
        {8, 14, "2. For a friend in trouble you will stand up at once, at any cost."},
        {8, 16, "   That speed of heart is the gift of Mars, and friends remember it."},
    }},
    {18, {
        {8, 12, "1. Born on the 18th, you are bold and tireless, and seldom give up."},
        {8, 14, "2. Tradition links eighteen with worldly struggle and family strife."},
        {8, 16, "3. It also warns of deceit, so weigh fair words before trusting them."},
    }},
    {27, {
        {8, 12, "1. People born on the 27th are spirited, brave and eager for action."},
        {8, 14, "2. Twenty-seven is the sceptre, and authority sits well on you."},
        {8, 16, "3. An inventive mind keeps plans from staying on paper for long."},
    }},
};

}  // namespace readings
