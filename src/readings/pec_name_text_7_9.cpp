// Name characteristics for the Name Numbers 7, 8 and 9: one family per root, one
// block per compound name total. Each block reads its total through the meaning
// tradition gives that compound; totals past the named compounds are read through
// the compound they repeat or through their own digits, always in the spirit of
// the root. Lines stand at column 8 (column 5 in three blocks) from the block's
// first row, one empty row between points.
#include "readings/texts.h"

namespace readings {

// Neptune: the seeking, independent mind.
const std::vector<Keyed> pec_name_f7 = {
    {7, {
        {5, 10, "1. Your name adds up to 7, the number of Neptune and of the seeking mind."},
        {5, 11, "   You tend to be original and independent, and you like to think alone."},
        {5, 13, "2. Distant places and the sea are said to draw you. Trust your intuition:"},
        {5, 14, "   your quiet hunches and your dreams are often worth heeding."},
    }},
    {16, {
        {8, 10, "1. A name of 16 is called the tower struck: plans may be overturned"},
        {8, 11, "   without warning, so think ahead and keep a second road open."},
        {8, 13, "2. Your intuition is your best guard. It is said that an inner warning,"},
        {8, 14, "   heeded in time, spares you many a fall."},
    }},
    {25, {
        {8, 10, "1. A name of 25 is one of strength gained through trials."},
        {8, 12, "2. You learn from all that happens to you, and you tend to come out of"},
        {8, 13, "   hard times wiser and steadier than you went in."},
        {8, 15, "3. Yours is a thoughtful, philosophical mind. Quiet study and time"},
        {8, 16, "   spent near water help you to find your way."},
    }},
    {34, {
        {8, 10, "1. A name of 34 reads like 25: what you live through becomes your"},
        {8, 11, "   strength, and experience is the teacher you trust most."},
        {8, 13, "2. You follow a path of your own making, and travel widens your view."},
    }},
    {43, {
        {8, 10, "1. A name of 43 is said to be one of upheaval and sudden change."},
        {8, 12, "2. You may find yourself at odds with old ways and fixed opinions;"},
        {8, 13, "   your ideas are original and often run ahead of their time."},
        {8, 15, "3. Meet strife with calm: step back, reflect, and only then act."},
        {8, 17, "4. Times of retreat and quiet thought restore your balance."},
    }},
    {52, {
        {8, 10, "1. A name of 52 carries the shade of 43: a life of change and unrest."},
        {8, 12, "2. You tend to meet upheaval with an inner calm that others find hard"},
        {8, 13, "   to understand."},
        {8, 15, "3. Lean on your own intuition in unsettled times rather than on the"},
        {8, 16, "   advice of the crowd; your independence serves you well."},
    }},
    {61, {
        {8, 10, "1. A name of 61 is read through 52 and 43: changes and restless times."},
        {8, 12, "2. Its digits, 6 and 1, lend warmth of heart and a firm will to your"},
        {8, 13, "   searching, dreamy nature."},
        {8, 15, "3. You tend to come through disputes by keeping to your own quiet"},
        {8, 16, "   principles, whatever others may say."},
    }},
    {70, {
        {8, 10, "1. A name of 70 holds the 7 itself, strengthened by the zero beside it."},
        {8, 12, "2. You are drawn more than most to the mystical side of life, and you"},
        {8, 13, "   may spend long hours with questions that others never ask."},
        {8, 15, "3. Journeys and changes of scene may mark your life, yet the unrest"},
        {8, 16, "   around you is said to leave your inner peace untouched."},
    }},
    {79, {
        {8, 10, "1. A name of 79 joins the seeking 7 and the brave 9: vision and nerve."},
        {8, 12, "2. You hold to your ideals and stand up for them, even in times of"},
        {8, 13, "   unrest. Keep your temper cool and your intuition clear."},
    }},
    {88, {
        {8, 10, "1. A name of 88 carries the double 8 of patience beneath its 7."},
        {8, 12, "2. You are deep and thoughtful, and your insight tends to ripen slowly"},
        {8, 13, "   over the years."},
        {8, 15, "3. Upheavals may come, but steady persistence carries you through."},
        {8, 16, "   Solitude is a friend to you, not a burden."},
    }},
    {97, {
        {8, 10, "1. A name of 97 is said to bring courage to a mystic mind: you are"},
        {8, 11, "   bold in following your own inner light."},
        {8, 13, "2. Travel, study and the search for meaning fill your life. Guard"},
        {8, 14, "   against quick words when others stand in your way."},
    }},
    {106, {
        {8, 10, "1. A name of 106 holds the wheel of fortune (10) and the love of 6."},
        {8, 12, "2. You rise or fall by your own will and by the choices you make."},
        {8, 14, "3. You are original and intuitive, with a feeling for beauty and peace."},
        {8, 16, "4. Quiet places, travel and water restore you when life is unsettled."},
    }},
};

// Saturn: patience, depth and late reward.
const std::vector<Keyed> pec_name_f8 = {
    {8, {
        {8, 10, "1. Your name adds up to 8, the number of Saturn: earnest and steadfast."},
        {8, 12, "2. Others may misjudge you and think you cold. In truth you feel"},
        {8, 13, "   strongly, but you show it only to the few you trust."},
        {8, 15, "3. Success tends to come late, after long and patient effort, and it"},
        {8, 16, "   is the kind that lasts."},
    }},
    {17, {
        {8, 10, "1. A name of 17 is called the star: a sign of peace and of love."},
        {8, 12, "2. Steady work may win you a good name, one that is remembered long"},
        {8, 13, "   after you have gone."},
        {8, 15, "3. You rise above trials by quiet persistence; your reward tends to"},
        {8, 16, "   come in the later part of life."},
    }},
    {26, {
        {8, 10, "1. A name of 26 carries a warning: choose partners and associates with"},
        {8, 11, "   great care, for loss may come through them."},
        {8, 13, "2. Ventures that rest on chance are said to be unwise for you."},
        {8, 15, "3. You are serious and persevering; slow, careful work keeps for you"},
        {8, 16, "   what haste would throw away."},
    }},
    {35, {
        {8, 10, "1. A name of 35 reads like 26: it is a name that asks for caution."},
        {8, 12, "2. It is said you may suffer through the schemes of others, so read"},
        {8, 13, "   every promise and agreement closely."},
        {8, 15, "3. Your strength is persistence: you keep on long after others stop."},
        {8, 17, "4. Your reserve may be taken for coldness, and at times you feel alone."},
        {8, 19, "5. Patience is your friend, and your best years tend to come late."},
    }},
    {44, {
        {8, 10, "1. A name of 44 reads like 26, with a double 4 of hard work within it."},
        {8, 12, "2. Be wary of partnerships that promise too much, too soon."},
        {8, 14, "3. You build slowly and surely, step by step, and what you build lasts."},
        {8, 16, "4. Few people know you well; those who do find you loyal and true."},
    }},
    {53, {
        {8, 12, "1. A name of 53 is read through 44 and 26: take care in your dealings."},
        {8, 14, "2. Its digits add quickness (5) and a love of order (3) to your 8."},
        {8, 16, "3. You may meet delays, but you are not easily turned from your aim."},
        {8, 18, "4. Your trust is earned slowly, and once given it is kept for good."},
    }},
    {62, {
        {8, 10, "1. A name of 62 shows the earnest 8 with a gentle, loving side."},
        {8, 12, "2. You care deeply for home and family, though you rarely speak of it."},
        {8, 14, "3. It is said that loss may come through partners; in such matters"},
        {8, 15, "   let your head guide your heart."},
        {8, 17, "4. Your life may seem slow to open out, yet it rewards your patience."},
        {8, 19, "5. Quiet evenings and plain, simple ways are said to suit you."},
    }},
    {71, {
        {5, 10, "1. A name of 71 joins the seeking 7 and the leading 1 under Saturn's rule."},
        {5, 12, "2. You think deeply and work well alone; your independence is your shield."},
        {5, 14, "3. Caution in partnerships is wise. Success tends to come late for you,"},
        {5, 15, "   but when it comes it stands on firm ground."},
    }},
    {80, {
        {8, 10, "1. A name of 80 holds the 8 itself, made the stronger by its zero."},
        {8, 12, "2. Saturn's gifts run deep in you: patience, earnestness, endurance."},
        {8, 14, "3. You may walk a lonely road for a time, but your persistence is"},
        {8, 15, "   rewarded in the later years of your life."},
    }},
    {89, {
        {8, 10, "1. A name of 89 joins the patience of Saturn and the courage of Mars."},
        {8, 12, "2. You face hardship without flinching, and you go on where others"},
        {8, 13, "   give way."},
        {8, 15, "3. Keep a check on your temper when you feel misunderstood."},
        {8, 17, "4. This name warns of loss through others: weigh every promise well."},
    }},
    {98, {
        {8, 12, "1. A name of 98 is said to give an iron will and great endurance."},
        {8, 14, "2. You are serious and loyal, and you defend what you believe in."},
        {8, 16, "3. Take your time with partners and new ventures; haste is no friend."},
        {8, 18, "4. Late success is the pattern of your life, and it is well earned."},
    }},
    {107, {
        {5, 10, "1. A name of 107 holds the wheel of fortune (10) and the seeking 7."},
        {5, 12, "2. Your rise rests on your own will and on slow, patient effort."},
        {5, 14, "3. You are thoughtful and reserved, and you tend to find your way alone."},
    }},
};

// Mars: courage, energy and loyalty.
const std::vector<Keyed> pec_name_f9 = {
    {9, {
        {8, 12, "1. Your name adds up to 9, the number of Mars: brave and full of fire."},
        {8, 14, "2. You are loyal to your friends and quick to take their part. Your"},
        {8, 15, "   temper flares fast, but it tends to cool just as fast."},
    }},
    {18, {
        {8, 10, "1. A name of 18 is said to bring struggles in worldly matters."},
        {8, 12, "2. Quarrels may arise in the family; try to settle them early, before"},
        {8, 13, "   hard words set into lasting grudges."},
        {8, 15, "3. Be on guard against deceit and against flattery from those who"},
        {8, 16, "   would use your strength for their own ends."},
        {8, 18, "4. Your courage carries you through. Fight fair and keep a cool head."},
    }},
    {27, {
        {8, 11, "1. A name of 27 is called the sceptre: a sign of authority and command."},
        {8, 13, "2. Your mind is creative, and your energy carries plans to the end."},
        {8, 15, "3. Others tend to follow your lead; use your strength with kindness."},
    }},
    {36, {
        {8, 10, "1. A name of 36 reads like 27: you are fit to lead and to take charge."},
        {8, 12, "2. You work hard and fast, and you expect the same of those about you."},
        {8, 14, "3. Your loyalty is strong. Temper it with patience towards the slow."},
    }},
    {45, {
        {8, 11, "1. A name of 45 also reads like 27, the sceptre of command."},
        {8, 13, "2. You have the drive to turn bold ideas into deeds, and the nerve"},
        {8, 14, "   to stand firm when plans meet resistance."},
        {8, 16, "3. Authority suits you best when it is shared with fairness."},
    }},
    {54, {
        {8, 10, "1. A name of 54 is read through 45 and 27: a name of strength and rule."},
        {8, 12, "2. Its digits add restless change (5) and a rebel streak (4) to Mars."},
        {8, 14, "3. You are a fighter who does not give up; choose your battles with"},
        {8, 15, "   care, and let small quarrels pass."},
    }},
    {63, {
        {8, 12, "1. A name of 63 joins the courage of Mars to the warmth of 6 and the"},
        {8, 13, "   pride of 3; you defend your own with all your heart."},
        {8, 15, "2. Your energy wins you respect. Guard against rash words in anger."},
    }},
    {72, {
        {8, 10, "1. A name of 72 pairs the bold 9 with a dreamy 7 and a gentle 2."},
        {8, 12, "2. You act with spirit, yet your feelings run deeper than you show."},
        {8, 14, "3. Travel and new ground call you; you meet them with a brave heart."},
    }},
    {81, {
        {8, 12, "1. A name of 81 joins the endurance of 8 to the will of 1 under Mars."},
        {8, 14, "2. You fight on through long struggles, and in the end you tend to"},
        {8, 15, "   win through by sheer persistence and courage."},
    }},
    {90, {
        {8, 10, "1. A name of 90 holds the 9 itself, made stronger by the zero."},
        {8, 12, "2. Your energy and daring are great, and so is your loyalty. Keep"},
        {8, 13, "   your fire for worthy causes, and let your temper rest."},
    }},
    {99, {
        {8, 10, "1. A name of 99 doubles the force of Mars: bold, eager, tireless."},
        {8, 12, "2. You are a true friend and a fearless champion of those you love."},
        {8, 14, "3. Haste and quick anger are your weak points; a pause before you act"},
        {8, 15, "   tends to save you much trouble."},
    }},
};

}  // namespace readings
