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
        {8, 3, "1. Your name adds up to 10, called by tradition the wheel of fortune."},
        {8, 5, "2. Honour and faith belong to this number. People trust your word,"},
        {8, 6, "   and you take care never to give it lightly."},
        {8, 8, "3. A wheel turns up and down, and fortunes may do the same,"},
        {8, 9, "   but your own will turns this wheel far more than chance does."},
        {8, 11, "4. The Sun's wish to lead and to create is strong in you, and the"},
        {8, 12, "   plans born in your own mind are the ones you carry through best."},
        {8, 14, "5. Being held back chafes. You work hardest, and most happily,"},
        {8, 15, "   when you are free to choose your own way."},
        {8, 17, "6. Guard your good name; it is the hub on which your fortune turns."},
    }},
    {19, {
        {8, 3, "1. Your name adds up to 19, long known as the prince of heaven."},
        {8, 5, "2. Tradition counts it among the happiest of numbers and links it"},
        {8, 6, "   with success, esteem and a contented heart."},
        {8, 8, "3. Bright, warm and confident, you draw people who gladly share"},
        {8, 9, "   in your plans."},
        {8, 11, "4. Aims prosper when they are followed with steady determination"},
        {8, 12, "   and the goal is kept in clear view."},
        {8, 14, "5. Share your light generously, and it comes back to you many times."},
    }},
    {28, {
        {8, 3, "1. Your name adds up to 28, a number of contradictions."},
        {8, 5, "2. The Sun's ambition and the nerve to begin again are both needed,"},
        {8, 6, "   for this number brings sudden turns in your affairs."},
        {8, 8, "3. Partners and friends may bring gains in one season"},
        {8, 9, "   and losses in the next, so let your trust grow slowly."},
        {8, 11, "4. Keep your plans in your own hands, and put every agreement"},
        {8, 12, "   in writing so that no one can mistake it."},
        {8, 14, "5. Setbacks do not keep you down for long; your will outlasts them."},
    }},
    {37, {
        {8, 3, "1. Your name adds up to 37, a fortunate number for love and friends."},
        {8, 5, "2. It favours partnership, in work and in marriage alike."},
        {8, 7, "3. Kind and loyal friends find their way to you, and people of"},
        {8, 8, "   standing are often glad to help you on."},
        {8, 10, "4. The Sun's independence stays, yet you know when to share the lead."},
        {8, 12, "5. Warmth and good humour make you easy company,"},
        {8, 13, "   and a quarrel seldom lasts long with you."},
        {8, 15, "6. Work done beside a trusted partner goes better than work"},
        {8, 16, "   done alone, and it brings more joy."},
        {8, 18, "7. Value the people who stand by you, for they are your real fortune,"},
        {8, 19, "   and most of them stay for life."},
    }},
    {46, {
        {8, 3, "1. Your name adds up to 46, which tradition reads as the kindly 37."},
        {8, 5, "2. Friendship and partnership favour you, and goodwill from those"},
        {8, 6, "   who work beside you helps you rise."},
        {8, 8, "3. Steady, careful work goes with a love of home and fine things."},
        {8, 10, "4. Lead with kindness and your circle will grow with the years."},
    }},
    {55, {
        {8, 3, "1. Your name adds up to 55, read as the friendly 37, and its two"},
        {8, 4, "   quick 5s join to make 10, the wheel of fortune."},
        {8, 6, "2. Fast thinking and spirited action make you happiest among"},
        {8, 7, "   lively people and fresh ideas."},
        {8, 9, "3. The will is strong; give a plan time to ripen before the next."},
    }},
    {64, {
        {8, 3, "1. Your name adds up to 64, whose digits join the loving 6 to"},
        {8, 4, "   the hard-working 4, under the leading Sun."},
        {8, 6, "2. Patient building is your way, and work and home alike"},
        {8, 7, "   are kept orderly and pleasing to the eye."},
        {8, 9, "3. Faithful partners and friends help you along your road,"},
        {8, 10, "   a gift of 37, whose meaning this total takes."},
        {8, 12, "4. Things may look different to you than to others; trust your"},
        {8, 13, "   own view, and explain it kindly."},
        {8, 15, "5. Steady effort earns comfort and respect as the years go by."},
    }},
    {73, {
        {8, 3, "1. Your name adds up to 73, joining the thoughtful 7 and dutiful 3"},
        {8, 4, "   under the Sun."},
        {8, 6, "2. A quiet, original mind often senses what others will do first."},
        {8, 8, "3. Travel and study suit you; distant places and books that go"},
        {8, 9, "   deep both teach you much."},
        {8, 11, "4. Leadership comes with order and quiet care rather than noise."},
        {8, 13, "5. Read as 37, the total promises a loyal partner."},
    }},
    {82, {
        {8, 3, "1. Your name adds up to 82, where the serious 8 meets the gentle 2."},
        {8, 5, "2. Persistent and patient, you finish what you start, however long."},
        {8, 7, "3. Beneath a firm manner lies a sensitive heart, and a careless"},
        {8, 8, "   word can hurt you more than you show."},
        {8, 10, "4. Success may come later than you wish, but it comes through"},
        {8, 11, "   your own effort, and it lasts."},
        {8, 13, "5. Let trusted friends share your burdens; as with 37, whose meaning"},
        {8, 14, "   it repeats, good company is part of your fortune."},
    }},
    {91, {
        {8, 3, "1. Your name adds up to 91, the bravery of 9 and the Sun's will."},
        {8, 5, "2. Energetic and bold, you stand up for yourself and those you love."},
        {8, 7, "3. Read as 37, the total rewards loyal friendship: the friends you"},
        {8, 8, "   defend so readily are the ones who stand by you longest."},
    }},
    {100, {
        {8, 3, "1. Your name adds up to 100, which takes the meaning of friendly 37."},
        {8, 5, "2. The Sun's independence meets a gift for partnership: you lead best"},
        {8, 6, "   with trusted people beside you, and love and friendship smile."},
    }},
};

