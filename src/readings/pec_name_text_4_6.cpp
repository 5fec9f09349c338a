// Name characteristics for Name Numbers 4 to 6: one family per root, one block
// per compound name total, one screen each. A block names its total in its
// first point and reads it by the meaning tradition gives that compound; a
// total past the listed compounds takes the meaning of the one it repeats,
// said in words, since the customer sees no other block. Lines stand at
// column 8, one empty row between points.
#include "readings/texts.h"

namespace readings {

// Uranus and Rahu: the other side of things, hard work, few close friends;
// totals past 31 share its meaning of a self-contained, solitary purpose.
const std::vector<Keyed> pec_name_f4 = {
    {4, {
        {8, 10, "1. A total of 4 puts your name wholly under Uranus and Rahu."},
        {8, 12, "2. The views you hold are your own,"},
        {8, 13, "   and you keep to them even when the crowd goes another way."},
        {8, 15, "3. Hard work and good organising are your strengths,"},
        {8, 16, "   and you like to find a better way than the usual one."},
    }},
    {13, {
        {8, 10, "1. Many fear 13, the total of your name,"},
        {8, 11, "   yet tradition sees power in it, not bad luck."},
        {8, 13, "2. It stands for change and renewal,"},
        {8, 14, "   and its power asks to be used with care."},
        {8, 16, "3. Upheavals may come; tradition says each one clears"},
        {8, 17, "   the ground for something new."},
        {8, 19, "4. You are in your element when you rebuild"},
        {8, 20, "   what others have given up on."},
    }},
    {22, {
        {8, 10, "1. Illusion is the mark of 22, the total of your name:"},
        {8, 11, "   a good person led astray by others."},
        {8, 13, "2. Honest and well-meaning, you can be misled for that very reason"},
        {8, 14, "   by people who only seem to share your aims."},
        {8, 16, "3. Check what you are told before acting on it,"},
        {8, 17, "   and keep your own judgement when others are sure of theirs."},
        {8, 19, "4. Hard work and a sharp eye for the unusual are your tools;"},
        {8, 20, "   use them on what you can check, not on what you hope."},
    }},
    {31, {
        {8, 10, "1. A name of 31, the total your letters make, is read"},
        {8, 11, "   as self-contained and solitary in purpose."},
        {8, 13, "2. You would rather work out your aims alone and in your own time."},
        {8, 15, "3. Your independence is a strength, not a wall against others."},
        {8, 17, "4. Solitude gives you time to think,"},
        {8, 18, "   yet help offered kindly is worth taking too."},
    }},
    {40, {
        {8, 10, "1. Independent to the core, you bear a name of 40,"},
        {8, 11, "   a number that follows its purpose alone."},
        {8, 13, "2. Steady work at your own aims matters more to you than praise."},
        {8, 15, "3. Share your plans with a trusted few, and listen to their counsel."},
    }},
    {49, {
        {8, 10, "1. A careful organiser, you have a name that comes to 49,"},
        {8, 11, "   a self-reliant total in tradition."},
        {8, 13, "2. You would rather work without an audience"},
        {8, 14, "   and let the results speak."},
        {8, 16, "3. Let a few trusted friends in;"},
        {8, 17, "   even the most self-reliant life is the better for them."},
    }},
    {58, {
        {8, 10, "1. Self-reliance marks a name of 58,"},
        {8, 11, "   in which the quick 5 works beside the persistent 8."},
        {8, 13, "2. Careful plans come first,"},
        {8, 14, "   then a fast move when the moment is right."},
        {8, 16, "3. Changes that come to you may renew rather than ruin."},
        {8, 18, "4. Much of what you achieve is built alone, away from the crowd."},
    }},
    {67, {
        {8, 10, "1. Warmth from the 6 and vision from the 7 meet in a name of 67,"},
        {8, 11, "   and Uranus adds an unconventional streak to the pair."},
        {8, 13, "2. An original way of seeing may find its outlet in art or craft."},
        {8, 15, "3. Change comes often, and you know how to turn it to good use."},
        {8, 17, "4. The number is a self-contained one:"},
        {8, 18, "   your purpose is your own, and you follow it without fuss."},
    }},
    {76, {
        {8, 10, "1. A name of 76 is read as self-contained: you keep your own counsel."},
        {8, 12, "2. You like to settle your plans by yourself, in your own time,"},
        {8, 13, "   and you see them through without needing an audience."},
        {8, 15, "3. Those who take time to hear your views come to respect them,"},
        {8, 16, "   though you follow your purpose largely alone."},
    }},
    {85, {
        {8, 10, "1. Persistent like the 8 and quick-minded like the 5,"},
        {8, 11, "   you have a name that comes to 85."},
        {8, 13, "2. A hard and willing worker, you see a task through to its end."},
        {8, 15, "3. You do not give way easily,"},
        {8, 16, "   so choose which disagreements are worth a battle."},
        {8, 18, "4. The number is read as self-reliant: you keep to your own pace,"},
        {8, 19, "   and work done at that pace is said to last."},
    }},
    {94, {
        {8, 12, "1. Self-contained and solitary in purpose is how tradition reads 94,"},
        {8, 13, "   the total of your name, with the courage of 9 behind it."},
        {8, 15, "2. What you think right, you stand up for, even alone."},
        {8, 17, "3. In a dispute, plain firmness counts for more than force."},
        {8, 19, "4. A talent for organising shows best in a crisis,"},
        {8, 20, "   when a clear plan does the work of many hands."},
    }},
    {103, {
        {8, 10, "1. Your letters reach 103, a self-reliant total"},
        {8, 11, "   with a purpose of its own."},
        {8, 13, "2. Independent and practical,"},
        {8, 14, "   you go against the common view when you think it wrong."},
        {8, 16, "3. Tradition favours steady effort over luck for this total,"},
        {8, 17, "   and you take pride in what such effort gives."},
    }},
};

// Mercury: quick wits, words, travel, trade and change; totals past 32 share
// its meaning of persuasive speech, good while judgement holds.
const std::vector<Keyed> pec_name_f5 = {
    {5, {
        {8, 10, "1. A total of 5, the number of Mercury itself, belongs to your name."},
        {8, 12, "2. A nimble mind and many talents make anything new quick to learn."},
        {8, 14, "3. Travel, trade and change attract you;"},
        {8, 15, "   markets, journeys and new faces keep your mind bright."},
        {8, 17, "4. You are at your best where things move fast."},
    }},
    {14, {
        {8, 10, "1. Your name comes to 14, a total of dealings with many people"},
        {8, 11, "   and many things: you are seldom still for long."},
        {8, 13, "2. You like life busy and full of new faces,"},
        {8, 14, "   and you can handle many things at once."},
        {8, 16, "3. Tradition warns of risks in speculation and in travel,"},
        {8, 17, "   so think each venture through before you begin."},
        {8, 19, "4. Trust your judgement over those who push you to hurry."},
    }},
    {23, {
        {8, 10, "1. Tradition calls 23 the royal star of the lion, and it is yours."},
        {8, 12, "2. It is counted among the luckiest totals, linked with success"},
        {8, 13, "   and with help and protection from those in authority."},
        {8, 15, "3. A lively mind and an easy manner are said to win you friends."},
    }},
    {32, {
        {8, 10, "1. Speech and persuasion belong to a name of 32."},
        {8, 12, "2. Your gift for words lets you bring very different people together."},
        {8, 14, "3. Others take up your ideas readily,"},
        {8, 15, "   so think them through before you share them."},
        {8, 17, "4. Used with your own judgement, this gift is said to serve you well;"},
        {8, 18, "   led by the stubbornness of others, it can bring trouble."},
    }},
    {41, {
        {8, 10, "1. A talent for persuasion goes with a name of 41,"},
        {8, 11, "   good as long as your judgement holds."},
        {8, 13, "2. A natural talker, you find that words open many doors."},
        {8, 15, "3. Stay true to your own sense of what is right,"},
        {8, 16, "   and let no smooth talker change your mind."},
    }},
    {50, {
        {8, 10, "1. Ready words and a persuasive tongue"},
        {8, 11, "   belong to 50, which is where your letters come out."},
        {8, 13, "2. Work that keeps you moving and talking may suit you:"},
        {8, 14, "   selling, teaching, writing or travel."},
        {8, 16, "3. A love of change serves you well when it has a goal,"},
        {8, 17, "   and sound judgement keeps it on course."},
    }},
    {59, {
        {8, 10, "1. Persuasive speech is the meaning of 59, your name's total,"},
        {8, 11, "   and the 9 in it lends Mercury's wits fresh energy."},
        {8, 13, "2. Direction changes often, and each new beginning is a pleasure."},
        {8, 15, "3. Clear judgement is the key to this total:"},
        {8, 16, "   let a quick mind slow down where the risk is high."},
    }},
    {68, {
        {8, 10, "1. At 68 your name joins the charm of 6 to the persistence of 8."},
        {8, 12, "2. Quick and sociable, you still stay with a task until it is done."},
        {8, 14, "3. Words are the strength of this number."},
        {8, 15, "   Dealings with many people suit you, and your word counts,"},
        {8, 16, "   so give it only where you mean to keep it."},
    }},
    {77, {
        {8, 10, "1. A double 7 lends depth and vision to a lively Mercury nature"},
        {8, 11, "   in a name that adds up to 77."},
        {8, 13, "2. Travel, perhaps across water, widens your view of the world."},
        {8, 15, "3. This number has a way with persuasive speech;"},
        {8, 16, "   let original ideas ripen before you speak of them."},
    }},
    {86, {
        {8, 10, "1. Words that persuade are the gift of 86, your name's total,"},
        {8, 11, "   good as long as sound judgement guides them."},
        {8, 13, "2. Journeys may bring you new friends."},
        {8, 15, "3. Taking on too much at once scatters your energy;"},
        {8, 16, "   choose the dealings that matter and let the rest wait."},
    }},
    {95, {
        {8, 10, "1. Persuasive speech belongs to a name of 95 such as yours,"},
        {8, 11, "   and the energy of 9 quickens Mercury still further."},
        {8, 13, "2. Fast to act and fast to recover, you choose most wisely"},
        {8, 14, "   when you sleep on a decision first."},
    }},
    {104, {
        {8, 10, "1. Mercury's gift of persuasive speech"},
        {8, 11, "   runs through 104, the sum your letters reach."},
        {8, 13, "2. Curious and versatile, you find that change suits you,"},
        {8, 14, "   and words are your strongest tool."},
    }},
};

// Venus: love, home, beauty and harmony; totals past 51 share its meaning of
// the warrior: sudden advancement, and envy to be met with tact.
const std::vector<Keyed> pec_name_f6 = {
    {6, {
        {8, 10, "1. The sum of your name is 6, the number of Venus herself."},
        {8, 12, "2. Loving and artistic, you seek harmony,"},
        {8, 13, "   and home is the centre of your world."},
    }},
    {15, {
        {8, 10, "1. In a name of 15 there is charm and persuasion,"},
        {8, 11, "   with a touch of magic in them."},
        {8, 13, "2. You speak well, and a magnetic way draws people to you."},
        {8, 15, "3. Favours and gifts from others are said to come unasked."},
        {8, 17, "4. Use your charm kindly; it is then said to win lasting goodwill."},
    }},
    {24, {
        {8, 10, "1. A kindly total, 24 is linked in tradition with love,"},
        {8, 11, "   with money and with help from people of rank."},
        {8, 13, "2. Those with influence may be glad to support you,"},
        {8, 14, "   and affection is said to find you without much seeking."},
    }},
    {33, {
        {8, 10, "1. Tradition links 33, the total of your letters, with affection,"},
        {8, 11, "   good fortune with money and support from people of rank."},
        {8, 13, "2. Love may find you easily,"},
        {8, 14, "   and people in high places may be glad to lend a hand."},
    }},
    {42, {
        {8, 10, "1. Love marks a name of 42,"},
        {8, 11, "   and so does goodwill from influential people."},
        {8, 13, "2. Those you care for so deeply are apt to stand by you in turn."},
        {8, 15, "3. A taste for beauty may find its way"},
        {8, 16, "   into music, art or the making of a home."},
    }},
    {51, {
        {8, 10, "1. Tradition names 51, the total of your name, the warrior."},
        {8, 12, "2. It is said to bring sudden steps forward."},
        {8, 14, "3. Any rise may stir envy; tact and warmth are a good shield."},
    }},
    {60, {
        {8, 10, "1. The warrior's number stands in 60, your name's total,"},
        {8, 11, "   tamed here by the gentleness of Venus."},
        {8, 13, "2. Peace and beauty matter to you,"},
        {8, 14, "   and you guard the harmony of your home."},
        {8, 16, "3. Progress may come suddenly once you are ready;"},
        {8, 17, "   meet any envy it stirs with your usual grace."},
    }},
    {69, {
        {8, 10, "1. At 69, the total of your name, tradition sees the warrior,"},
        {8, 11, "   linked with sudden steps forward and rivals to match."},
        {8, 13, "2. Warm and persuasive, you are someone people open their hearts to."},
        {8, 15, "3. The fire of 9 gives your gentleness a brave and loyal side."},
        {8, 17, "4. Quick to defend those you love,"},
        {8, 18, "   you are just as quick to make peace."},
    }},
    {78, {
        {8, 10, "1. A name of 78 joins vision from the 7 and depth from the 8,"},
        {8, 11, "   and Venus lends the pair her warmth."},
        {8, 13, "2. You have a gift for art, music or design, and an eye for beauty."},
        {8, 15, "3. Tradition hints at sudden steps forward for this total,"},
        {8, 16, "   and a little tact keeps rivals from turning into enemies."},
    }},
    {87, {
        {8, 10, "1. Steady affection and charm mark a name of 87,"},
        {8, 11, "   and tradition hints at sudden steps forward besides."},
        {8, 13, "2. Patience and kindness can win you friends of every kind,"},
        {8, 14, "   and people remember the care you show them."},
    }},
    {96, {
        {8, 10, "1. Courage from the 9 marks 96, your name's total,"},
        {8, 11, "   and love from the 6 gives that courage a cause."},
        {8, 13, "2. Devoted and protective, you defend your own without hesitation."},
        {8, 15, "3. Progress may come suddenly under this number,"},
        {8, 16, "   and charm is said to win support, though success can stir envy."},
    }},
    {105, {
        {8, 10, "1. At 105 Venus softens the warrior's number,"},
        {8, 11, "   so any sudden step forward is met with gentle grace."},
        {8, 13, "2. Affectionate and artistic, you bring harmony wherever you go."},
        {8, 15, "3. Beauty, music and good company feed your spirit."},
    }},
};

}  // namespace readings
