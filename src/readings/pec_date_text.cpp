// Birth-date characteristics: one family per Birth Number, one block per day of
// the month. Lines stand at column 8 on the rows the birth-date screen expects;
// a day of 10 or more reads its root through the shade of its own compound.
#include "readings/texts.h"

namespace readings {

// Sun: leadership and will.
const std::vector<Keyed> pec_date_f1 = {
    {1, {
        {8, 10, "1. You were born on the first day, the day of the Sun itself."},
        {8, 12, "2. People of this day like to lead and seldom wait to be asked."},
        {8, 14, "3. You tend to have firm views and a will of your own. It is said"},
        {8, 15, "   that you work best when no one stands over you giving orders."},
        {8, 17, "4. Ambition comes early to the people of this day. Your ideas are"},
        {8, 18, "   often new, and you like to see them carried out in your own way."},
        {8, 20, "5. Take care not to be too proud to ask for help when it is needed."},
    }},
    {10, {
        {8, 10, "1. People born on the 10th have the Sun's will to lead and create."},
        {8, 12, "2. Yours is the wheel of fortune: you rise or fall by your own hand."},
        {8, 14, "3. You tend to be trusted and honoured, and you keep faith with all."},
        {8, 16, "4. Self-belief carries you far; keep it from turning to stubbornness."},
    }},
    {19, {
        {8, 12, "1. People born on the 19th are bright, confident and natural leaders."},
        {8, 14, "2. It is said this is a day of good fortune, esteem and happiness."},
    }},
    {28, {
        {8, 10, "1. People born on the 28th are ambitious, determined and independent."},
        {8, 12, "2. Your life may be full of contradictions: what is won through"},
        {8, 13, "   others can be lost through them, so give your trust with care."},
        {8, 15, "3. You have the Sun's gift for fresh beginnings. Whatever happens,"},
        {8, 16, "   you tend to rise again and start anew with your courage whole."},
    }},
};

// Moon: gentleness and feeling.
const std::vector<Keyed> pec_date_f2 = {
    {2, {
        {8, 12, "1. People born on the 2nd are gentle, kind and full of imagination."},
        {8, 14, "2. You feel deeply and notice the moods of those around you at once."},
        {8, 16, "3. You tend to be a peacemaker, though you may find it hard to decide."},
    }},
    {11, {
        {8, 10, "1. People born on the 11th are dreamy, tender and deeply intuitive."},
        {8, 12, "2. It is said that hidden trials may come to you through others."},
        {8, 14, "3. Your faith is tested now and then, and it comes back stronger."},
        {8, 16, "4. Choose your confidants with care, and trust your quiet feelings."},
    }},
    {20, {
        {8, 10, "1. People born on the 20th are sensitive, caring and rich in feeling."},
        {8, 12, "2. Your life may hold an awakening: a new purpose found on the way."},
        {8, 14, "3. You tend to hesitate, yet when the call comes you answer it fully."},
        {8, 15, "   Your calm, fair nature makes you a welcome partner in any task."},
    }},
    {29, {
        {8, 10, "1. People born on the 29th are imaginative, romantic and sensitive."},
        {8, 12, "2. You may meet uncertainty, and some friends may prove unreliable."},
        {8, 14, "3. Trials in love are said to test you, yet your loving heart stays"},
        {8, 15, "   true. Calm surroundings help you to find your balance again."},
    }},
};

// Jupiter: duty, order and merit.
const std::vector<Keyed> pec_date_f3 = {
    {3, {
        {8, 12, "1. People born on the 3rd love order and like things done properly."},
        {8, 14, "2. You are dutiful and proud, and others soon learn to rely on you."},
        {8, 16, "3. It is said that you rise steadily, by merit rather than by luck."},
    }},
    {12, {
        {8, 10, "1. People born on the 12th are conscientious and love to bring order."},
        {8, 12, "2. You tend to give much of yourself to the plans of other people."},
        {8, 14, "3. Your sense of duty is admired, but do not let others lean on it"},
        {8, 15, "   too heavily; your own aims deserve their share of your effort."},
    }},
    {21, {
        {8, 12, "1. People born on the 21st are disciplined, proud and hard-working."},
        {8, 14, "2. Yours is the crown: advancement comes after long, honest effort."},
        {8, 16, "3. You like to see things in good order and to be respected for it."},
    }},
    {30, {
        {8, 10, "1. People born on the 30th are orderly and take pride in their work."},
        {8, 12, "2. You reason things out with care, and your judgement is sound."},
        {8, 14, "3. You tend to think deeply, and your mind is often ahead of others."},
        {8, 16, "4. At times you may draw back from company to follow your own"},
        {8, 17, "   thoughts; quiet hours of your own help you see things clearly."},
    }},
};

// Uranus: the other side of things.
const std::vector<Keyed> pec_date_f4 = {
    {4, {
        {8, 12, "1. People born on the 4th see the other side of every question."},
        {8, 14, "2. You do not take rules on trust, and you may rebel against them."},
        {8, 16, "3. You make few close friends, but those you make are true for life."},
    }},
    {13, {
        {8, 10, "1. People born on the 13th are unconventional and full of surprises."},
        {8, 12, "2. Change follows you, and you often turn upheaval to good account."},
        {8, 14, "3. The number 13 is one of power, not of misfortune, as some fear."},
        {8, 16, "4. You organise well, yet in the end you prefer to go your own way."},
    }},
    {22, {
        {8, 10, "1. People born on the 22nd have an unusual outlook and a good heart."},
        {8, 12, "2. You look at life from an angle of your own, and few follow it."},
        {8, 14, "3. It is said that you may be misled by people you trust too easily."},
        {8, 16, "4. Test fine promises with care before you act on them."},
    }},
    {31, {
        {8, 12, "1. People born on the 31st are original and strongly self-contained."},
        {8, 14, "2. You follow your own purpose, even if you must walk it alone."},
        {8, 16, "3. You organise with skill, and your few friends stay for years."},
    }},
};

// Mercury: quickness and change.
const std::vector<Keyed> pec_date_f5 = {
    {5, {
        {8, 11, "1. People born on the 5th are quick in mind and quick on their feet."},
        {8, 12, "   New faces, new places and new ideas are what keep you happy."},
        {8, 14, "2. You tend to learn by doing, and you recover fast from setbacks."},
        {8, 16, "3. Restlessness is your weak point: try to finish what you begin."},
    }},
    {14, {
        {8, 10, "1. People born on the 14th are lively, clever and always on the move."},
        {8, 12, "2. You deal easily with many people and with many kinds of business."},
        {8, 14, "3. Travel and change suit you; a settled routine soon feels tight."},
        {8, 16, "4. You tend to think fast and speak well, and you win people over."},
        {8, 18, "5. It is said that risks and gambles on chance are unwise for you."},
        {8, 20, "6. Take extra care on journeys, and look twice before you leap."},
        {8, 22, "7. Give your busy mind some quiet hours of rest."},
    }},
    {23, {
        {8, 11, "1. People born on the 23rd are quick, cheerful and very versatile."},
        {8, 13, "2. This day is called the royal star of the lion, a sign of success."},
        {8, 15, "3. Help tends to come from those above you, in work and in life."},
        {8, 16, "   Travel and variety keep your bright spirit fresh and eager."},
    }},
};

// Venus: love, home and harmony.
const std::vector<Keyed> pec_date_f6 = {
    {6, {
        {8, 10, "1. People born on the 6th are loving and warm, and they are happiest"},
        {8, 11, "   in a home full of family and friends."},
        {8, 13, "2. You have an eye for beauty and a gift for music, colour or design."},
        {8, 15, "3. Others are drawn to you; it is said you have a magnetic charm."},
        {8, 17, "4. You seek harmony and will go far to keep the peace at home."},
    }},
    {15, {
        {8, 12, "1. People born on the 15th are affectionate and devoted to home."},
        {8, 14, "2. You speak persuasively, and your charm can win over almost anyone."},
        {8, 16, "3. It is said that gifts and kindness from others often come your way."},
    }},
    {24, {
        {8, 11, "1. People born on the 24th are tender-hearted and true to family."},
        {8, 12, "   A warm and peaceful home means more to you than almost anything."},
        {8, 14, "2. Love comes readily to you, and so does the help of people of rank."},
        {8, 16, "3. You are artistic and kind, and you work hard to keep the peace."},
    }},
};

// Neptune: the inward, independent mind.
const std::vector<Keyed> pec_date_f7 = {
    {7, {
        {8, 10, "1. People born on the 7th are original, independent and thoughtful."},
        {8, 12, "2. You are drawn to the deeper questions of life and to quiet study."},
        {8, 14, "3. Travel and the sea may call you; you love to see distant places."},
        {8, 16, "4. It is said that your dreams and hunches are often worth heeding."},
    }},
    {16, {
        {8, 12, "1. People born on the 16th are private, reflective and independent."},
        {8, 14, "2. Sudden turns of fortune may come; plan with care and look ahead."},
        {8, 16, "3. Your intuition is strong: heed an inner warning when it comes."},
    }},
    {25, {
        {8, 12, "1. People born on the 25th are deep thinkers with a mystical streak."},
        {8, 14, "2. You gain strength through trials; experience is your teacher."},
        {8, 16, "3. You need time alone, and you often find it near water or abroad."},
    }},
};

// Saturn: patience and late reward.
const std::vector<Keyed> pec_date_f8 = {
    {8, {
        {8, 12, "1. People born on the 8th are serious, deep and strong in purpose."},
        {8, 14, "2. Others may think you cold, when you are only slow to show feeling."},
        {8, 16, "3. Success tends to come late, but it comes through sheer persistence."},
    }},
    {17, {
        {8, 10, "1. People born on the 17th are steady and very hard to discourage."},
        {8, 12, "2. Yours is said to be the number of the star. Through patient work"},
        {8, 13, "   you may earn a good name that lasts long after the work is done."},
        {8, 15, "3. You are loyal and deep in feeling, though you rarely show it."},
        {8, 17, "4. Peace and love tend to grow in your life as the years go on."},
    }},
    {26, {
        {8, 10, "1. People born on the 26th are earnest, patient and strong of will."},
        {8, 11, "   You carry heavy tasks without complaint and see them through."},
        {8, 13, "2. It is said that you should choose your partners with great care."},
        {8, 15, "3. Avoid ventures that rest on chance alone. Your rewards tend to"},
        {8, 16, "   come late, but steady work and patience bring them in the end."},
    }},
};

// Mars: courage and fire.
const std::vector<Keyed> pec_date_f9 = {
    {9, {
        {8, 12, "1. People born on the 9th are brave, energetic and born fighters."},
        {8, 14, "2. You are loyal to your friends and quick to defend them, but your"},
        {8, 16, "   temper flares fast; count to ten before you speak in anger."},
    }},
    {18, {
        {8, 12, "1. People born on the 18th are bold and tireless, and seldom give up."},
        {8, 14, "2. You may meet hard struggles in worldly matters and family quarrels."},
        {8, 16, "3. Guard against deceit; a calm answer serves you better than anger."},
    }},
    {27, {
        {8, 12, "1. People born on the 27th are courageous, spirited and full of drive."},
        {8, 14, "2. Yours is the sceptre: you are fit to lead and to take command."},
        {8, 16, "3. Your mind is creative, and your energy turns plans into deeds."},
    }},
};

}  // namespace readings