// Moon: gentleness, imagination and feeling; totals past 29 repeat 29.
const std::vector<Keyed> pec_name_f2 = {
    {11, {
        {8, 3, "1. Your name adds up to 11, a number of hidden trials and of faith."},
        {8, 5, "2. Gentle and trusting, you may find that others do not always deal"},
        {8, 6, "   with you as openly as you deal with them."},
        {8, 8, "3. Keep plans to yourself until they are ready, and open your heart"},
        {8, 9, "   only to people who have proved true."},
        {8, 11, "4. Faith and quiet intuition are your best guides; hold to them"},
        {8, 12, "   and the trials pass."},
    }},
    {20, {
        {8, 3, "1. Your name adds up to 20, the number of the awakening."},
        {8, 5, "2. Dreamy and sensitive as you are, a day comes when a new purpose"},
        {8, 6, "   calls you to act. Answer it, for you are stronger than you think,"},
        {8, 7, "   and gentle patience will see the task through."},
    }},
    {29, {
        {8, 3, "1. Your name adds up to 29, a number of changing tides."},
        {8, 5, "2. Hopes and plans may wax and wane, now full, now thin,"},
        {8, 6, "   and it can be hard to settle on one course."},
        {8, 8, "3. Some friends prove less reliable than they seem, so let trust"},
        {8, 9, "   grow slowly and on proof."},
        {8, 11, "4. Love brings trials as well as joy. With a partner who is steady"},
        {8, 12, "   and kind, your romantic nature can flower."},
    }},
    {38, {
        {8, 3, "1. Your name adds up to 38, which tradition reads as 29."},
        {8, 5, "2. Imaginative and artistic, you have a tender heart that"},
        {8, 6, "   others are quick to lean on."},
        {8, 8, "3. Uncertain times and uncertain friends may cross your path;"},
        {8, 9, "   a calm home and a few loyal people keep you steady."},
    }},
    {47, {
        {8, 10, "1. Your name adds up to 47, which is read as 29."},
        {8, 12, "2. The Moon's gentleness joins an original turn of mind"},
        {8, 13, "   and a wish to go your own way."},
        {8, 15, "3. Deep feelings can leave you between two paths for a while."},
        {8, 17, "4. In love and friendship, trust your intuition; it sees what"},
        {8, 18, "   the eyes miss and warns you of the fickle."},
    }},
    {56, {
        {8, 10, "1. Your name adds up to 56, where the lively 5 meets the loving 6."},
        {8, 12, "2. Charming, romantic and fond of change, you find in travel"},
        {8, 13, "   both pleasure and new friends."},
        {8, 15, "3. Read as 29, the total asks care in whom you rely on, since"},
        {8, 16, "   some promises fade like moonlight."},
    }},
    {65, {
        {8, 10, "1. Your name adds up to 65, the loving 6 before the quick 5."},
        {8, 12, "2. An artist's eye and a warm heart want a home of beauty and peace."},
        {8, 14, "3. Like 29, whose meaning it takes, it brings restless moods;"},
        {8, 15, "   music, art and fresh air bring back your calm."},
    }},
    {74, {
        {8, 10, "1. Your name adds up to 74, the mystic 7 with the unconventional 4."},
        {8, 12, "2. A dreamer with unusual ideas, you often sense things before"},
        {8, 13, "   they happen."},
        {8, 15, "3. As with 29, not every companion stays; keep faith in yourself."},
    }},
    {83, {
        {8, 10, "1. Your name adds up to 83, where the patient 8 meets the dutiful 3."},
        {8, 12, "2. Read as 29, the total can bring unsettled times, yet a steady will"},
        {8, 13, "   beneath the gentle nature sees you through them."},
    }},
    {92, {
        {8, 10, "1. Your name adds up to 92, the courage of 9 beside the tender 2."},
        {8, 12, "2. Sensitive and kind, you turn brave the moment a loved one"},
        {8, 13, "   needs help, and no one expects how strong you can be."},
    }},
    {101, {
        {8, 10, "1. Your name adds up to 101, which follows the meaning of 29:"},
        {8, 11, "   a name of changing tides and tested trust."},
        {8, 13, "2. Gentle and imaginative, with a quiet wish to lead, you do best"},
        {8, 14, "   trusting your own ideas and giving trust slowly."},
    }},
};

