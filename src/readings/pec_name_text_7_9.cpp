// Name characteristics for the Name Numbers 7, 8 and 9: one family per root, one
// block per compound name total, each opening the same way, with the total.
// Each block reads its total through the meaning tradition gives that compound;
// a total past the listed compounds is read through the compound it repeats
// (nine less, until one is reached), its digits giving colour, always in the
// spirit of the root. Lines stand at column 8 (column 5 in three blocks) from
// the block's first row, one empty row between points.
#include "readings/texts.h"

namespace readings {

// Neptune: the seeking, independent mind; totals past 43 repeat 43.
const std::vector<Keyed> pec_name_f7 = {
    {7, {
        {5, 10, "1. Your name adds up to 7, the number of Neptune and of the seeking mind."},
        {5, 11, "   You are original and independent, and you like to think alone."},
        {5, 13, "2. Journeys and the sea refresh you. Listen to your intuition:"},
        {5, 14, "   the quiet hunch you cannot explain is often the one to follow."},
    }},
    {16, {
        {8, 10, "1. Your name adds up to 16, which tradition calls the tower struck:"},
        {8, 11, "   plans may be overturned without warning, so keep a second road open."},
        {8, 13, "2. Your intuition is your best guard. An inner warning, heeded in time,"},
        {8, 14, "   spares you many a fall."},
    }},
    {25, {
        {8, 10, "1. Your name adds up to 25, a number of strength won through trials."},
        {8, 12, "2. You learn from all that happens to you, and you come out"},
        {8, 13, "   of hard times wiser and steadier than you went in."},
        {8, 15, "3. Yours is a thoughtful, philosophical mind."},
        {8, 16, "   Quiet study and time spent near water help you to find your way."},
    }},
    {34, {
        {8, 10, "1. Your name adds up to 34, which reads like 25: what you live through"},
        {8, 11, "   becomes your strength, and experience is the teacher you trust most."},
        {8, 13, "2. You follow a path of your own making, and travel widens your view."},
    }},
    {43, {
        {8, 10, "1. Your name adds up to 43, a number of upheaval and sudden change."},
        {8, 12, "2. You may find yourself at odds with old ways and fixed opinions;"},
        {8, 13, "   your ideas are original and often run ahead of their time."},
        {8, 15, "3. Meet strife with calm: step back, reflect, and only then act."},
        {8, 17, "4. Times of retreat and quiet thought restore your balance."},
    }},
    {52, {
        {8, 10, "1. Your name adds up to 52, read like 43: a life of change and unrest."},
        {8, 12, "2. You meet upheaval with an inner calm"},
        {8, 13, "   that others find hard to understand."},
        {8, 15, "3. Lean on your own intuition in unsettled times rather than on"},
        {8, 16, "   the advice of the crowd; your independence serves you well."},
    }},
    {61, {
        {8, 10, "1. Your name adds up to 61, which carries the meaning of 43, upheaval."},
        {8, 12, "2. Its digits, 6 and 1, lend warmth of heart and a firm will to"},
        {8, 13, "   your searching, dreamy nature."},
        {8, 15, "3. You come through disputes by keeping to your own quiet principles,"},
        {8, 16, "   whatever others may say."},
    }},
    {70, {
        {8, 10, "1. Your name adds up to 70, which carries the meaning of 43: unrest."},
        {8, 12, "2. Journeys and changes of scene may mark your life,"},
        {8, 13, "   and old ways may be overturned around you more than once."},
        {8, 15, "3. Through all the stir you keep an inner peace,"},
        {8, 16, "   and you spend long hours with questions that others never ask."},
    }},
    {79, {
        {8, 10, "1. Your name adds up to 79, joining the seeking 7 and the brave 9."},
        {8, 12, "2. The total carries the meaning of 43, so unrest may come; hold firm,"},
        {8, 13, "   keep your temper cool and your intuition clear."},
    }},
    {88, {
        {8, 10, "1. Your name adds up to 88, a double 8 of patience under Neptune."},
        {8, 12, "2. You are deep and thoughtful, and your insight ripens"},
        {8, 13, "   slowly over the years."},
        {8, 15, "3. The total carries the meaning of 43, and upheavals may come, but"},
        {8, 16, "   persistence sees you through. Solitude is a friend, not a burden."},
    }},
    {97, {
        {8, 10, "1. Your name adds up to 97, which brings the courage of 9"},
        {8, 11, "   to a mystic mind: you are bold in following your own inner light."},
        {8, 13, "2. Travel, study and the search for meaning fill your life."},
        {8, 14, "   Guard against quick words when others stand in your way."},
    }},
    {106, {
        {8, 10, "1. Your name adds up to 106, which carries the meaning of 43: change."},
        {8, 12, "2. You are original and intuitive, with a feeling for beauty and peace."},
        {8, 14, "3. When old ways break around you, you calmly choose a new one."},
        {8, 16, "4. Quiet places, travel and water restore you when life is unsettled."},
    }},
};

// Saturn: patience, depth and late reward; totals past 26 repeat 26.
const std::vector<Keyed> pec_name_f8 = {
    {8, {
        {8, 10, "1. Your name adds up to 8, the number of Saturn: earnest and steadfast."},
        {8, 12, "2. People may misjudge you as cold. In truth you feel strongly,"},
        {8, 13, "   but you show it only to the few you trust."},
        {8, 15, "3. Your rewards arrive late, after long and patient effort,"},
        {8, 16, "   and they are the kind that last."},
    }},
    {17, {
        {8, 10, "1. Your name adds up to 17, called the star: a sign of peace and love."},
        {8, 12, "2. Steady work may win you a reputation that is remembered"},
        {8, 13, "   long after you have gone."},
        {8, 15, "3. You rise above trials by quiet persistence, and your reward comes"},
        {8, 16, "   in the later part of life."},
    }},
    {26, {
        {8, 10, "1. Your name adds up to 26, a number that carries a warning: choose"},
        {8, 11, "   partners and associates with care, for loss may come through them."},
        {8, 13, "2. Speculation and games of chance are not for you."},
        {8, 15, "3. You are serious and persevering; slow, careful work keeps for you"},
        {8, 16, "   what haste would throw away."},
    }},
    {35, {
        {8, 10, "1. Your name adds up to 35, which reads like 26 and asks for caution."},
        {8, 12, "2. You may suffer through the schemes of others, so read every promise"},
        {8, 13, "   and agreement closely before you sign."},
        {8, 15, "3. Your strength is persistence: you keep on when others tire."},
        {8, 17, "4. Your reserve may be taken for coldness, and at times you feel alone."},
        {8, 19, "5. Patience is your friend, and your best years come late."},
    }},
    {44, {
        {8, 10, "1. Your name adds up to 44, read like 26, with a double 4 of hard work."},
        {8, 12, "2. Be wary of partnerships that promise too much, too soon."},
        {8, 14, "3. You build slowly and surely, step by step, and what you build lasts."},
        {8, 16, "4. Few people know you well; those who do find you loyal and true."},
    }},
    {53, {
        {8, 12, "1. Your name adds up to 53, which carries the meaning of the wary 26."},
        {8, 14, "2. Its digits add quickness (5) and a love of order (3) to your 8."},
        {8, 16, "3. You may meet delays, but you are not easily turned from your aim."},
        {8, 18, "4. Your trust is earned slowly, and once given it is kept for good."},
    }},
    {62, {
        {8, 10, "1. Your name adds up to 62: the earnest 8 with a gentle, loving side."},
        {8, 12, "2. You care deeply for home and family, though you rarely speak of it."},
        {8, 14, "3. The total carries the meaning of 26, a warning about partners;"},
        {8, 15, "   in such matters let your head guide your heart."},
        {8, 17, "4. Your life may seem slow to open out, yet it rewards your patience."},
        {8, 19, "5. Quiet evenings and plain, simple ways suit you best."},
    }},
    {71, {
        {5, 10, "1. Your name adds up to 71, where the searching 7 meets the leading 1."},
        {5, 12, "2. You think deeply and work well alone; your independence is your shield."},
        {5, 14, "3. The total carries the meaning of 26 and counsels caution with partners."},
        {5, 15, "   Success comes late for you, but it stands on firm ground."},
    }},
    {80, {
        {8, 10, "1. Your name adds up to 80, which carries the meaning of 26, caution."},
        {8, 12, "2. Saturn's gifts run deep in you: patience, earnestness, endurance."},
        {8, 14, "3. Go carefully with partners and with chance. You may walk"},
        {8, 15, "   a lonely road for a time, yet persistence brings its reward later."},
    }},
    {89, {
        {8, 10, "1. Your name adds up to 89: Saturn's patience and the courage of Mars."},
        {8, 12, "2. Hardship does not make you flinch; you keep going long"},
        {8, 13, "   after others have given way."},
        {8, 15, "3. Keep a check on your temper when you feel misunderstood."},
        {8, 17, "4. The total carries the meaning of 26: weigh each promise with care."},
    }},
    {98, {
        {8, 12, "1. Your name adds up to 98, a number of iron will and great endurance."},
        {8, 14, "2. You are serious and loyal, and you defend what you believe in."},
        {8, 16, "3. Take your time with partners and new ventures; haste is no friend."},
        {8, 18, "4. Late success is the pattern of your life, and it is well earned."},
    }},
    {107, {
        {5, 10, "1. Your name adds up to 107, carrying the meaning of 26: a careful hand."},
        {5, 12, "2. Your rise rests on your own will and on slow, patient effort."},
        {5, 14, "3. You are thoughtful and reserved, and you find your own way alone."},
    }},
};

// Mars: courage, energy and loyalty; totals past 27 repeat 27.
const std::vector<Keyed> pec_name_f9 = {
    {9, {
        {8, 12, "1. Your name adds up to 9, the number of Mars: brave and full of fire."},
        {8, 14, "2. Your friends can count on you to take their part in any fight."},
        {8, 15, "   Your temper flares quickly, yet it cools just as quickly."},
    }},
    {18, {
        {8, 10, "1. Your name adds up to 18, a number of material struggle."},
        {8, 12, "2. Quarrels may arise in the family; try to settle them early,"},
        {8, 13, "   before hard words set into lasting grudges."},
        {8, 15, "3. Be on guard against deceit and against flattery from those who would"},
        {8, 16, "   use your strength for their own ends."},
        {8, 18, "4. Your courage carries you through. Fight fair and keep a cool head."},
    }},
    {27, {
        {8, 11, "1. Your name adds up to 27, called the sceptre: authority and command."},
        {8, 13, "2. You have a creative intellect and the energy to see plans through."},
        {8, 15, "3. Others follow your lead gladly; use your strength with kindness."},
    }},
    {36, {
        {8, 10, "1. Your name adds up to 36, read like 27: a name made for command."},
        {8, 12, "2. You work hard and fast, and you expect the same of those about you."},
        {8, 14, "3. Your loyalty runs deep; season it with patience towards the slow."},
    }},
    {45, {
        {8, 11, "1. Your name adds up to 45, which reads like 27, the sceptre."},
        {8, 13, "2. You have the drive to turn bold ideas into action,"},
        {8, 14, "   and the nerve to stand firm when plans meet resistance."},
        {8, 16, "3. Authority suits you best when it is shared with fairness."},
    }},
    {54, {
        {8, 10, "1. Your name adds up to 54, which carries the meaning of 27: command."},
        {8, 12, "2. Its digits add restless change (5) and a rebel streak (4) to Mars."},
        {8, 14, "3. You are a fighter who does not give up;"},
        {8, 15, "   choose your battles with care, and let small quarrels pass."},
    }},
    {63, {
        {8, 12, "1. Your name adds up to 63, joining the courage of Mars"},
        {8, 13, "   to the love of 6 and the pride of 3, and you stand by your own."},
        {8, 15, "2. Your energy wins you respect. Guard against rash words in anger."},
    }},
    {72, {
        {8, 10, "1. Your name adds up to 72: the bold 9 with a dreamy 7 and a gentle 2."},
        {8, 12, "2. You act with spirit, yet your feelings run deeper than you show."},
        {8, 14, "3. New places call to you, and you meet them with a brave heart."},
    }},
    {81, {
        {8, 12, "1. Your name adds up to 81: the endurance of 8 and the will of 1."},
        {8, 14, "2. You fight on through long struggles,"},
        {8, 15, "   and in the end you win through by sheer persistence and courage."},
    }},
    {90, {
        {8, 10, "1. Your name adds up to 90, carrying the meaning of 27, the sceptre."},
        {8, 12, "2. Your energy and daring are great, and so is your loyalty."},
        {8, 13, "   Keep your fire for worthy causes, and let your temper rest."},
    }},
    {99, {
        {8, 10, "1. Your name adds up to 99, a double 9 that doubles the force of Mars."},
        {8, 12, "2. You are a true friend and a fearless champion of those you love."},
        {8, 14, "3. Haste and quick anger are your weak points;"},
        {8, 15, "   a pause before you act saves you much trouble."},
    }},
};

}  // namespace readings
