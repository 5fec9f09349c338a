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
        {8, 12, "2. Every question is seen from an angle others miss, and you go"},
        {8, 13, "   your own way even when the crowd goes another."},
        {8, 15, "3. Hard work and good organising come naturally. Friendship is slow"},
        {8, 16, "   to form, but the friends you win are kept for many years."},
    }},
    {13, {
        {8, 10, "1. Your name adds up to 13, a number of change and renewal."},
        {8, 12, "2. Tradition sees power in 13, not the bad luck people fear in it,"},
        {8, 13, "   and that power asks to be used with care."},
        {8, 15, "3. Upheavals may come, yet each one clears the ground for something"},
        {8, 16, "   new and better than what stood before."},
        {8, 18, "4. An unconventional mind like yours is at its best rebuilding"},
        {8, 19, "   what others have given up on."},
    }},
    {22, {
        {8, 10, "1. Your name adds up to 22, the number of illusion."},
        {8, 12, "2. Honest and well-meaning, you can be led astray for that very"},
        {8, 13, "   reason by people who only seem to share your aims."},
        {8, 15, "3. Check promises before acting on them, and keep your own judgement"},
        {8, 16, "   when others are sure of theirs."},
        {8, 18, "4. Hard work and a sharp eye for the unusual carry you through"},
        {8, 19, "   once facts count for more with you than dreams."},
    }},
    {31, {
        {8, 10, "1. Your name adds up to 31, the number of the self-contained mind."},
        {8, 12, "2. You keep your plans to yourself and carry them out alone."},
        {8, 14, "3. Few people truly know you, yet those who do are loyal friends."},
        {8, 16, "4. Solitude gives time to think things through; still, leave"},
        {8, 17, "   the door open to those who want to help."},
    }},
    {40, {
        {8, 10, "1. Your name adds up to 40, which is read as 31: independent"},
        {8, 11, "   and solitary in purpose."},
        {8, 13, "2. Steady work at aims of your own matters more to you than praise."},
        {8, 15, "3. What others miss, you often see; let a trusted few share it."},
    }},
    {49, {
        {8, 10, "1. Your name adds up to 49, read as 31, a quiet, self-reliant number."},
        {8, 12, "2. A careful organiser, you would rather work without an audience"},
        {8, 13, "   and let the results speak."},
        {8, 15, "3. Loneliness may visit at times; an open door for old friends"},
        {8, 16, "   keeps it from staying long."},
    }},
    {58, {
        {8, 10, "1. Your name adds up to 58, which takes its meaning from 31,"},
        {8, 11, "   the self-reliant number; in it the quick 5 joins the patient 8."},
        {8, 13, "2. Careful plans come first, then a fast move when the moment comes."},
        {8, 15, "3. Its digits together make 13, so the changes that come to you"},
        {8, 16, "   renew rather than ruin."},
        {8, 18, "4. What you achieve is often built quietly, in your own counsel."},
    }},
    {67, {
        {8, 10, "1. Your name adds up to 67, whose digits bring the kindness of 6 and"},
        {8, 11, "   the insight of 7 to a steady nature."},
        {8, 13, "2. An original way of seeing things may find room in art or craft."},
        {8, 15, "3. Six and seven together make 13, so changes come often, and you"},
        {8, 16, "   know how to turn them to good use."},
        {8, 18, "4. As with 31, whose meaning it carries, friends are few but loyal."},
    }},
    {76, {
        {8, 10, "1. Your name adds up to 76, whose digits make 13, a number of"},
        {8, 11, "   quiet strength and fresh starts."},
        {8, 13, "2. House or work may change more than once, and you settle well."},
        {8, 15, "3. Unusual views win respect from those who hear them out."},
    }},
    {85, {
        {8, 10, "1. Your name adds up to 85, whose 8 gives persistence and whose 5"},
        {8, 11, "   a quick mind, and together they make 13, a number of renewal."},
        {8, 13, "2. A hard and willing worker, you see a task through to its end."},
        {8, 15, "3. Rules that seem pointless can stir the rebel in you, and it pays"},
        {8, 16, "   to choose which of them are worth a battle."},
        {8, 18, "4. Read as the solitary 31, the total makes you self-reliant;"},
        {8, 19, "   success comes late, but you build it your own way and it lasts."},
    }},
    {94, {
        {8, 12, "1. Your name adds up to 94, the courage of 9 with the will of 4."},
        {8, 14, "2. What you think right, you stand up for, even when alone."},
        {8, 16, "3. In a dispute, plain firmness carries more weight than force."},
        {8, 18, "4. A gift for organising makes you the one others turn to"},
        {8, 19, "   when a crisis comes, and you do not let them down."},
    }},
    {103, {
        {8, 10, "1. Your name adds up to 103, which is read as 31:"},
        {8, 11, "   a self-reliant number with a purpose all its own."},
        {8, 13, "2. Independent and practical, you will go against the common view"},
        {8, 14, "   when you think it wrong."},
        {8, 16, "3. Steady effort, not luck, brings the results you want,"},
        {8, 17, "   and you are content to work for them alone."},
    }},
};