// Jupiter: duty, order, pride and merit; totals past 30 repeat 30.
const std::vector<Keyed> pec_name_f3 = {
    {3, {
        {8, 10, "1. Your name adds up to 3, the number of Jupiter itself."},
        {8, 12, "2. Ambitious, disciplined and proud, you love order and authority."},
        {8, 13, "   Advancement comes through merit, not favour, and respect is won"},
        {8, 14, "   by doing your work well and fairly."},
    }},
    {12, {
        {8, 10, "1. Your name adds up to 12, a number of sacrifice."},
        {8, 12, "2. Duty comes first, and much strength may go to others' plans."},
        {8, 14, "3. Generosity like yours is admired; keep some time for your own"},
        {8, 15, "   aims, and your worth will be seen."},
    }},
    {21, {
        {8, 10, "1. Your name adds up to 21, the number of the crown."},
        {8, 12, "2. It stands for advancement and victory, won after long effort."},
        {8, 14, "3. Discipline and pride in good work carry you steadily upward;"},
        {8, 15, "   keep going when the road is long."},
    }},
    {30, {
        {8, 10, "1. Your name adds up to 30, a number of thought and clear reasoning."},
        {8, 12, "2. A keen, orderly mind often sees further than others, and at"},
        {8, 13, "   times you step back from society to think on your own."},
    }},
    {39, {
        {8, 10, "1. Your name adds up to 39, which tradition reads as 30."},
        {8, 12, "2. Careful thought makes your judgement sound and widely respected."},
        {8, 14, "3. Quiet hours of study are dear, yet ambition draws you"},
        {8, 15, "   back into the world to lead."},
    }},
    {48, {
        {8, 10, "1. Your name adds up to 48, read as 30, the number of the thinker."},
        {8, 12, "2. A clear mind and great persistence keep you at a task you trust."},
        {8, 14, "3. People may not understand you at first; steady merit wins them."},
    }},
    {57, {
        {8, 10, "1. Your name adds up to 57, where the quick 5 meets the thoughtful 7."},
        {8, 12, "2. A lively, searching mind loves travel and learning,"},
        {8, 13, "   and discipline turns bright ideas into real results."},
    }},
    {66, {
        {8, 10, "1. Your name adds up to 66, the loving number 6 twice over."},
        {8, 12, "2. Warm and open-handed, you bring harmony to home and work alike."},
        {8, 14, "3. Kindness wins loyal friends; let no pride stand in peace's way."},
    }},
    {75, {
        {5, 10, "1. Your name adds up to 75, where the mystic 7 meets the restless 5."},
        {5, 12, "2. Original and curious, you find journeys a joy, above all over water."},
        {5, 14, "3. Order is dear to you, yet so is change, and work that gives you"},
        {5, 15, "   both brings out your best."},
        {5, 17, "4. Read as 30, the total lends clear thinking and a sense of duty"},
        {5, 18, "   that help you rise by your own worth."},
    }},
    {84, {
        {8, 10, "1. Your name adds up to 84, the persistent 8 with the hard-working 4."},
        {8, 12, "2. Serious, dutiful and patient, you carry tasks others put down."},
        {8, 14, "3. Success may come step by step rather than all at once,"},
        {8, 15, "   and it is all the more solid for that."},
    }},
    {93, {
        {8, 10, "1. Your name adds up to 93, the courage of 9 with the ambition of 3."},
        {8, 12, "2. Bold and proud, you take charge when others hesitate."},
        {8, 14, "3. A generous heart makes many friends, and they stay for years."},
    }},
    {102, {
        {8, 10, "1. Your name adds up to 102, which takes its meaning from 30,"},
        {8, 11, "   the number of the clear and careful thinker."},
        {8, 13, "2. Ambition joins imagination in you, and you rise by patient,"},
        {8, 14, "   disciplined work rather than by luck."},
    }},
};

}  // namespace readings
