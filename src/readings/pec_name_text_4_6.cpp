// Name characteristics for the Name Numbers 4 to 6: one block per compound
// name total. Every block is one screen and opens the same way, with the total;
// its lines stand at column 8 on the rows shown. A total past the listed
// compounds is read through the compound it repeats (nine less, until one is
// reached), its digits giving colour, always in the character of its root.
#include "readings/texts.h"

namespace readings {

// Uranus and Rahu: the other side of things, hard work, few close friends;
// totals past 31 repeat 31.
const std::vector<Keyed> pec_name_f4 = {
    {4, {
        {8, 10, "1. Your name adds up to 4, the pure note of Uranus and Rahu."},
        {8, 12, "2. You look at every question from an angle others miss,"},
        {8, 13, "   and you go your own way even when the crowd goes another."},
        {8, 15, "3. You work hard and organise well. Friendship comes slowly to you,"},
        {8, 16, "   but the friends you win are kept for many years."},
    }},
    {13, {
        {8, 10, "1. Your name adds up to 13, a number of change and renewal."},
        {8, 12, "2. Tradition sees power in 13, not the bad luck people fear in it,"},
        {8, 13, "   and that power asks to be used with care."},
        {8, 15, "3. Upheavals may come into your life, yet each one clears the ground"},
        {8, 16, "   for something new and better."},
        {8, 18, "4. Your unconventional mind is at its best when it rebuilds"},
        {8, 19, "   what others have given up on."},
    }},
    {22, {
        {8, 10, "1. Your name adds up to 22, the number of illusion."},
        {8, 12, "2. You are honest and mean well, and for that very reason people who"},
        {8, 13, "   only seem to share your aims can lead you astray."},
        {8, 15, "3. Check promises before you act on them, and keep your own judgement"},
        {8, 16, "   when others are sure of theirs."},
        {8, 18, "4. Your hard work and sharp eye for the unusual carry you through once"},
        {8, 19, "   you trust facts over dreams."},
    }},
    {31, {
        {8, 10, "1. Your name adds up to 31, the number of the self-contained mind."},
        {8, 12, "2. You keep your plans to yourself and carry them out alone."},
        {8, 14, "3. Few people truly know you, yet those who do"},
        {8, 15, "   are close and loyal friends."},
        {8, 17, "4. Your solitude gives you time to think things through,"},
        {8, 18, "   but do not shut out those who want to help."},
    }},
    {40, {
        {8, 10, "1. Your name adds up to 40, which tradition reads like 31:"},
        {8, 11, "   independent and solitary in purpose."},
        {8, 13, "2. You work steadily at aims of your own and seldom ask for praise."},
        {8, 15, "3. You often see what others miss; let a trusted few share your ideas."},
    }},
    {49, {
        {8, 10, "1. Your name adds up to 49, read like 31: a quiet, self-reliant number."},
        {8, 12, "2. You are a careful organiser who prefers to work without an audience"},
        {8, 13, "   and to let the results speak."},
        {8, 15, "3. Loneliness may visit at times;"},
        {8, 16, "   an open door for old friends keeps it away."},
    }},
    {58, {
        {8, 10, "1. Your name adds up to 58, which carries the meaning of 31,"},
        {8, 11, "   the self-reliant number; in it the quick 5 joins the patient 8."},
        {8, 13, "2. You plan carefully and then move fast when the moment comes."},
        {8, 15, "3. Its digits together make 13, so the changes that come to you"},
        {8, 16, "   renew rather than ruin."},
        {8, 18, "4. You keep your own counsel, and what you achieve is often"},
        {8, 19, "   built quietly over time."},
    }},
    {67, {
        {8, 10, "1. Your name adds up to 67. Its digits bring the kindness of 6 and"},
        {8, 11, "   the insight of 7 to your steady nature."},
        {8, 13, "2. You have an original way of seeing things,"},
        {8, 14, "   and art, craft or invention may give it room to grow."},
        {8, 16, "3. Six and seven together make 13, so changes come often, and you know"},
        {8, 17, "   how to turn them to good use."},
        {8, 19, "4. The total carries the meaning of 31: few friends, but loyal ones."},
    }},
    {76, {
        {8, 10, "1. Your name adds up to 76; its digits make 13, a number of"},
        {8, 11, "   quiet strength and fresh starts."},
        {8, 13, "2. You may move house or change work more than once,"},
        {8, 14, "   and you settle well each time."},
        {8, 16, "3. Your unusual views win respect from those who take"},
        {8, 17, "   the time to hear them out."},
    }},
    {85, {
        {8, 10, "1. Your name adds up to 85. Its 8 gives you persistence and its 5"},
        {8, 11, "   a quick mind, and together they make 13, a number of renewal."},
        {8, 13, "2. You are a hard and willing worker,"},
        {8, 14, "   and you see a task through to its end."},
        {8, 16, "3. Rules that seem pointless to you can stir the rebel in you;"},
        {8, 17, "   choose your battles wisely."},
        {8, 19, "4. The solitary 31, whose meaning it carries, makes you self-reliant;"},
        {8, 20, "   success comes late, but you build it your own way and it lasts."},
    }},
    {94, {
        {8, 12, "1. Your name adds up to 94, where the courage of 9 meets the will of 4."},
        {8, 14, "2. You stand up for what you think is right, even when you stand alone."},
        {8, 16, "3. Temper your words in a dispute;"},
        {8, 17, "   plain firmness serves you better than force."},
        {8, 19, "4. Your gift for organising makes you the one"},
        {8, 20, "   others turn to when a crisis comes."},
    }},
    {103, {
        {8, 10, "1. Your name adds up to 103, which carries the meaning of 31:"},
        {8, 11, "   a self-reliant number with a purpose all its own."},
        {8, 13, "2. You are independent and practical, and ready to go against"},
        {8, 14, "   the common view when you think it wrong."},
        {8, 16, "3. Steady effort, not luck, brings you the results you want,"},
        {8, 17, "   and you are content to work for them alone."},
    }},
};

// Mercury: quick wits, words, travel, trade and change; totals past 32
// repeat 32.
const std::vector<Keyed> pec_name_f5 = {
    {5, {
        {8, 10, "1. Your name adds up to 5, the number of Mercury itself."},
        {8, 12, "2. Your mind is nimble and your talents are many,"},
        {8, 13, "   and anything new is quickly learned."},
        {8, 15, "3. Travel, trade and change attract you, and a fixed routine"},
        {8, 16, "   soon makes you restless."},
        {8, 18, "4. You recover quickly from setbacks and are soon ready to try again,"},
        {8, 19, "   often by a new road."},
    }},
    {14, {
        {8, 10, "1. Your name adds up to 14, the number of movement and of dealings"},
        {8, 11, "   with many people and things."},
        {8, 13, "2. You are at your best when life is busy and full of new faces,"},
        {8, 14, "   and you can handle many things at once."},
        {8, 16, "3. Tradition warns of risks in speculation and in travel;"},
        {8, 17, "   weigh each venture before you start."},
        {8, 19, "4. Trust your own quick judgement more than the advice of"},
        {8, 20, "   those who push you to hurry."},
    }},
    {23, {
        {8, 10, "1. Your name adds up to 23, the royal star of the lion."},
        {8, 12, "2. Few numbers are luckier: it brings success, and help and protection"},
        {8, 13, "   from those in authority over you."},
        {8, 15, "3. Your lively mind and easy manner win you friends"},
        {8, 16, "   wherever you travel."},
    }},
    {32, {
        {8, 10, "1. Your name adds up to 32, a number of speech and persuasion."},
        {8, 12, "2. You have a way with words and can bring together"},
        {8, 13, "   people of very different kinds."},
        {8, 15, "3. Others follow your ideas gladly, so think them through"},
        {8, 16, "   before you share them."},
        {8, 18, "4. Guided by your own good judgement, this number serves you well;"},
        {8, 19, "   led by the stubbornness of others, it can bring trouble."},
    }},
    {41, {
        {8, 10, "1. Your name adds up to 41, which tradition reads like 32."},
        {8, 12, "2. You are a natural talker, and your gift for communication"},
        {8, 13, "   opens many doors for you."},
        {8, 15, "3. Stay true to your own sense of what is right,"},
        {8, 16, "   and do not let others talk you round."},
    }},
    {50, {
        {8, 10, "1. Your name adds up to 50, read like 32, the number of ready words."},
        {8, 12, "2. You may do well in work that keeps you moving and talking:"},
        {8, 13, "   selling, teaching, writing or travel."},
        {8, 15, "3. Your restlessness is a gift when you give it a goal,"},
        {8, 16, "   and your good judgement keeps it on course."},
    }},
    {59, {
        {8, 10, "1. Your name adds up to 59; its digits make 14, the number of movement."},
        {8, 12, "2. You change direction often and enjoy each new beginning."},
        {8, 14, "3. The total carries the meaning of 32 and rewards clear judgement:"},
        {8, 15, "   use your quick mind with care where the risk is high."},
    }},
    {68, {
        {8, 10, "1. Your name adds up to 68: the charm of 6 meets the patience of 8."},
        {8, 12, "2. You are quick and sociable,"},
        {8, 13, "   yet able to stay with a task until it is done."},
        {8, 15, "3. Dealings with many people suit you, and your words carry weight;"},
        {8, 16, "   keep your promises and most will keep theirs."},
    }},
    {77, {
        {8, 10, "1. Your name adds up to 77: its two 7s lend depth and vision to"},
        {8, 11, "   your quick Mercury nature."},
        {8, 13, "2. You love travel, perhaps across water, and you learn"},
        {8, 14, "   much from far-off places."},
        {8, 16, "3. Your ideas are original, so give them time to ripen before"},
        {8, 17, "   you speak of them or act."},
    }},
    {86, {
        {8, 10, "1. Your name adds up to 86, whose digits make 14:"},
        {8, 11, "   a number of lively trade and friendly dealings."},
        {8, 13, "2. People find you pleasant company,"},
        {8, 14, "   and you make friends on every journey."},
        {8, 16, "3. Try not to take on too much at once;"},
        {8, 17, "   rest and quiet help you keep your balance."},
    }},
    {95, {
        {8, 10, "1. Your name adds up to 95: the energy of 9 quickens the speed of 5."},
        {8, 12, "2. You act fast and bounce back fast; a moment's pause"},
        {8, 13, "   before big choices lets your judgement catch up."},
    }},
    {104, {
        {8, 10, "1. Your name adds up to 104, which carries the meaning of 32,"},
        {8, 11, "   the number of persuasive speech."},
        {8, 13, "2. You are versatile, curious and restless; change brings out"},
        {8, 14, "   your best, and words are your strongest tool."},
    }},
};

// Venus: love, home, beauty and harmony; totals past 51 repeat 51.
const std::vector<Keyed> pec_name_f6 = {
    {6, {
        {8, 10, "1. Your name adds up to 6, the number of Venus herself."},
        {8, 12, "2. You are loving and artistic, you seek harmony, and your home"},
        {8, 13, "   is the centre of your world."},
    }},
    {15, {
        {8, 10, "1. Your name adds up to 15, a number of charm and persuasion."},
        {8, 12, "2. You speak well and have a magnetic way that draws people to you."},
        {8, 14, "3. Favours and presents from others often come to you unasked."},
        {8, 16, "4. Use your persuasive power kindly,"},
        {8, 17, "   and the harmony you give will come back to you."},
    }},
    {24, {
        {8, 10, "1. Your name adds up to 24: love, and help from people of rank."},
        {8, 12, "2. Those with influence are glad to support you,"},
        {8, 13, "   and your home life is warm."},
    }},
    {33, {
        {8, 10, "1. Your name adds up to 33, which tradition reads like 24."},
        {8, 12, "2. Affection finds you easily, and those in high places are glad"},
        {8, 13, "   to give you a helping hand."},
    }},
    {42, {
        {8, 10, "1. Your name adds up to 42, read like 24: affection and good support."},
        {8, 12, "2. You care deeply for your family and friends,"},
        {8, 13, "   and they stand by you in turn."},
        {8, 15, "3. Your taste for beauty may find its way"},
        {8, 16, "   into music, art or the making of a home."},
    }},
    {51, {
        {8, 10, "1. Your name adds up to 51, called the number of the warrior."},
        {8, 12, "2. It brings sudden steps forward in life,"},
        {8, 13, "   often when you least expect them."},
        {8, 15, "3. Your rise may stir envy in others;"},
        {8, 16, "   your natural tact and warmth are your best shield."},
    }},
    {60, {
        {8, 10, "1. Your name adds up to 60, which carries the meaning of 51,"},
        {8, 11, "   a warrior's number softened here by gentle Venus."},
        {8, 13, "2. You love peace and beauty, and you take great care"},
        {8, 14, "   to keep harmony at home."},
        {8, 16, "3. Progress comes to you quickly and suddenly once you are ready;"},
        {8, 17, "   meet any envy it stirs with your usual grace."},
    }},
    {69, {
        {8, 10, "1. Your name adds up to 69; its digits make 15, the number of charm."},
        {8, 12, "2. You are warm and persuasive, and people open their hearts to you."},
        {8, 14, "3. The fire of 9 in your name gives your gentleness"},
        {8, 15, "   a brave and loyal side."},
        {8, 17, "4. You defend those you love with spirit,"},
        {8, 18, "   but you are quick to make peace again."},
    }},
    {78, {
        {8, 10, "1. Your name adds up to 78, where the vision of 7"},
        {8, 11, "   and the depth of 8 meet the warmth of Venus."},
        {8, 13, "2. You may have a gift for art, music or design,"},
        {8, 14, "   and a love of quiet beauty."},
        {8, 16, "3. Friends and family are dear to you,"},
        {8, 17, "   and you give them your devotion freely."},
    }},
    {87, {
        {8, 10, "1. Your name adds up to 87, a number of steady affection and charm."},
        {8, 12, "2. Patience and kindness make your home a place others love to visit."},
        {8, 13, "   The total carries the meaning of 51: sudden chances find you ready."},
    }},
    {96, {
        {8, 10, "1. Your name adds up to 96, where the courage of 9"},
        {8, 11, "   stands beside the love of 6."},
        {8, 13, "2. You are devoted and protective,"},
        {8, 14, "   and you keep a warm and welcoming home."},
        {8, 16, "3. The total carries the meaning of 51 and brings sudden progress;"},
        {8, 17, "   your charm wins support, though success may stir a little envy."},
    }},
    {105, {
        {8, 10, "1. Your name adds up to 105, which carries the meaning of 51,"},
        {8, 11, "   the warrior, under the kindly rule of Venus."},
        {8, 13, "2. You are affectionate and artistic,"},
        {8, 14, "   and you bring harmony wherever you go."},
        {8, 16, "3. Beauty, music and good company feed your spirit"},
        {8, 17, "   and keep you content."},
    }},
};

}  // namespace readings