// Mercury: quick wits, words, travel, trade and change; totals past 32
// repeat 32.
const std::vector<Keyed> pec_name_f5 = {
    {5, {
        {8, 10, "1. Your name adds up to 5, the number of Mercury itself."},
        {8, 12, "2. A nimble mind and many talents make anything new quick to learn."},
        {8, 14, "3. Travel, trade and change attract you, and a fixed routine soon"},
        {8, 15, "   makes you restless, so keep some variety in every week."},
        {8, 17, "4. Setbacks are shaken off quickly, and you are soon ready to try"},
        {8, 18, "   again, often by a new road."},
    }},
    {14, {
        {8, 10, "1. Your name adds up to 14, the number of movement and of dealings"},
        {8, 11, "   with many people and things."},
        {8, 13, "2. Life is best when busy and full of new faces, and you can handle"},
        {8, 14, "   many things at once."},
        {8, 16, "3. Tradition warns of risks in speculation and in travel;"},
        {8, 17, "   weigh each venture before you start."},
        {8, 19, "4. Trust your own quick judgement more than the advice of"},
        {8, 20, "   those who push you to hurry."},
    }},
    {23, {
        {8, 10, "1. Your name adds up to 23, the royal star of the lion."},
        {8, 12, "2. Few numbers are luckier: it brings success, and help and"},
        {8, 13, "   protection from those in authority over you."},
        {8, 15, "3. A lively mind and an easy manner win friends wherever you go."},
    }},
    {32, {
        {8, 10, "1. Your name adds up to 32, a number of speech and persuasion."},
        {8, 12, "2. A way with words lets you bring very different people together."},
        {8, 14, "3. Others follow your ideas gladly, so think them through"},
        {8, 15, "   before you share them."},
        {8, 17, "4. Guided by your own good judgement, this number serves you well;"},
        {8, 18, "   led by the stubbornness of others, it can bring trouble."},
    }},
    {41, {
        {8, 10, "1. Your name adds up to 41, which tradition reads as 32."},
        {8, 12, "2. A natural talker, you find that communication opens many doors."},
        {8, 14, "3. Stay true to your own sense of what is right, and let no one"},
        {8, 15, "   talk you round."},
    }},
    {50, {
        {8, 10, "1. Your name adds up to 50, read as 32, the number of ready words."},
        {8, 12, "2. Work that keeps you moving and talking may do well:"},
        {8, 13, "   selling, teaching, writing or travel."},
        {8, 15, "3. Restlessness is a gift when it has a goal, and good judgement"},
        {8, 16, "   keeps it on course."},
    }},
    {59, {
        {8, 10, "1. Your name adds up to 59, whose digits make 14, a number of travel."},
        {8, 12, "2. Direction changes often, and each new beginning is a pleasure."},
        {8, 14, "3. Read as 32, it rewards clear judgement: use a quick mind"},
        {8, 15, "   with care where the risk is high."},
    }},
    {68, {
        {8, 10, "1. Your name adds up to 68, the charm of 6 with the patience of 8."},
        {8, 12, "2. Quick and sociable, you still stay with a task until it is done."},
        {8, 14, "3. Dealings with many people come easily, and your words carry"},
        {8, 15, "   weight; keep your promises and most will keep theirs."},
    }},
    {77, {
        {8, 10, "1. Your name adds up to 77, whose two 7s lend depth and vision"},
        {8, 11, "   to a quick Mercury nature."},
        {8, 13, "2. Travel, perhaps across water, teaches you much about far places."},
        {8, 15, "3. Original ideas need time to ripen before you speak of them or act."},
    }},
    {86, {
        {8, 10, "1. Your name adds up to 86, whose digits make 14, a number of lively"},
        {8, 11, "   trade and of friendly dealings with people of every kind."},
        {8, 13, "2. Good company wherever you go, you make friends on every journey."},
        {8, 15, "3. Taking on too much at once tires you; rest and quiet restore"},
        {8, 16, "   your balance."},
    }},
    {95, {
        {8, 10, "1. Your name adds up to 95, where the energy of 9 quickens the 5."},
        {8, 12, "2. Fast to act and fast to recover, you gain from a moment's pause"},
        {8, 13, "   before big choices, which lets judgement catch up."},
    }},
    {104, {
        {8, 10, "1. Your name adds up to 104, which takes its meaning from 32,"},
        {8, 11, "   the number of persuasive speech."},
        {8, 13, "2. Versatile, curious and restless, you find change brings out your"},
        {8, 14, "   best, and words are your strongest tool."},
    }},
};

