// Name characteristics for the Name Numbers 4 to 6: one block per compound
// name total. Every block is one screen; its lines stand at column 8 on the
// rows shown. A total past 52 is read through the compound it repeats or the
// digits it is made of, always in the character of its root.
#include "readings/texts.h"

namespace readings {

// Uranus and Rahu: the other side of things, hard work, few close friends.
const std::vector<Keyed> pec_name_f4 = {
    {4, {
        {8, 10, "1. A name that comes to 4 carries the pure note of Uranus and Rahu."},
        {8, 12, "2. You tend to see the other side of every question and to go your own"},
        {8, 13, "   way, even when the crowd goes another."},
        {8, 15, "3. You work hard and organise well, and the few friends you make"},
        {8, 16, "   are true ones, kept for many years."},
    }},
    {13, {
        {8, 10, "1. Your name adds up to 13, a number of change and renewal."},
        {8, 12, "2. Tradition calls it a number of power, not of the misfortune people"},
        {8, 13, "   fear; it asks you to use that power with care."},
        {8, 15, "3. Upheavals may come into your life, yet each tends to clear the"},
        {8, 16, "   ground for something new and better."},
        {8, 18, "4. Your unconventional mind is at its best when it rebuilds what others"},
        {8, 19, "   have given up on."},
    }},
    {22, {
        {8, 10, "1. Your name adds up to 22, the number of illusion."},
        {8, 12, "2. You are honest and mean well, but you may be misled by people who"},
        {8, 13, "   only seem to share your aims."},
        {8, 15, "3. Check promises before you act on them, and keep your own judgement"},
        {8, 16, "   when others are sure of theirs."},
        {8, 18, "4. Your hard work and sharp eye for the unusual carry you through once"},
        {8, 19, "   you trust facts over dreams."},
    }},
    {31, {
        {8, 10, "1. Your name adds up to 31, the number of the self-contained mind."},
        {8, 12, "2. You tend to keep your plans to yourself and to follow them alone."},
        {8, 14, "3. Few people truly know you, yet the friends you do have are close"},
        {8, 15, "   and loyal."},
        {8, 17, "4. Your solitude gives you time to think things through, but do not"},
        {8, 18, "   shut out those who want to help."},
    }},
    {40, {
        {8, 10, "1. Your name adds up to 40, which tradition reads like 31: independent"},
        {8, 11, "   and solitary in purpose."},
        {8, 13, "2. You work steadily at aims of your own and seldom ask for praise."},
        {8, 15, "3. You often see what others miss; let a trusted few share your ideas."},
    }},
    {49, {
        {8, 10, "1. Your name adds up to 49, a quiet and self-reliant number."},
        {8, 12, "2. You are said to be a careful organiser who prefers to work quietly,"},
        {8, 13, "   without an audience."},
        {8, 15, "3. Loneliness may visit at times; keeping an open door for old"},
        {8, 16, "   friends helps to keep it away."},
    }},
    {58, {
        {8, 10, "1. Your name adds up to 58, whose digits join the quick 5 to the"},
        {8, 11, "   patient 8."},
        {8, 13, "2. You tend to plan carefully and then move fast when the moment comes."},
        {8, 15, "3. Like 13, to which its digits add, it brings changes that renew"},
        {8, 16, "   rather than ruin."},
        {8, 18, "4. You keep your own counsel, and what you achieve is often built"},
        {8, 19, "   quietly over time."},
    }},
    {67, {
        {8, 10, "1. Your name adds up to 67. Its digits bring the warmth of 6 and the"},
        {8, 11, "   insight of 7 to your steady nature."},
        {8, 13, "2. You have an original way of seeing things, and art, craft or"},
        {8, 14, "   invention may give it room to grow."},
        {8, 16, "3. Its digits add to 13, so changes come often, and you tend to make"},
        {8, 17, "   good use of them."},
        {8, 19, "4. Close friends are few, yet those you have are fond of you and loyal."},
    }},
    {76, {
        {8, 10, "1. Your name adds up to 76; its digits make 13, and it is a number"},
        {8, 11, "   of quiet strength and fresh starts."},
        {8, 13, "2. You may move house or change work more than once, and you tend"},
        {8, 14, "   to adapt well each time."},
        {8, 16, "3. Your unusual views win respect from those who take the time"},
        {8, 17, "   to hear them out."},
    }},
    {85, {
        {8, 10, "1. Your name adds up to 85. Its 8 gives you persistence and its 5"},
        {8, 11, "   a quick mind, and together they make 13, a number of renewal."},
        {8, 13, "2. You are a hard and willing worker, and you tend to finish what"},
        {8, 14, "   you start."},
        {8, 16, "3. You may rebel against rules that seem pointless to you;"},
        {8, 17, "   choose your battles wisely."},
        {8, 19, "4. Success is said to come late but to last, once you have built"},
        {8, 20, "   it in your own way."},
    }},
    {94, {
        {8, 12, "1. Your name adds up to 94, where the courage of 9 meets the will of 4."},
        {8, 14, "2. You stand up for what you think is right, even when you stand alone."},
        {8, 16, "3. Temper your words in a dispute; plain firmness serves you better"},
        {8, 17, "   than force."},
        {8, 19, "4. Your gift for organising makes you the one others turn to when"},
        {8, 20, "   a crisis comes."},
    }},
    {103, {
        {8, 10, "1. Your name adds up to 103; its digits, 1, 0 and 3, lead back to"},
        {8, 11, "   the root 4 itself."},
        {8, 13, "2. You are independent and practical, and ready to go against the"},
        {8, 14, "   common view when you think it wrong."},
        {8, 16, "3. Steady effort, not luck, is what tends to bring you the results"},
        {8, 17, "   you want."},
    }},
};

// Mercury: quick wits, words, travel, trade and change.
const std::vector<Keyed> pec_name_f5 = {
    {5, {
        {8, 10, "1. A name that comes to 5 carries the pure note of Mercury."},
        {8, 12, "2. You are quick-witted and versatile, and you learn new things"},
        {8, 13, "   with ease."},
        {8, 15, "3. Travel, trade and change attract you, and a fixed routine soon"},
        {8, 16, "   makes you restless."},
        {8, 18, "4. You recover quickly from setbacks and are soon ready to try"},
        {8, 19, "   again, often by a new road."},
    }},
    {14, {
        {8, 10, "1. Your name adds up to 14, the number of movement and of dealings"},
        {8, 11, "   with many people and things."},
        {8, 13, "2. You are at your best when life is busy and full of new faces,"},
        {8, 14, "   and you can handle many things at once."},
        {8, 16, "3. Tradition warns of risks in speculation and in travel; weigh each"},
        {8, 17, "   venture before you start."},
        {8, 19, "4. Trust your own quick judgement more than the advice of those who"},
        {8, 20, "   push you to hurry."},
    }},
    {23, {
        {8, 10, "1. Your name adds up to 23, called the royal star of the lion."},
        {8, 12, "2. It is said to be one of the most fortunate numbers, bringing help"},
        {8, 13, "   and protection from those above you."},
        {8, 15, "3. Your lively mind and easy manner tend to win you friends"},
        {8, 16, "   wherever you travel."},
    }},
    {32, {
        {8, 10, "1. Your name adds up to 32, a number of speech and persuasion."},
        {8, 12, "2. You have a way with words, and you can bring people of very"},
        {8, 13, "   different kinds together."},
        {8, 15, "3. Others tend to follow your ideas gladly, so think them through"},
        {8, 16, "   before you share them."},
        {8, 18, "4. Guided by your own good judgement, this number is said to serve you"},
        {8, 19, "   well; led by the stubbornness of others, it can bring trouble."},
    }},
    {41, {
        {8, 10, "1. Your name adds up to 41, which tradition reads like 32."},
        {8, 12, "2. You are a natural talker, and your gift for communication opens"},
        {8, 13, "   many doors for you."},
        {8, 15, "3. Stay true to your own sense of what is right, and do not"},
        {8, 16, "   let others talk you round."},
    }},
    {50, {
        {8, 10, "1. Your name adds up to 50, a number of ready words and ready wit."},
        {8, 12, "2. You may do well in work that keeps you moving: selling, teaching,"},
        {8, 13, "   writing or travel."},
        {8, 15, "3. Your restlessness is a gift when you give it a goal;"},
        {8, 16, "   without one it scatters."},
    }},
    {59, {
        {8, 10, "1. Your name adds up to 59; its digits make 14, the number of movement."},
        {8, 12, "2. You tend to change direction often and to enjoy each new beginning."},
        {8, 14, "3. Use your quick mind with care where the risk is high, and you tend"},
        {8, 15, "   to land on your feet."},
    }},
    {68, {
        {8, 10, "1. Your name adds up to 68: the charm of 6 meets the patience of 8."},
        {8, 12, "2. You are quick and sociable, yet able to stay with a task until"},
        {8, 13, "   it is done."},
        {8, 15, "3. Dealings with many people suit you; keep your promises"},
        {8, 16, "   and most will keep theirs."},
    }},
    {77, {
        {8, 10, "1. Your name adds up to 77: its two 7s lend depth and vision to your"},
        {8, 11, "   quick Mercury nature."},
        {8, 13, "2. You love travel, perhaps across water, and may learn"},
        {8, 14, "   much from far-off places."},
        {8, 16, "3. Your ideas are original, so give them time to ripen before you"},
        {8, 17, "   act on them."},
    }},
    {86, {
        {8, 10, "1. Your name adds up to 86, whose digits make 14: a number of lively"},
        {8, 11, "   trade and friendly dealings."},
        {8, 13, "2. People find you pleasant company, and you tend to make"},
        {8, 14, "   friends on every journey."},
        {8, 16, "3. Try not to take on too much at once; rest and quiet help you"},
        {8, 17, "   keep your balance."},
    }},
    {95, {
        {8, 10, "1. Your name adds up to 95: the energy of 9 quickens the speed of 5."},
        {8, 12, "2. You act fast and bounce back fast; a moment's pause before big"},
        {8, 13, "   choices serves you well."},
    }},
    {104, {
        {8, 10, "1. Your name adds up to 104, and its digits lead straight back to"},
        {8, 11, "   the root 5 of Mercury."},
        {8, 13, "2. You are versatile, curious and restless, and change tends to"},
        {8, 14, "   bring out your best."},
    }},
};

// Venus: love, home, beauty and harmony.
const std::vector<Keyed> pec_name_f6 = {
    {6, {
        {8, 10, "1. A name that comes to 6 carries the pure note of Venus."},
        {8, 12, "2. You are loving and artistic, you seek harmony, and your home is the"},
        {8, 13, "   centre of your world."},
    }},
    {15, {
        {8, 10, "1. Your name adds up to 15, a number of charm and persuasion."},
        {8, 12, "2. You speak well and have a magnetic way that draws people to you."},
        {8, 14, "3. It is said that gifts and favours often come to you from others."},
        {8, 16, "4. Use your persuasive power kindly, and the harmony you give will"},
        {8, 17, "   come back to you."},
    }},
    {24, {
        {8, 10, "1. Your name adds up to 24, a fortunate number for love and friendship."},
        {8, 12, "2. You tend to win the help and goodwill of people in high places, and"},
        {8, 13, "   your home life is warm."},
    }},
    {33, {
        {8, 10, "1. Your name adds up to 33, which tradition reads like 24."},
        {8, 12, "2. Love comes readily to you, and people of standing are glad to give"},
        {8, 13, "   you a helping hand."},
    }},
    {42, {
        {8, 10, "1. Your name adds up to 42, a number of affection and of good support."},
        {8, 12, "2. You care deeply for your family and friends, and they tend to"},
        {8, 13, "   stand by you in turn."},
        {8, 15, "3. Your taste for beauty may find its way into music, art"},
        {8, 16, "   or the making of a home."},
    }},
    {51, {
        {8, 10, "1. Your name adds up to 51, called the number of the warrior."},
        {8, 12, "2. It is said to bring sudden steps forward in life, often when you"},
        {8, 13, "   least expect them."},
        {8, 15, "3. Your rise may stir envy in others; your natural tact and warmth are"},
        {8, 16, "   your best shield."},
    }},
    {60, {
        {8, 10, "1. Your name adds up to 60, which brings back the root 6 with"},
        {8, 11, "   nothing added."},
        {8, 13, "2. You love peace and beauty, and you work hard to keep your home"},
        {8, 14, "   in harmony."},
        {8, 16, "3. Read also as 51, it hints at progress that comes quickly once"},
        {8, 17, "   you are ready."},
    }},
    {69, {
        {8, 10, "1. Your name adds up to 69; its digits make 15, the number of charm."},
        {8, 12, "2. You are warm and persuasive, and people tend to open up to you."},
        {8, 14, "3. The fire of 9 in your name gives your gentleness a brave and"},
        {8, 15, "   loyal side."},
        {8, 17, "4. You defend those you love with spirit, but you soon make peace"},
        {8, 18, "   again."},
    }},
    {78, {
        {8, 10, "1. Your name adds up to 78, where the vision of 7 and the depth of 8"},
        {8, 11, "   meet the warmth of Venus."},
        {8, 13, "2. You may have a gift for art, music or design, and a love of"},
        {8, 14, "   quiet beauty."},
        {8, 16, "3. Friends and family are dear to you, and you give them your"},
        {8, 17, "   devotion freely."},
    }},
    {87, {
        {8, 10, "1. Your name adds up to 87, a number of steady affection and charm."},
        {8, 12, "2. Your patience and kindness make your home a place that others"},
        {8, 13, "   are glad to visit."},
    }},
    {96, {
        {8, 10, "1. Your name adds up to 96, where the courage of 9 stands beside"},
        {8, 11, "   the love of 6."},
        {8, 13, "2. You are devoted and protective, and you keep a warm and"},
        {8, 14, "   welcoming home."},
        {8, 16, "3. Your charm wins you support, though your success may stir a"},
        {8, 17, "   little envy in others."},
    }},
    {105, {
        {8, 10, "1. Your name adds up to 105, and its digits return you to the root"},
        {8, 11, "   6 of Venus."},
        {8, 13, "2. You are affectionate and artistic, and you tend to bring harmony"},
        {8, 14, "   wherever you go."},
        {8, 16, "3. Beauty, music and good company feed your spirit and keep you"},
        {8, 17, "   content."},
    }},
};

}  // namespace readings
