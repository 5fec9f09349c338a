// Name characteristics for Name Numbers 7 to 9: one family per root, one block
// per compound name total, one screen each. A block names its total in its
// first point and reads it by the meaning tradition gives that compound; a
// total past the listed compounds takes the meaning of the one it repeats,
// said in words, since the customer sees no other block. Lines stand at
// column 8 (column 5 in three blocks), one empty row between points.
#include "readings/texts.h"

namespace readings {

// Neptune: the seeking, independent mind; totals past 43 share its meaning of
// upheaval and change.
const std::vector<Keyed> pec_name_f7 = {
    {7, {
        {5, 10, "1. Neptune and the seeking mind rule a name of 7 such as yours."},
        {5, 11, "   Original and independent, you trust ideas you have tested yourself."},
        {5, 13, "2. Journeys and the sea refresh you,"},
        {5, 14, "   and a hunch you cannot explain may be the one worth following."},
    }},
    {16, {
        {8, 10, "1. Tradition pictures 16 as the tower struck:"},
        {8, 11, "   plans may be overturned without warning; keep a second road open."},
        {8, 13, "2. Sound footings matter more to you than speed:"},
        {8, 14, "   build slowly, and check twice before you trust a plan."},
    }},
    {25, {
        {8, 10, "1. Strength won through trials and experience"},
        {8, 11, "   is the mark of 25, the total of your name."},
        {8, 13, "2. Every hard time teaches you something,"},
        {8, 14, "   and each one can leave you a little wiser than before."},
        {8, 16, "3. Yours is a thoughtful, philosophical mind"},
        {8, 17, "   that likes to turn a question over until it yields."},
    }},
    {34, {
        {8, 10, "1. Strength won by experience belongs to a total of 34:"},
        {8, 11, "   hardship, in time, becomes your teacher."},
        {8, 13, "2. A path of your own making is the one you follow most gladly."},
    }},
    {43, {
        {8, 10, "1. Sudden change and upheaval mark a name of 43."},
        {8, 12, "2. Fixed opinions may set you at odds with others,"},
        {8, 13, "   for your ideas can run ahead of their time."},
        {8, 15, "3. Meet strife with calm: step back, reflect, then act."},
        {8, 17, "4. Ideas met with scorn at first may be taken up later."},
    }},
    {52, {
        {8, 10, "1. In a name of 52 tradition reads change and unrest,"},
        {8, 11, "   and a nature that stays calm while they pass."},
        {8, 13, "2. Others may be puzzled by how little upheaval shakes you."},
        {8, 15, "3. In unsettled times, listen to your own intuition"},
        {8, 16, "   as well as to the advice of the crowd."},
    }},
    {61, {
        {8, 10, "1. Tradition reads upheaval in 61, the total of your letters."},
        {8, 12, "2. Its 6 and 1 bring warmth and resolve to a searching nature,"},
        {8, 13, "   and you look for the meaning behind events, not only the events."},
        {8, 15, "3. In a quarrel, your principles keep you firm."},
    }},
    {70, {
        {8, 10, "1. Unrest and sudden change go with a name of 70."},
        {8, 12, "2. Journeys and changes of scene may mark your life,"},
        {8, 13, "   and settled ways may be overturned around you more than once."},
        {8, 15, "3. Through all the stir an inner peace stays with you,"},
        {8, 16, "   and you spend long hours on questions others never ask."},
    }},
    {79, {
        {8, 10, "1. Upheaval is the sign tradition gives 79, your name's total,"},
        {8, 11, "   with the seeking 7 standing beside the brave 9."},
        {8, 13, "2. When unrest comes, intuition and courage together"},
        {8, 14, "   are said to guide you through it."},
    }},
    {88, {
        {8, 10, "1. A double 8 of persistence stands under Neptune in a name of 88."},
        {8, 12, "2. Deep and thoughtful, you gain insight that ripens with the years."},
        {8, 14, "3. This total also speaks of upheaval,"},
        {8, 15, "   and staying power is your answer to it."},
    }},
    {97, {
        {8, 10, "1. In 97 the courage of 9 joins a mystic mind:"},
        {8, 11, "   you are bold in following your own inner light."},
        {8, 13, "2. Travel, study and the search for meaning fill your life."},
        {8, 14, "   Upheaval is part of this number's meaning;"},
        {8, 15, "   when it comes, you defend what you have found."},
    }},
    {106, {
        {8, 10, "1. Change and upheaval sound through a name of 106."},
        {8, 12, "2. Original and intuitive, you have a feeling for beauty and peace."},
        {8, 14, "3. When old ways break around you, you choose a new one."},
        {8, 16, "4. When life is unsettled, time in peaceful places may help."},
    }},
};

// Saturn: patience, depth and endurance; totals past 26 share its warning
// about business partners and speculation.
const std::vector<Keyed> pec_name_f8 = {
    {8, {
        {8, 10, "1. Saturn rules a total of 8 such as yours,"},
        {8, 11, "   an earnest number with a steady character."},
        {8, 13, "2. Life is a serious matter to you,"},
        {8, 14, "   and whatever you take on has your full effort."},
        {8, 16, "3. Depth matters more to you than show, in work and in people alike."},
    }},
    {17, {
        {8, 10, "1. Tradition calls 17 the star, a sign of peace and love,"},
        {8, 11, "   and it is the total your letters reach."},
        {8, 13, "2. Steady work may earn you a good name, one that outlives you."},
        {8, 15, "3. Trials yield to persistence, and peace is said to follow them."},
    }},
    {26, {
        {8, 10, "1. Warnings come with 26, the total of your name: tradition links it"},
        {8, 11, "   with loss through business partners and through speculation."},
        {8, 13, "2. Keep away from games of chance and quick schemes."},
        {8, 15, "3. Trust what you can check and oversee,"},
        {8, 16, "   and let no one hurry you into a bargain."},
    }},
    {35, {
        {8, 10, "1. Caution is the word for a name of 35:"},
        {8, 11, "   it is read as a warning in business and speculation."},
        {8, 13, "2. Other people's schemes may cost you dear,"},
        {8, 14, "   so read every agreement closely before you sign."},
        {8, 16, "3. A sure pace suits you more than a gamble."},
        {8, 18, "4. You prefer agreements made face to face and set down in writing."},
        {8, 20, "5. Plain dealing is your rule, and others soon learn to trust it."},
    }},
    {44, {
        {8, 10, "1. A double 4, the organiser's number, stands in a name of 44,"},
        {8, 11, "   and the number is read as a call for care in business."},
        {8, 13, "2. Be wary of ventures that offer too much, too soon."},
        {8, 15, "3. Step by step, you build things that last."},
        {8, 17, "4. Those who know you well value your honesty."},
    }},
    {53, {
        {8, 12, "1. Caution in money matters is the counsel of 53, your total."},
        {8, 14, "2. The 5 in it lends quickness, and the 3 a love of order."},
        {8, 16, "3. Delays may come, but you are not easily turned from your aim."},
        {8, 18, "4. Trust is earned slowly with you, and once given it is kept."},
    }},
    {62, {
        {8, 10, "1. Earnest like Saturn, with a gentle side, 62 is your name's total."},
        {8, 12, "2. Home and family matter deeply, and both have your devotion."},
        {8, 14, "3. Tradition reads this total as a warning in business:"},
        {8, 15, "   choose associates with care, and keep clear of speculation."},
        {8, 17, "4. Duty and affection sit easily together in you."},
        {8, 19, "5. Plain, simple ways please you more than show."},
    }},
    {71, {
        {5, 10, "1. In 71 the searching 7 stands beside the leading 1."},
        {5, 12, "2. Deep thought and work done alone suit you; you stand a little apart."},
        {5, 14, "3. Tradition counsels caution with business partners and with chance."},
        {5, 15, "   Patient work is the surer footing."},
    }},
    {80, {
        {8, 10, "1. Saturn asks for caution with business partners"},
        {8, 11, "   and with chance in a name that comes to 80."},
        {8, 13, "2. Saturn's gifts are strong in you: seriousness and persistence."},
        {8, 15, "3. Thorough and careful, you read the small print others skip."},
    }},
    {89, {
        {8, 10, "1. Saturn's patience meets the courage of Mars in 89, your total."},
        {8, 12, "2. Hardship does not make you flinch;"},
        {8, 13, "   the harder the road, the more firmly you walk it."},
        {8, 15, "3. Trouble finds you calm and ready to help."},
        {8, 17, "4. Tradition links this total with loss through speculation,"},
        {8, 18, "   so test each offer before you accept it."},
    }},
    {98, {
        {8, 12, "1. Iron will and endurance mark a name of 98."},
        {8, 14, "2. Serious and loyal, you defend what you believe in."},
        {8, 16, "3. Take your time with business partners and new ventures;"},
        {8, 17, "   tradition sees little good in haste here."},
        {8, 19, "4. Whatever you gain is earned, and is said to stay with you."},
    }},
    {107, {
        {5, 10, "1. A name of 107 calls for a careful hand"},
        {5, 11, "   in business and in every bargain you strike."},
        {5, 13, "2. Tradition favours your own resolve and patient effort over luck."},
        {5, 15, "3. Thoughtful and reserved, you choose a path and keep to it."},
    }},
};

// Mars: courage, energy and loyalty; totals past 27 share its meaning of the
// sceptre: authority, command and a creative mind.
const std::vector<Keyed> pec_name_f9 = {
    {9, {
        {8, 12, "1. With Mars as its ruler, a name of 9 has courage and energy."},
        {8, 14, "2. Friends can count on you to take their part in any fight,"},
        {8, 15, "   and you hold to them through good times and bad."},
    }},
    {18, {
        {8, 10, "1. Material struggle is the traditional meaning of 18, your total."},
        {8, 12, "2. It is also linked with discord among relatives;"},
        {8, 13, "   settle disputes early, while they are still small."},
        {8, 15, "3. Be on guard against deceit, and against flattery from anyone"},
        {8, 16, "   who would use your strength for their own ends."},
        {8, 18, "4. Courage and fair dealing are good weapons."},
    }},
    {27, {
        {8, 11, "1. The sceptre is the emblem of 27, which your letters make:"},
        {8, 12, "   a sign of authority and command."},
        {8, 14, "2. A creative intellect is yours, with the energy of Mars behind it."},
        {8, 16, "3. Others follow your lead gladly when your strength is used kindly."},
    }},
    {36, {
        {8, 10, "1. Command and creative thought go with a name of 36."},
        {8, 12, "2. Hard, fast work is your way, and you expect the same of others."},
        {8, 14, "3. Loyal to those who follow you,"},
        {8, 15, "   you lead them well when you are patient with the slower ones."},
    }},
    {45, {
        {8, 11, "1. Like a sceptre in the hand, a name of 45"},
        {8, 12, "   stands for authority and a creative mind."},
        {8, 14, "2. Bold ideas become action in your hands,"},
        {8, 15, "   and you stand firm when plans meet resistance."},
        {8, 17, "3. Authority sits well on you when it is shared fairly."},
    }},
    {54, {
        {8, 10, "1. A name of 54 bears the sign of command,"},
        {8, 11, "   and its digits add restless change and a rebel streak to Mars."},
        {8, 13, "2. A fighter who does not give up, you choose your battles wisely."},
        {8, 15, "3. You put more into your own plans than into plans handed to you."},
    }},
    {63, {
        {8, 12, "1. A total of 63 gives your name the sceptre's authority,"},
        {8, 13, "   love of family from the 6 and a sense of duty from the 3."},
        {8, 15, "2. Family and friends are the cause you fight for, and your energy"},
        {8, 16, "   in their service can win respect."},
    }},
    {72, {
        {8, 10, "1. A dreaming 7 and a gentle 2 make 72,"},
        {8, 11, "   and in your name both live under the rule of Mars."},
        {8, 13, "2. Spirited in action, you feel more than you show."},
        {8, 15, "3. Tradition links this total with command and creative thought,"},
        {8, 16, "   and you bring both, with courage, to anything new."},
    }},
    {81, {
        {8, 12, "1. Command is the meaning of 81, as your name has it,"},
        {8, 13, "   persistent like the 8 and resolute like the Sun."},
        {8, 15, "2. Long struggles do not wear you down."},
        {8, 16, "   Courage takes you on where others turn back."},
    }},
    {90, {
        {8, 10, "1. The sceptre is the emblem tradition gives 90, your total,"},
        {8, 11, "   sign of authority, command and a creative mind."},
        {8, 13, "2. Energy and daring are great in you, and so is your loyalty;"},
        {8, 14, "   put your fire into causes worth the effort."},
    }},
    {99, {
        {8, 10, "1. Twice over, Mars lends its blaze to a name of 99 such as yours."},
        {8, 12, "2. A true friend and a fearless champion of those you love,"},
        {8, 13, "   you step forward when courage is needed."},
        {8, 15, "3. Tradition gives this total authority and command,"},
        {8, 16, "   and your followers prize your fairness as much as your daring."},
    }},
};

}  // namespace readings
