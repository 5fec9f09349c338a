// Birth-date characteristics: one family per Birth Number, one block per day of
// the month. Lines stand at column 8 on the rows the birth-date screen expects;
// a day of 10 or more reads its root through the shade of its own compound.
// Every block opens with "People born on the ..." and then speaks to the reader.
#include "readings/texts.h"

namespace readings {

// Sun: leadership and will.
const std::vector<Keyed> pec_date_f1 = {
    {1, {
        {8, 10, "1. People born on the 1st carry the Sun's own number at its purest."},
        {8, 12, "2. You take the lead by nature and seldom wait for anyone's leave."},
        {8, 14, "3. Your views are firm and your will is your own. You work best"},
        {8, 15, "   when nobody stands over you handing out orders."},
        {8, 17, "4. Ambition wakes early in you. Your ideas are often new,"},
        {8, 18, "   and you want to see them carried out in your own way."},
        {8, 20, "5. Pride can keep you from asking for help; ask all the same."},
    }},
    {10, {
        {8, 10, "1. People born on the 10th are self-starters, confident and inventive."},
        {8, 12, "2. Ten is the wheel of fortune, and you are the one who turns it."},
        {8, 14, "3. People trust and honour you, and you keep faith with them in turn."},
        {8, 16, "4. Self-belief carries you far; do not let it harden into stubbornness."},
    }},
    {19, {
        {8, 12, "1. People born on the 19th are bright, assured and warm-hearted."},
        {8, 14, "2. Nineteen, the prince of heaven, is a day of good fortune and esteem."},
    }},
    {28, {
        {8, 10, "1. People born on the 28th are ambitious, determined and independent."},
        {8, 12, "2. Your life holds contradictions: what you gain through others"},
        {8, 13, "   you can lose through them too, so be careful whom you trust."},
        {8, 15, "3. Like the Sun that rises every morning, you can always start afresh;"},
        {8, 16, "   whatever happens, you get up again with your courage whole."},
    }},
};

// Moon: gentleness and feeling.
const std::vector<Keyed> pec_date_f2 = {
    {2, {
        {8, 12, "1. People born on the 2nd are soft-spoken dreamers with kind hearts."},
        {8, 14, "2. You feel things deeply, and a friend's sorrow soon becomes yours."},
        {8, 16, "3. You are a born peacemaker, though choices do not come easily to you."},
    }},
    {11, {
        {8, 10, "1. People born on the 11th are quiet, tender and deeply intuitive."},
        {8, 12, "2. Eleven warns of hidden trials, which may reach you through others."},
        {8, 14, "3. Your faith is tested now and then, and it comes back stronger."},
        {8, 16, "4. Confide only in people you know well, and trust your quiet feelings."},
    }},
    {20, {
        {8, 10, "1. People born on the 20th are sensitive, caring and rich in feeling."},
        {8, 12, "2. Twenty is the awakening: somewhere on your way a new aim finds you."},
        {8, 14, "3. You may hesitate for a long time, yet when the call comes at last"},
        {8, 15, "   you answer it with your whole heart and do not look back."},
    }},
    {29, {
        {8, 10, "1. People born on the 29th are imaginative, romantic and sensitive."},
        {8, 12, "2. Uncertain times may come, and not every friend will stand firm."},
        {8, 14, "3. Love may test you more than once, yet your heart stays true, and"},
        {8, 15, "   with a patient, steady partner it finds its peace at last."},
    }},
};

// Jupiter: duty, order and merit.
const std::vector<Keyed> pec_date_f3 = {
    {3, {
        {8, 12, "1. People born on the 3rd want things done properly and in good order."},
        {8, 14, "2. You take your duties to heart, and others soon learn to rely on you."},
        {8, 16, "3. You rise step by honest step, and every promotion is well earned."},
    }},
    {12, {
        {8, 10, "1. People born on the 12th are conscientious and like order about them."},
        {8, 12, "2. Twelve is the number of sacrifice: others' plans often come first."},
        {8, 14, "3. People admire how much you carry for them, but do not let them lean"},
        {8, 15, "   on you too hard; your own hopes need your strength as well."},
    }},
    {21, {
        {8, 12, "1. People born on the 21st are disciplined, proud and hard-working."},
        {8, 14, "2. Twenty-one is the crown, won by those who keep at their work."},
        {8, 16, "3. Order and respect matter to you, and others soon grant you both."},
    }},
    {30, {
        {8, 10, "1. People born on the 30th are orderly and take pride in their work."},
        {8, 12, "2. You reason a matter out step by step, and your conclusions hold."},
        {8, 14, "3. You love to think, and your mind often runs ahead of the crowd."},
        {8, 16, "4. Now and then you leave company behind for some hours alone,"},
        {8, 17, "   and you return to it with a clearer view of things."},
    }},
};

// Uranus: the other side of things.
const std::vector<Keyed> pec_date_f4 = {
    {4, {
        {8, 12, "1. People born on the 4th turn a question over to see its other side."},
        {8, 14, "2. A rule has to make sense to you before you will keep it."},
        {8, 16, "3. Your circle of friends is small, and each of them is true for life."},
    }},
    {13, {
        {8, 10, "1. People born on the 13th are unconventional and full of surprises."},
        {8, 12, "2. Change follows you, and you often turn upheaval to good account."},
        {8, 14, "3. Thirteen is no unlucky number: it is a number of power and renewal."},
        {8, 16, "4. You organise well, yet in the end you would rather work alone."},
    }},
    {22, {
        {8, 10, "1. People born on the 22nd have an unusual outlook and a good heart."},
        {8, 12, "2. Your views are your own, and you rarely borrow anyone else's."},
        {8, 14, "3. Twenty-two warns of illusion: kind people like you can be misled."},
        {8, 16, "4. Weigh a fine promise well, and ask for proof before you rely on it."},
    }},
    {31, {
        {8, 12, "1. People born on the 31st are original and strongly self-contained."},
        {8, 14, "2. You follow your own road, even if you must walk it alone."},
        {8, 16, "3. You organise with skill, and your few friends stay for years."},
    }},
};

// Mercury: quickness and change.
const std::vector<Keyed> pec_date_f5 = {
    {5, {
        {8, 11, "1. People born on the 5th are quick in mind and quick on their feet."},
        {8, 12, "   Anything new, a face, a road or an idea, lifts your spirits."},
        {8, 14, "2. You learn by doing, and you shake off a setback with ease."},
        {8, 16, "3. Your one danger is scattering yourself: see each task to its end."},
    }},
    {14, {
        {8, 10, "1. People born on the 14th are lively, clever and always on the move."},
        {8, 12, "2. You are at ease in dealings with every kind of person and business."},
        {8, 14, "3. Travel and fresh ground suit you; sameness wears you down."},
        {8, 16, "4. Your quick thinking and ready tongue win people over."},
        {8, 18, "5. Fourteen warns against speculation: leave games of chance alone."},
        {8, 20, "6. Take extra care on journeys, and look twice before you leap."},
        {8, 22, "7. Give your busy mind a quiet hour of rest each day."},
    }},
    {23, {
        {8, 11, "1. People born on the 23rd are quick, cheerful and very versatile."},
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
        {8, 13, "2. You are gifted in the arts, whether music, colour or design."},
        {8, 15, "3. Others are drawn to you, for there is a quiet magnetism about you."},
        {8, 17, "4. Peace at home comes first with you, before pride or winning."},
    }},
    {15, {
        {8, 12, "1. People born on the 15th are affectionate and easy to love."},
        {8, 14, "2. Fifteen is a number of persuasion: your words carry a gentle magic."},
        {8, 16, "3. Others like to give to you, and kindness comes back to you freely."},
    }},
    {24, {
        {8, 11, "1. People born on the 24th are tender-hearted and true to family."},
        {8, 12, "   A warm and peaceful home means more to you than almost anything."},
        {8, 14, "2. You are well loved, and people of rank often take your side."},
        {8, 16, "3. You are artistic and kind, and quick to mend a quarrel."},
    }},
};

// Neptune: the inward, independent mind.
const std::vector<Keyed> pec_date_f7 = {
    {7, {
        {8, 10, "1. People born on the 7th are thoughtful and independent of mind."},
        {8, 12, "2. You are drawn to the deeper questions of life and to quiet study."},
        {8, 14, "3. You long to see distant shores, and a voyage is a joy to you."},
        {8, 16, "4. Your hunches are often sound, and your dreams carry meaning for you."},
    }},
    {16, {
        {8, 12, "1. People born on the 16th are private, reflective and independent."},
        {8, 14, "2. Sixteen is the tower struck: sudden turns come, so plan with care."},
        {8, 16, "3. When a quiet voice inside you says wait, it is wise to wait."},
    }},
    {25, {
        {8, 12, "1. People born on the 25th are deep thinkers with a mystical streak."},
        {8, 14, "2. Hard times make you stronger, and experience is your best teacher."},
        {8, 16, "3. You need time alone, and you often find it near water or abroad."},
    }},
};

// Saturn: patience and late reward.
const std::vector<Keyed> pec_date_f8 = {
    {8, {
        {8, 12, "1. People born on the 8th are serious, deep and strong in purpose."},
        {8, 14, "2. You are slow to show what you feel, and so you are often misread."},
        {8, 16, "3. Your rewards come later than most, and persistence earns each one."},
    }},
    {17, {
        {8, 10, "1. People born on the 17th are steady and very hard to discourage."},
        {8, 12, "2. Seventeen is the number of the star. What you build with patience"},
        {8, 13, "   keeps your name alive long after the work itself is done."},
        {8, 15, "3. You are loyal and deep in feeling, though you rarely show it."},
        {8, 17, "4. Peace and love can grow in your life as the years go on."},
    }},
    {26, {
        {8, 10, "1. People born on the 26th are earnest, patient and strong of will."},
        {8, 11, "   You take on heavy work without complaint and see it through."},
        {8, 13, "2. Twenty-six is a warning about partners: choose them slowly."},
        {8, 15, "3. Put no trust in quick gains from chance. Your rewards may come late,"},
        {8, 16, "   yet steady work and patience are what win them in the end."},
    }},
};

// Mars: courage and fire.
const std::vector<Keyed> pec_date_f9 = {
    {9, {
        // The layout leaves row 15 empty, so the point's first line ends a sentence.
        {8, 12, "1. People born on the 9th have courage to spare and energy to use it."},
        {8, 14, "2. You will defend a friend at any cost, and you do it in a flash."},
        {8, 16, "   That speed can turn to temper: count to ten before you speak."},
    }},
    {18, {
        {8, 12, "1. People born on the 18th are bold and tireless, and seldom give up."},
        {8, 14, "2. Eighteen brings struggles over worldly things and quarrels at home."},
        {8, 16, "3. Watch for deceit, and answer hot words with a calm reply."},
    }},
    {27, {
        {8, 12, "1. People born on the 27th are spirited, brave and eager for action."},
        {8, 14, "2. Twenty-seven is the sceptre, and authority sits well on you."},
        {8, 16, "3. Your mind is inventive, and your plans do not stay on paper long."},
    }},
};

}  // namespace readings
