// Name characteristics for Name Numbers 1 to 3: one family per root, one block
// per compound name total, one screen each. A block names its total in its
// first point and reads it by the meaning tradition gives that compound; a
// total past the listed compounds takes the meaning of the one it repeats,
// said in words, since the customer sees no other block. Lines stand at
// column 8 (column 5 for total 75), one empty row between points.
#include "readings/texts.h"

namespace readings {

// Sun: leadership, will and independence; totals past 37 share its meaning
// of partnership, love and friendship.
const std::vector<Keyed> pec_name_f1 = {
    {10, {
        {8, 3, "1. The wheel of fortune turns in a name of 10 such as yours."},
        {8, 5, "2. Honour and faith belong to this total."},
        {8, 6, "   People take your word as a bond, so you give it with care."},
        {8, 8, "3. A wheel rises and falls. Tradition holds that your own choices,"},
        {8, 9, "   more than chance, decide which way it turns."},
        {8, 11, "4. The Sun in you wants to lead and to make things new."},
        {8, 13, "5. You finish best the plans you thought of yourself,"},
        {8, 14, "   and you do not like being told how."},
        {8, 16, "6. Guard your good name,"},
        {8, 17, "   for on this wheel it is the hub that everything turns on."},
    }},
    {19, {
        {8, 3, "1. A name that adds up to 19, as yours does,"},
        {8, 4, "   is known of old as the prince of heaven."},
        {8, 6, "2. It is counted among the happiest totals"},
        {8, 7, "   and linked with esteem, good fortune and a contented heart."},
        {8, 9, "3. Warm and sure of yourself,"},
        {8, 10, "   you draw people who like to share your plans."},
        {8, 12, "4. Aims held steadily in view are the ones that may prosper."},
        {8, 14, "5. Share your light freely."},
    }},
    {28, {
        {8, 3, "1. Contradiction marks a name of 28 like yours:"},
        {8, 4, "   what others give, they may also take away."},
        {8, 6, "2. Gains through other people may come in one season"},
        {8, 7, "   and losses in the next, so let trust grow slowly."},
        {8, 9, "3. Share your plans with people whose loyalty has stood the test."},
        {8, 11, "4. Put agreements in writing, in terms that no one can read two ways."},
        {8, 13, "5. Plans may falter now and then,"},
        {8, 14, "   and tradition says determination is what mends them."},
    }},
    {37, {
        {8, 3, "1. Love and friendship smile on any name of 37, yours among them."},
        {8, 5, "2. Good partnership, in work and in marriage alike, belongs to it,"},
        {8, 6, "   and it is counted among the fortunate ones."},
        {8, 8, "3. Loyal friends may well find their way to you."},
        {8, 10, "4. You keep the Sun's independence,"},
        {8, 11, "   yet you know when to share the lead and when to follow."},
        {8, 13, "5. Warmth and good humour make you easy company,"},
        {8, 14, "   and a quarrel rarely outlasts the day with you."},
        {8, 16, "6. Tradition favours work shared with someone you trust:"},
        {8, 17, "   it goes further than work done alone, and gives more joy."},
        {8, 19, "7. Value the people who stand by you."},
    }},
    {46, {
        {8, 3, "1. Good partners, love and friendship:"},
        {8, 4, "   your letters make 46, and these are its gifts."},
        {8, 6, "2. Goodwill from those who work beside you is said to ease your way."},
        {8, 8, "3. Careful work and a love of home"},
        {8, 9, "   and fine things go together in you."},
        {8, 11, "4. Lead with kindness, and your circle may grow with the years."},
    }},
    {55, {
        {8, 3, "1. Fortunate is the word for 55, the total your name reaches:"},
        {8, 4, "   good partnerships, love and friendship."},
        {8, 6, "2. Its two fives add quick wits and a restless love of change,"},
        {8, 7, "   so lively people and fresh ideas suit you well."},
        {8, 9, "3. Give one plan time to ripen before you start the next."},
    }},
    {64, {
        {8, 3, "1. Loyal partners and lasting friends belong to a name of 64,"},
        {8, 4, "   and the Sun, its ruler, lends it warmth."},
        {8, 6, "2. The 6 in it loves home and beauty; the 4 organises and builds."},
        {8, 8, "3. Patient building is your way,"},
        {8, 9, "   and you like work and home alike kept in good order."},
        {8, 11, "4. You often see a question from an angle others miss."},
        {8, 12, "   Trust that view, and explain it kindly."},
        {8, 14, "5. Comfort and respect can grow with steady effort."},
    }},
    {73, {
        {8, 3, "1. At 73, your name is read as a number of friendship"},
        {8, 4, "   and partnership, with an original mind behind it."},
        {8, 6, "2. You have a knack for sensing what people mean to do next."},
        {8, 8, "3. Travel and study suit you:"},
        {8, 9, "   distant places teach you as much as books."},
        {8, 11, "4. You lead through order and care, not noise."},
        {8, 13, "5. A loyal partner and friends who stay"},
        {8, 14, "   are said to belong to this total."},
    }},
    {82, {
        {8, 3, "1. In 82, the total of your name, tradition reads love,"},
        {8, 4, "   friendship and good partnership."},
        {8, 6, "2. Patient and persistent, you rarely leave a task half done."},
        {8, 8, "3. Beneath a firm manner lies a sensitive heart,"},
        {8, 9, "   and a careless word can wound you more deeply than anyone guesses."},
        {8, 11, "4. What you build by your own effort has the better chance to last."},
        {8, 13, "5. Good company is part of your fortune; make room for it."},
    }},
    {91, {
        {8, 3, "1. With 91, your name gives the Sun's determination"},
        {8, 4, "   the added courage of the 9."},
        {8, 6, "2. Bold and energetic, you stand up for yourself and those you love."},
        {8, 8, "3. Loyal friendship is the traditional meaning of this total,"},
        {8, 9, "   and the friends you defend so readily are said to stay longest."},
    }},
    {100, {
        {8, 3, "1. A round 100, your name's total, is a gentle number"},
        {8, 4, "   of friendship, love and good partners."},
        {8, 6, "2. Independent as the Sun, you still work well with others,"},
        {8, 7, "   and you lead well with trusted people at your side."},
    }},
};

// Moon: gentleness, imagination and feeling; totals past 29 share its meaning
// of changing tides, wavering friends and love put to the test.
const std::vector<Keyed> pec_name_f2 = {
    {11, {
        {8, 3, "1. In a name of 11, tradition sees hidden trials"},
        {8, 4, "   and a faith that is put to the test."},
        {8, 6, "2. Gentle and trusting, you may find that others deal less openly"},
        {8, 7, "   with you than you deal with them."},
        {8, 9, "3. Talk plans over with those who have proved true,"},
        {8, 10, "   and keep them from people you hardly know."},
        {8, 12, "4. Faith and intuition are good guides;"},
        {8, 13, "   hold to them while the trials pass."},
    }},
    {20, {
        {8, 3, "1. Tradition knows 20, your total, as the awakening:"},
        {8, 4, "   a time when a new purpose calls you to act."},
        {8, 6, "2. Dreamy and sensitive, you still hold firm when it matters,"},
        {8, 7, "   and patience sees a new task through."},
    }},
    {29, {
        {8, 3, "1. Like the tides the Moon draws, a name of 29 ebbs and flows,"},
        {8, 4, "   and uncertainty belongs to its tradition."},
        {8, 6, "2. Hopes and plans may swell and shrink with the seasons,"},
        {8, 7, "   so give each of them time to show its worth."},
        {8, 9, "3. Friendships may cool without warning,"},
        {8, 10, "   so give your trust to those who have earned it."},
        {8, 12, "4. Love may bring trials as well as joy,"},
        {8, 13, "   and each of them teaches you more about what you need."},
    }},
    {38, {
        {8, 3, "1. Imaginative and artistic, you carry a name of 38,"},
        {8, 4, "   a number of unsettled times, fickle friends and trials in love."},
        {8, 6, "2. Kind to a fault, you give help freely; let others help you too."},
        {8, 8, "3. A calm home and a few loyal people"},
        {8, 9, "   keep you steady when plans waver."},
    }},
    {47, {
        {8, 10, "1. Changing tides mark a name of 47: times of doubt,"},
        {8, 11, "   friends who waver, and love put to the test."},
        {8, 13, "2. Gentle as the Moon, you also have an original turn of mind"},
        {8, 14, "   and a wish to go your own way."},
        {8, 16, "3. Strong feelings can leave you undecided for a while."},
        {8, 18, "4. In love and friendship, trust your intuition;"},
        {8, 19, "   it can see what the eyes miss."},
    }},
    {56, {
        {8, 10, "1. Charming, romantic and fond of change,"},
        {8, 11, "   you have a name that comes to 56."},
        {8, 13, "2. Travel gives you both pleasure and new friends."},
        {8, 15, "3. The number is one of uncertain times and changeable friends,"},
        {8, 16, "   so rely on those whose word has held before;"},
        {8, 17, "   some promises fade like moonlight."},
    }},
    {65, {
        {8, 10, "1. An artist's eye and a warm heart go with a name of 65."},
        {8, 12, "2. You want a home of beauty and peace."},
        {8, 14, "3. In unsettled days, when friends prove fickle and feelings rise,"},
        {8, 15, "   music and art give your heart a voice."},
    }},
    {74, {
        {8, 10, "1. A dreamer with unusual ideas,"},
        {8, 11, "   you bear a name whose letters come to 74."},
        {8, 13, "2. You can sense how things are going before anyone says a word."},
        {8, 15, "3. Unsettled times and changeable companions belong to this number;"},
        {8, 16, "   keep faith in yourself when others drift away."},
    }},
    {83, {
        {8, 10, "1. Persistent as the 8 and dutiful as the 3,"},
        {8, 11, "   you carry a name that comes to 83."},
        {8, 13, "2. The number speaks of unsettled days and doubtful friends,"},
        {8, 14, "   yet a steady will lies under your gentle nature."},
    }},
    {92, {
        {8, 10, "1. In 92 the tender Moon gains the courage of 9;"},
        {8, 11, "   tradition reads the total as changing fortunes and fickle friends."},
        {8, 13, "2. Kind and sensitive, you turn brave when a loved one needs help,"},
        {8, 14, "   and your strength can take people by surprise."},
    }},
    {101, {
        {8, 10, "1. Changing tides run through 101, the total of your name,"},
        {8, 11, "   where trust is tested and friends come and go."},
        {8, 13, "2. Dreamy and inventive, you do well when you follow your own ideas"},
        {8, 14, "   and let friendships prove themselves over time."},
    }},
};

// Jupiter: duty, order, pride and merit; totals past 30 share its meaning of
// clear reasoning and time withdrawn to think.
const std::vector<Keyed> pec_name_f3 = {
    {3, {
        {8, 10, "1. Jupiter itself rules a name that adds up to 3, as yours does."},
        {8, 12, "2. Ambitious and disciplined, you love order and authority."},
        {8, 13, "   Merit, not favour, is said to lift you; so is fair dealing."},
    }},
    {12, {
        {8, 10, "1. Tradition gives 12, your total, the meaning of sacrifice."},
        {8, 12, "2. You put other people's needs before your own,"},
        {8, 13, "   and much of your strength may go to their plans."},
        {8, 15, "3. Your devotion is admired,"},
        {8, 16, "   and many of those you help remember it."},
    }},
    {21, {
        {8, 10, "1. The crown is the emblem of 21, the sum of your name's letters."},
        {8, 12, "2. It stands for advancement,"},
        {8, 13, "   and for victory at the end of a long climb."},
        {8, 15, "3. Tradition sees patient effort lifting you step by step;"},
        {8, 16, "   keep going when the road is long."},
    }},
    {30, {
        {8, 10, "1. Counted out, your letters reach 30, a total of clear reasoning."},
        {8, 12, "2. A keen, orderly mind can see further than others,"},
        {8, 13, "   and you value time on your own to think."},
    }},
    {39, {
        {8, 10, "1. Careful deduction marks a name of 39:"},
        {8, 11, "   a mind that reasons things out and at times withdraws to do so."},
        {8, 13, "2. Your judgement is usually sound, and others seek it out."},
        {8, 15, "3. Hours of study are dear to you,"},
        {8, 16, "   yet ambition draws you back into the world to lead."},
    }},
    {48, {
        {8, 10, "1. Sharp reasoning goes with a name of 48 such as yours,"},
        {8, 11, "   and so do a clear mind and great persistence."},
        {8, 13, "2. Once you believe in a task, you stay with it."},
        {8, 15, "3. People may not understand you at first,"},
        {8, 16, "   but steady merit may win them over in time."},
    }},
    {57, {
        {8, 10, "1. Keen reasoning goes with 57, the total of your letters,"},
        {8, 11, "   with the quick 5 and the thoughtful 7 side by side."},
        {8, 13, "2. A lively, searching mind loves travel and learning,"},
        {8, 14, "   and discipline helps you shape bright ideas into something real."},
    }},
    {66, {
        {8, 10, "1. Twice the loving 6 makes 66, the total of your name,"},
        {8, 11, "   and the number carries a talent for clear, careful thought."},
        {8, 13, "2. Warm and open-handed, you bring harmony to home and work alike."},
        {8, 15, "3. Kindness can win you loyal friends,"},
        {8, 16, "   and a fair word from you settles many a quarrel."},
    }},
    {75, {
        {5, 10, "1. A name of 75, like yours, holds the mystic 7 and the restless 5,"},
        {5, 11, "   and from them come curiosity and a wish to roam."},
        {5, 13, "2. Journeys are a joy to you, most of all over water."},
        {5, 15, "3. Order is dear to you, yet so is change,"},
        {5, 16, "   and work that gives you both brings out your best."},
        {5, 18, "4. Careful deduction is the meaning tradition gives this total;"},
        {5, 19, "   beside your sense of duty, it makes a fair and clear-headed mind."},
    }},
    {84, {
        {8, 10, "1. Serious, dutiful and patient, you have a name that comes to 84."},
        {8, 12, "2. You carry on with tasks that others put down."},
        {8, 14, "3. Clear thinking is the strength of this total."},
        {8, 15, "   Progress is said to come in steps, the more solid for that."},
    }},
    {93, {
        {8, 10, "1. Bold and decisive, you take charge when others hesitate,"},
        {8, 11, "   as befits a name that adds up to 93:"},
        {8, 12, "   the courage of 9 beside the discipline of 3."},
        {8, 14, "2. The number is read for keen deduction too: reason before you act."},
        {8, 16, "3. Friends made along the way may stay for years."},
    }},
    {102, {
        {8, 10, "1. Reaching 102, your name belongs to the clear,"},
        {8, 11, "   thorough thinker who likes to reason things out."},
        {8, 13, "2. Ambition joins imagination in you; tradition favours patient,"},
        {8, 14, "   disciplined work over luck for a name like this."},
    }},
};

}  // namespace readings
