// Name characteristics for Name Numbers 1 to 3: one family per root, one block
// per compound name total. Every block opens the same way, with the total, and
// reads the root through the shade of that compound; a total past the listed
// compounds is read through the compound it repeats (nine less, until one is
// reached), with its digits for colour. Lines stand at column 8 (column 5 for
// total 75) on the rows the screen expects.
#include "readings/texts.h"

namespace readings {

// Sun: leadership, will and independence; totals past 37 repeat 37.
const std::vector<Keyed> pec_name_f1 = {
    {10, {
        {8, 3, "1. Your name adds up to 10, which tradition calls the wheel of fortune."},
        {8, 5, "2. Honour and faith belong to this number. People trust your word,"},
        {8, 6, "   and you take care never to give it lightly."},
        {8, 8, "3. A wheel turns up and down, and your fortunes may do the same,"},
        {8, 9, "   but your own will turns this wheel far more than chance does."},
        {8, 11, "4. You have the Sun's wish to lead and to create."},
        {8, 12, "   The plans born in your own mind are the ones you carry through best."},
        {8, 14, "5. Being held back chafes you. You work hardest, and most happily,"},
        {8, 15, "   when you are free to choose your own way."},
        {8, 17, "6. Guard your good name; it is the hub on which your fortune turns."},
    }},
    {19, {
        {8, 3, "1. Your name adds up to 19, long known as the prince of heaven."},
        {8, 5, "2. Tradition counts it among the happiest of numbers and links it with"},
        {8, 6, "   success, esteem and a contented heart."},
        {8, 8, "3. You are bright, warm and confident, and people gather round you"},
        {8, 9, "   gladly to share in your plans."},
        {8, 11, "4. Your aims prosper because you follow them with steady determination"},
        {8, 12, "   and keep the goal in clear view."},
        {8, 14, "5. Share your light generously; pride is the one cloud that can dim it."},
    }},
    {28, {
        {8, 3, "1. Your name adds up to 28, a number of contradictions."},
        {8, 5, "2. You have the Sun's ambition and the nerve to begin again;"},
        {8, 6, "   you need both, for this number brings sudden turns in your affairs."},
        {8, 8, "3. Partners and friends may bring you gains in one season"},
        {8, 9, "   and losses in the next, so let your trust grow slowly."},
        {8, 11, "4. Keep your plans in your own hands, and put every agreement"},
        {8, 12, "   in writing so that no one can mistake it."},
        {8, 14, "5. Setbacks do not keep you down for long; your will is stronger than"},
        {8, 15, "   any of them, and you build again."},
    }},
    {37, {
        {8, 3, "1. Your name adds up to 37, a fortunate number for love and friendship."},
        {8, 5, "2. It favours partnership, in work and in marriage alike."},
        {8, 7, "3. Kind and loyal friends find their way to you, and people of standing"},
        {8, 8, "   are often glad to help you on."},
        {8, 10, "4. You keep the Sun's independence, yet know when to share the lead."},
        {8, 12, "5. Your warmth and good humour make you easy company,"},
        {8, 13, "   and a quarrel seldom lasts long with you."},
        {8, 15, "6. Work done beside a trusted partner goes better for you than work"},
        {8, 16, "   done alone, and it brings you more joy."},
        {8, 18, "7. Value the people who stand by you, for they are your real fortune,"},
        {8, 19, "   and most of them stay for life."},
    }},
    {46, {
        {8, 3, "1. Your name adds up to 46, which tradition reads like the kindly 37."},
        {8, 5, "2. Friendship and partnership favour you, and you rise with"},
        {8, 6, "   the goodwill of those who work beside you."},
        {8, 8, "3. You join steady, careful work with a love of home and fine things."},
        {8, 10, "4. Lead with kindness and your circle will grow with the years."},
    }},
    {55, {
        {8, 3, "1. Your name adds up to 55, carrying the meaning of the friendly 37,"},
        {8, 4, "   and its two quick 5s join to make 10, the wheel of fortune."},
        {8, 6, "2. You think fast and act with spirit, and you are happiest among"},
        {8, 7, "   lively people and fresh ideas."},
        {8, 9, "3. Your will is strong, but give a plan time to ripen before"},
        {8, 10, "   you leap to the next one."},
    }},
    {64, {
        {8, 3, "1. Your name adds up to 64. Its digits join the loving 6 to"},
        {8, 4, "   the hard-working 4, under the leading Sun."},
        {8, 6, "2. You build patiently, and you like your work and your home"},
        {8, 7, "   to be orderly and pleasing to the eye."},
        {8, 9, "3. Faithful partners and friends help you along your road,"},
        {8, 10, "   a gift of 37, whose meaning this total carries."},
        {8, 12, "4. You may see things differently from others; trust your own view,"},
        {8, 13, "   but explain it kindly."},
        {8, 15, "5. Steady effort earns you comfort and respect as the years go by."},
    }},
    {73, {
        {8, 3, "1. Your name adds up to 73, joining the thoughtful 7 and"},
        {8, 4, "   the dutiful 3 under the Sun."},
        {8, 6, "2. You have a quiet, original mind, and you often sense what others"},
        {8, 7, "   will do before they do it."},
        {8, 9, "3. Travel and study suit you; you learn much from distant places"},
        {8, 10, "   and from books that go deep."},
        {8, 12, "4. You like to lead, but with order and quiet care rather than noise."},
        {8, 14, "5. The total carries the meaning of 37: a loyal partner is its gift."},
    }},
    {82, {
        {8, 3, "1. Your name adds up to 82, where the serious 8 meets the gentle 2."},
        {8, 5, "2. You are persistent and patient, and you finish what you start,"},
        {8, 6, "   however long it takes."},
        {8, 8, "3. Beneath your firm manner you are sensitive,"},
        {8, 9, "   and a careless word can hurt you more than you show."},
        {8, 11, "4. Success may come later than you wish, but it comes through"},
        {8, 12, "   your own effort, and it lasts."},
        {8, 14, "5. Let trusted friends share your burdens. The total carries"},
        {8, 15, "   the meaning of 37, and good company is part of your fortune."},
    }},
    {91, {
        {8, 3, "1. Your name adds up to 91: the courage of 9 and the will of the Sun."},
        {8, 5, "2. You are energetic and bold, ready to stand up for yourself"},
        {8, 6, "   and for those you love."},
        {8, 8, "3. The total shares the meaning of 37 and rewards loyal friendship,"},
        {8, 9, "   so keep your quick temper in check."},
    }},
    {100, {
        {8, 3, "1. Your name adds up to 100, carrying the meaning of the friendly 37."},
        {8, 5, "2. The Sun's independence meets a gift for partnership: you lead best"},
        {8, 6, "   with trusted people beside you, and love and friendship favour you."},
    }},
};

// Moon: gentleness, imagination and feeling; totals past 29 repeat 29.
const std::vector<Keyed> pec_name_f2 = {
    {11, {
        {8, 3, "1. Your name adds up to 11, a number of hidden trials and tested faith."},
        {8, 5, "2. You are gentle and trusting, and others may not always deal with you"},
        {8, 6, "   as openly as you deal with them."},
        {8, 8, "3. Keep your plans to yourself until they are ready,"},
        {8, 9, "   and open your heart only to people who have proved true."},
        {8, 11, "4. Your faith and your quiet intuition are your best guides;"},
        {8, 12, "   hold to them and the trials pass."},
    }},
    {20, {
        {8, 3, "1. Your name adds up to 20, the number of the awakening."},
        {8, 5, "2. You are dreamy and sensitive, yet a day comes when a new purpose"},
        {8, 6, "   calls you to act. Answer it, for you are stronger than you think,"},
        {8, 7, "   and your gentle patience will see the task through."},
    }},
    {29, {
        {8, 3, "1. Your name adds up to 29, a number of changing tides."},
        {8, 5, "2. Your hopes and plans may wax and wane, now full, now thin,"},
        {8, 6, "   and it can be hard for you to settle on one course."},
        {8, 8, "3. Some friends prove less reliable than they seem,"},
        {8, 9, "   so let trust grow slowly and on proof."},
        {8, 11, "4. Love brings you trials as well as joy. Choose a partner"},
        {8, 12, "   who is steady and kind, and your romantic nature can flower."},
    }},
    {38, {
        {8, 3, "1. Your name adds up to 38, which tradition reads like 29."},
        {8, 5, "2. You are imaginative and artistic, with a tender heart that"},
        {8, 6, "   others are quick to lean on."},
        {8, 8, "3. Uncertain times and uncertain friends may cross your path;"},
        {8, 9, "   a calm home and a few loyal people keep you steady."},
    }},
    {47, {
        {8, 10, "1. Your name adds up to 47, which tradition reads like the number 29."},
        {8, 12, "2. You join the Moon's gentleness with an original turn of mind"},
        {8, 13, "   and a wish to go your own way."},
        {8, 15, "3. Deep feelings can leave you wavering between two paths"},
        {8, 16, "   for a while before you choose."},
        {8, 18, "4. In love and friendship, trust your intuition;"},
        {8, 19, "   it sees what your eyes miss and warns you of the fickle."},
    }},
    {56, {
        {8, 10, "1. Your name adds up to 56, where the lively 5 meets the loving 6."},
        {8, 12, "2. You are charming, romantic and fond of change,"},
        {8, 13, "   and travel brings you pleasure and new friends."},
        {8, 15, "3. The total carries the meaning of 29, so take care whom you rely on;"},
        {8, 16, "   some promises fade like moonlight."},
    }},
    {65, {
        {8, 10, "1. Your name adds up to 65, the loving 6 before the quick 5."},
        {8, 12, "2. You have an artist's eye and a warm heart, and you like your home"},
        {8, 13, "   to be a place of beauty and peace."},
        {8, 15, "3. Like 29, whose meaning it carries, this total brings restless moods;"},
        {8, 16, "   music, art and fresh air bring back your calm."},
    }},
    {74, {
        {8, 10, "1. Your name adds up to 74: the mystic 7 with the unconventional 4."},
        {8, 12, "2. You are a dreamer with unusual ideas, and you often sense"},
        {8, 13, "   things before they happen."},
        {8, 15, "3. The total carries the meaning of 29: not every companion stays"},
        {8, 16, "   the course, so walk on and keep faith in yourself."},
    }},
    {83, {
        {8, 10, "1. Your name adds up to 83, where the patient 8 meets the dutiful 3."},
        {8, 12, "2. The total carries the meaning of 29, yet a steady will lies"},
        {8, 13, "   beneath your gentle nature and sees you through unsettled times."},
    }},
    {92, {
        {8, 10, "1. Your name adds up to 92, the courage of 9 beside the tender 2."},
        {8, 12, "2. You are sensitive and kind, yet brave when a loved one needs help."},
        {8, 13, "   Let your feelings cool before you speak in anger."},
    }},
    {101, {
        {8, 10, "1. Your name adds up to 101, which carries the meaning of 29:"},
        {8, 11, "   a name of changing tides and tested trust."},
        {8, 13, "2. You are gentle and imaginative, with a quiet wish to lead."},
        {8, 14, "   You do best when you trust your own ideas and give trust slowly."},
    }},
};

// Jupiter: duty, order, pride and merit; totals past 30 repeat 30.
const std::vector<Keyed> pec_name_f3 = {
    {3, {
        {8, 10, "1. Your name adds up to 3, the number of Jupiter itself."},
        {8, 12, "2. You are ambitious, disciplined and proud, with a love of order"},
        {8, 13, "   and authority. Advancement comes to you through merit, not favour,"},
        {8, 14, "   and you win respect by doing your work well and fairly."},
    }},
    {12, {
        {8, 10, "1. Your name adds up to 12, a number of sacrifice."},
        {8, 12, "2. Duty comes first with you, and you may give much of your time"},
        {8, 13, "   and strength to the plans of others."},
        {8, 15, "3. Your generosity is admired; keep some time for your own aims,"},
        {8, 16, "   and your worth will be seen."},
    }},
    {21, {
        {8, 10, "1. Your name adds up to 21, the number of the crown."},
        {8, 12, "2. It stands for advancement and victory, won only after"},
        {8, 13, "   long and patient effort."},
        {8, 15, "3. Your discipline and your pride in good work carry you steadily"},
        {8, 16, "   upward; keep going when the road is long."},
    }},
    {30, {
        {8, 10, "1. Your name adds up to 30, a number of thought and clear reasoning."},
        {8, 12, "2. You have a keen, orderly mind that often sees further than others,"},
        {8, 13, "   and at times you step back from society to think on your own."},
    }},
    {39, {
        {8, 10, "1. Your name adds up to 39, which tradition reads like 30."},
        {8, 12, "2. You think things through carefully,"},
        {8, 13, "   and your judgement is sound and widely respected."},
        {8, 15, "3. You value quiet hours of study, yet your ambition draws you"},
        {8, 16, "   back into the world to lead."},
    }},
    {48, {
        {8, 10, "1. Your name adds up to 48, read like 30, the number of the thinker."},
        {8, 12, "2. You join a clear mind with great persistence,"},
        {8, 13, "   and you do not give up on a task you believe in."},
        {8, 15, "3. People may not understand you at first;"},
        {8, 16, "   your steady merit wins them over in time."},
    }},
    {57, {
        {8, 10, "1. Your name adds up to 57, where the quick 5 meets the thoughtful 7."},
        {8, 12, "2. You have a lively, searching mind and a love of travel and learning,"},
        {8, 13, "   and your discipline turns bright ideas into real results."},
    }},
    {66, {
        {8, 10, "1. Your name adds up to 66, the loving number 6 twice over."},
        {8, 12, "2. Warm and open-handed, you like to bring harmony and order into"},
        {8, 13, "   your home and into your work."},
        {8, 15, "3. Your kindness wins you loyal friends; never let pride stand"},
        {8, 16, "   in the way of making peace."},
    }},
    {75, {
        {5, 10, "1. Your name adds up to 75, where the mystic 7 meets the restless 5."},
        {5, 12, "2. You are original and curious, and journeys, above all"},
        {5, 13, "   over water, suit you well."},
        {5, 15, "3. You love order, yet you also need change;"},
        {5, 16, "   you do best when your work gives you both."},
        {5, 18, "4. The total carries the meaning of 30, and your clear thinking and"},
        {5, 19, "   your sense of duty help you rise by your own worth."},
    }},
    {84, {
        {8, 10, "1. Your name adds up to 84: the persistent 8 with the hard-working 4."},
        {8, 12, "2. You are serious, dutiful and patient,"},
        {8, 13, "   and you can carry heavy tasks that others put down."},
        {8, 15, "3. Success may come step by step rather than all at once,"},
        {8, 16, "   and it is all the more solid for that."},
    }},
    {93, {
        {8, 10, "1. Your name adds up to 93: the courage of 9 with the ambition of 3."},
        {8, 12, "2. You are bold and proud, and you take charge when others hesitate."},
        {8, 14, "3. Your generous heart makes you many friends; keep your temper,"},
        {8, 15, "   and they stay beside you for years."},
    }},
    {102, {
        {8, 10, "1. Your name adds up to 102, which carries the meaning of 30,"},
        {8, 11, "   the number of the clear and careful thinker."},
        {8, 13, "2. You join ambition with imagination, and you rise"},
        {8, 14, "   by patient, disciplined work rather than by luck."},
    }},
};

}  // namespace readings