// Venus: love, home, beauty and harmony; totals past 51 repeat 51.
const std::vector<Keyed> pec_name_f6 = {
    {6, {
        {8, 10, "1. Your name adds up to 6, the number of Venus herself."},
        {8, 12, "2. Loving and artistic, you seek harmony, and home is the centre"},
        {8, 13, "   of your world."},
    }},
    {15, {
        {8, 10, "1. Your name adds up to 15, a number of charm and persuasion."},
        {8, 12, "2. You speak well and have a magnetic way that draws people to you."},
        {8, 14, "3. Favours and presents from others often come to you unasked."},
        {8, 16, "4. Persuasive power used kindly brings harmony back to you."},
    }},
    {24, {
        {8, 10, "1. Your name adds up to 24, love, and help from people of rank."},
        {8, 12, "2. Those with influence are glad to support you, and home life"},
        {8, 13, "   is warm and full of affection."},
    }},
    {33, {
        {8, 10, "1. Your name adds up to 33, which is read as 24."},
        {8, 12, "2. Affection finds you easily, and those in high places are glad"},
        {8, 13, "   to give you a helping hand."},
    }},
    {42, {
        {8, 10, "1. Your name adds up to 42, read as 24: affection and good support."},
        {8, 12, "2. Family and friends, cared for deeply, stand by you in turn."},
        {8, 14, "3. A taste for beauty may find its way into music, art or a home."},
    }},
    {51, {
        {8, 10, "1. Your name adds up to 51, called the number of the warrior."},
        {8, 12, "2. It brings sudden steps forward in life, often unexpected."},
        {8, 14, "3. A rise may stir envy in others; tact and warmth shield you well."},
    }},
    {60, {
        {8, 10, "1. Your name adds up to 60, read as 51, the warrior, tamed by Venus."},
        {8, 12, "2. Peace and beauty are dear, and harmony at home is kept with care."},
        {8, 14, "3. Progress comes quickly and suddenly once you are ready;"},
        {8, 15, "   meet any envy it stirs with your usual grace."},
    }},
    {69, {
        {8, 10, "1. Your name adds up to 69, whose digits make 15, a number of charm."},
        {8, 12, "2. Warm and persuasive, you are someone people open their hearts to."},
        {8, 14, "3. The fire of 9 in your name gives gentleness a brave, loyal side."},
        {8, 16, "4. Quick to defend loved ones, you are just as quick to make peace."},
    }},
    {78, {
        {8, 10, "1. Your name adds up to 78, where the vision of 7 and the depth of 8"},
        {8, 11, "   meet the warmth of Venus in a nature rich in feeling."},
        {8, 13, "2. A gift for art, music or design goes with a love of quiet beauty."},
        {8, 15, "3. Friends and family are dear, and you give them devotion freely."},
    }},
    {87, {
        {8, 10, "1. Your name adds up to 87, a number of steady affection and charm."},
        {8, 12, "2. Patience and kindness make your home a place others love to visit,"},
        {8, 13, "   and the warm welcome you give there is remembered."},
    }},
    {96, {
        {8, 10, "1. Your name adds up to 96, the courage of 9 beside the love of 6."},
        {8, 12, "2. Devoted and protective, you keep a warm and welcoming home."},
        {8, 14, "3. As 51, whose meaning it takes, it brings sudden progress;"},
        {8, 15, "   charm wins support, though success may stir a little envy."},
    }},
    {105, {
        {8, 10, "1. Your name adds up to 105, which tradition reads as 51,"},
        {8, 11, "   the warrior, under the kindly rule of Venus."},
        {8, 13, "2. Affectionate and artistic, you bring harmony wherever you go."},
        {8, 15, "3. Beauty, music and good company feed the spirit and content it."},
    }},
};

}  // namespace readings
