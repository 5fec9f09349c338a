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
        {5, 10, "1. Your name adds up to 7, the number of Neptune and the seeking mind."},
        {5, 11, "   Original and independent, you like to think things out alone."},
        {5, 13, "2. Journeys and the sea refresh you, and a quiet hunch you cannot"},
        {5, 14, "   explain is often the one worth following."},
    }},
    {16, {
        {8, 10, "1. Your name adds up to 16, which tradition calls the tower struck:"},
        {8, 11, "   plans may be overturned without warning; keep a second road open."},
        {8, 13, "2. Intuition is your best guard; an inner warning, heeded in time,"},
        {8, 14, "   spares you many a fall."},
    }},
    {25, {
        {8, 10, "1. Your name adds up to 25, a number of strength won through trials."},
        {8, 12, "2. Every hard time teaches something, and you come out of each one"},
        {8, 13, "   wiser and steadier than you went in."},
        {8, 15, "3. Yours is a thoughtful, philosophical mind, and quiet study"},
        {8, 16, "   and hours near water help it find its way."},
    }},
    {34, {
        {8, 10, "1. Your name adds up to 34, which is read as 25: all you live through"},
        {8, 11, "   becomes strength, and experience is the teacher you trust most."},
        {8, 13, "2. A path of your own making suits you, and travel widens the view."},
    }},
    {43, {
        {8, 10, "1. Your name adds up to 43, a number of upheaval and sudden change."},
        {8, 12, "2. Old ways and fixed opinions may set you at odds with others,"},
        {8, 13, "   for your ideas often run ahead of their time."},
        {8, 15, "3. Strife is best met with calm: step back, reflect, and then act."},
        {8, 17, "4. Times of retreat and quiet thought restore your balance."},
    }},
    {52, {
        {8, 10, "1. Your name adds up to 52, which is read as 43: change and unrest."},
        {8, 12, "2. Upheaval finds you with an inner calm that puzzles other people."},
        {8, 14, "3. In unsettled times your own intuition serves better than the"},
        {8, 15, "   advice of the crowd, and your independence carries you through."},
    }},
    {61, {
        {8, 10, "1. Your name adds up to 61, and tradition reads it as 43, upheaval."},
        {8, 12, "2. Its digits, 6 and 1, lend warmth of heart and a firm will"},
        {8, 13, "   to a searching, dreamy nature."},
        {8, 15, "3. In a quarrel, your own quiet principles carry you through."},
    }},
    {70, {
        {8, 10, "1. Your name adds up to 70, which takes its meaning from 43: unrest."},
        {8, 12, "2. Journeys and changes of scene may mark your life, and old ways"},
        {8, 13, "   may be overturned around you more than once."},
        {8, 15, "3. Through all the stir an inner peace stays with you,"},
        {8, 16, "   and you spend long hours on questions others never ask."},
    }},
    {79, {
        {8, 10, "1. Your name adds up to 79, joining the seeking 7 and the brave 9."},
        {8, 12, "2. Read as 43, it may bring unrest; your clear intuition and your"},
        {8, 13, "   courage together see you safely through it."},
    }},
    {88, {
        {8, 10, "1. Your name adds up to 88, a double 8 of patience under Neptune."},
        {8, 12, "2. Deep and thoughtful, you gain insight that ripens with the years."},
        {8, 14, "3. Upheavals may come, as with 43, whose meaning this total repeats,"},
        {8, 15, "   but persistence sees you through, and solitude is a friend."},
    }},
    {97, {
        {8, 10, "1. Your name adds up to 97, which brings the courage of 9"},
        {8, 11, "   to a mystic mind: you are bold in following your own inner light."},
        {8, 13, "2. Travel, study and the search for meaning fill your life, and"},
        {8, 14, "   you are ready to defend what you have found along the way."},
    }},
    {106, {
        {8, 10, "1. Your name adds up to 106, read as 43: a number of change."},
        {8, 12, "2. Original and intuitive, you have a feeling for beauty and peace."},
        {8, 14, "3. When old ways break around you, you calmly choose a new one."},
        {8, 16, "4. Quiet places, travel and water restore you when life is unsettled."},
    }},
};

// Saturn: patience, depth and late reward; totals past 26 repeat 26.
const std::vector<Keyed> pec_name_f8 = {
    {8, {
        {8, 10, "1. Your name adds up to 8, the number of Saturn, earnest and steady."},
        {8, 12, "2. People may misjudge you as cold. In truth you feel strongly,"},
        {8, 13, "   but you show it only to the few you trust."},
        {8, 15, "3. Rewards arrive late, after long and patient effort, and they last."},
    }},
    {17, {
        {8, 10, "1. Your name adds up to 17, the star, a sign of peace and love."},
        {8, 12, "2. Steady work may win you a reputation that is remembered"},
        {8, 13, "   long after the work itself is finished."},
        {8, 15, "3. Quiet persistence overcomes trials, and the reward comes"},
        {8, 16, "   in the later part of life."},
    }},
    {26, {
        {8, 10, "1. Your name adds up to 26, a number that carries a warning: choose"},
        {8, 11, "   partners and associates with care, for loss may come through them."},
        {8, 13, "2. Speculation and games of chance are not for you."},
        {8, 15, "3. Serious and persevering, you keep by slow, careful work"},
        {8, 16, "   what haste would throw away."},
    }},
    {35, {
        {8, 10, "1. Your name adds up to 35, which is read as 26 and asks for caution."},
        {8, 12, "2. The schemes of others may cost you dear, so read every promise"},
        {8, 13, "   and agreement closely before you sign."},
        {8, 15, "3. Persistence is your strength: you keep on when others tire."},
        {8, 17, "4. Reserve may be taken for coldness, and at times you feel alone."},
        {8, 19, "5. Patience is a friend to you, and the best years come late."},
    }},
    {44, {
        {8, 10, "1. Your name adds up to 44, read as 26, with a double 4 of hard work."},
        {8, 12, "2. Be wary of partnerships that promise too much, too soon."},
        {8, 14, "3. Slowly and surely, step by step, you build things that last."},
        {8, 16, "4. Few people know you well; those who do find you loyal and true."},
    }},
    {53, {
        {8, 12, "1. Your name adds up to 53, which follows the meaning of the wary 26."},
        {8, 14, "2. Its digits add quickness (5) and a love of order (3) to your 8."},
        {8, 16, "3. Delays may come, but you are not easily turned from your aim."},
        {8, 18, "4. Trust is earned slowly with you, and once given it is kept."},
    }},
    {62, {
        {8, 10, "1. Your name adds up to 62, the earnest 8 with a gentle, loving side."},
        {8, 12, "2. Home and family matter deeply, though you rarely speak of it."},
        {8, 14, "3. As 26, whose meaning it repeats, it warns about partners;"},
        {8, 15, "   in such matters let your head guide your heart."},
        {8, 17, "4. Life may seem slow to open out, yet it rewards your patience."},
        {8, 19, "5. Quiet evenings and plain, simple ways are where you are happiest."},
    }},
    {71, {
        {5, 10, "1. Your name adds up to 71, where the searching 7 meets the leading 1."},
        {5, 12, "2. Deep thought and work done alone come easily, and you stand apart."},
        {5, 14, "3. Read as 26, it counsels caution with partners. Success comes late"},
        {5, 15, "   for you, but it stands on firm ground."},
    }},
    {80, {
        {8, 10, "1. Your name adds up to 80, which tradition reads as 26, caution."},
        {8, 12, "2. Saturn's gifts run deep in you: patience, earnestness, endurance."},
        {8, 14, "3. Go carefully with partners and with chance. The road may be lonely"},
        {8, 15, "   for a time, yet persistence brings its reward later."},
    }},
    {89, {
        {8, 10, "1. Your name adds up to 89, Saturn's patience with Mars's courage."},
        {8, 12, "2. Hardship does not make you flinch; you keep going long"},
        {8, 13, "   after others have given way."},
        {8, 15, "3. Being misunderstood stirs you more than you let others see."},
        {8, 17, "4. As with 26, whose meaning it takes, weigh each promise with care."},
    }},
    {98, {
        {8, 12, "1. Your name adds up to 98, a number of iron will and endurance."},
        {8, 14, "2. Serious and loyal, you defend what you believe in."},
        {8, 16, "3. Take your time with partners and new ventures; haste is no friend."},
        {8, 18, "4. Late success is the pattern of your life, and it is well earned."},
    }},
    {107, {
        {5, 10, "1. Your name adds up to 107, read as 26: a number for a careful hand."},
        {5, 12, "2. Your rise rests on your own will and on slow, patient effort."},
        {5, 14, "3. Thoughtful and reserved, you find your own way, often alone."},
    }},
};

// Mars: courage, energy and loyalty; totals past 27 repeat 27.
const std::vector<Keyed> pec_name_f9 = {
    {9, {
        {8, 12, "1. Your name adds up to 9, the number of Mars, brave and fiery."},
        {8, 14, "2. Friends can count on you to take their part in any fight,"},
        {8, 15, "   and your quick fire is matched by a quick, open forgiveness."},
    }},
    {18, {
        {8, 10, "1. Your name adds up to 18, a number of material struggle."},
        {8, 12, "2. Quarrels may arise in the family; settling them early keeps"},
        {8, 13, "   hard words from setting into lasting grudges."},
        {8, 15, "3. Be on guard against deceit, and against flattery from anyone"},
        {8, 16, "   who would use your strength for their own ends."},
        {8, 18, "4. Courage carries you through, and fair dealing wins the day."},
    }},
    {27, {
        {8, 11, "1. Your name adds up to 27, the sceptre: authority and command."},
        {8, 13, "2. A creative intellect is yours, with the energy to carry plans out."},
        {8, 15, "3. Others follow your lead gladly when your strength is used kindly."},
    }},
    {36, {
        {8, 10, "1. Your name adds up to 36, read as 27: a name made for command."},
        {8, 12, "2. Hard and fast work is your way, and you expect it of others."},
        {8, 14, "3. Loyalty runs deep in you; patience with the slow makes it shine."},
    }},
    {45, {
        {8, 11, "1. Your name adds up to 45, which tradition reads as 27, the sceptre."},
        {8, 13, "2. Bold ideas become action in your hands, and you stand firm"},
        {8, 14, "   when plans meet resistance."},
        {8, 16, "3. Authority sits best on you when it is shared with fairness."},
    }},
    {54, {
        {8, 10, "1. Your name adds up to 54, read as 27, the number of command."},
        {8, 12, "2. Its digits add restless change (5) and a rebel streak (4) to Mars."},
        {8, 14, "3. A fighter who does not give up, you choose your battles with care."},
    }},
    {63, {
        {8, 12, "1. Your name adds up to 63, joining the courage of Mars to the love"},
        {8, 13, "   of 6 and the pride of 3: you stand by your own."},
        {8, 15, "2. Family and friends are the cause you fight for, and your energy"},
        {8, 16, "   in their service wins the respect of all who watch."},
    }},
    {72, {
        {8, 10, "1. Your name adds up to 72, the bold 9 with a dreamy 7 and a kind 2."},
        {8, 12, "2. Spirited in action, you feel more deeply than you show."},
        {8, 14, "3. New places call to you, and you meet them with a brave heart."},
    }},
    {81, {
        {8, 12, "1. Your name adds up to 81, the endurance of 8 and the will of 1."},
        {8, 14, "2. Long struggles do not wear you down: in the end persistence and"},
        {8, 15, "   courage carry you through where others would have turned back."},
    }},
    {90, {
        {8, 10, "1. Your name adds up to 90, carrying the meaning of 27, the sceptre."},
        {8, 12, "2. Energy and daring are great in you, and so is your loyalty;"},
        {8, 13, "   worthy causes are where your fire does the most good."},
    }},
    {99, {
        {8, 10, "1. Your name adds up to 99, a double 9 that doubles the fire of Mars."},
        {8, 12, "2. A true friend and a fearless champion of those you love, you are"},
        {8, 13, "   the one people call on when courage is needed."},
        {8, 15, "3. Speed is your gift; a short pause before big steps makes it wiser."},
    }},
};

}  // namespace readings
