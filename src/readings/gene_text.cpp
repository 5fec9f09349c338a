// General characteristics: one block per Fate Number, each a page or two of
// numbered points. Lines stand at column 10 (column 8 for Mercury) on the rows
// the general screen expects; numbering runs on across a page break.
#include "readings/texts.h"

namespace readings {

const std::vector<Block> gene_text = {
    // 1, Sun: the leader who likes to stand on his own feet.
    {{
        {
            {10, 3, "1. People of this number are born leaders, and others look to them."},
            {10, 5, "2. You tend to be independent and dislike being held back by rules."},
            {10, 7, "3. Ambition comes naturally to you; you like to aim high and climb."},
            {10, 9, "4. You have a creative mind and are happiest when starting something"},
            {10, 10, "   new. Fresh plans and fresh places tend to bring out your best."},
            {10, 12, "5. Once your mind is made up, you seldom turn back from your aim."},
            {10, 14, "6. It is said that you prefer to give orders rather than take them,"},
            {10, 15, "   and that you work best where you have room to act on your own."},
            {10, 17, "7. You are generous and warm-hearted with those who follow your lead,"},
            {10, 18, "   though you may hope for a little admiration in return."},
        },
        {
            {10, 3, "8. Sunday is said to be your day, and gold and yellow your colours."},
            {10, 5, "9. You tend to keep your feelings to yourself. Few people see how"},
            {10, 6, "   much you care, since you show it in deeds rather than in words."},
            {10, 7, "   Let those close to you in now and then; it eases your load."},
            {10, 9, "10. Friends may find you proud, yet you stand by them in hard times"},
            {10, 10, "    and seldom forget a kindness that was shown to you."},
            {10, 12, "11. You are said to do well in positions of trust and authority."},
            {10, 14, "12. Take care not to overwork: your drive can outrun your strength,"},
            {10, 15, "    and rest is as much a part of success as effort is."},
            {10, 17, "13. Your life tends to move forward in bold steps, and you often"},
            {10, 18, "    find that your best chances come when you trust yourself and"},
            {10, 19, "    take the first step without waiting to be asked."},
        },
    }},

    // 2, Moon: gentle, imaginative and easily moved.
    {{
        {
            {10, 3, "1. People of this number are gentle, kind and full of imagination."},
            {10, 5, "2. You tend to be romantic and artistic, with a feeling for beauty."},
            {10, 7, "3. You are sensitive to the moods of the people and places around"},
            {10, 8, "   you. A quarrel upsets you more than others may know, and a calm,"},
            {10, 9, "   friendly home is where you tend to gather your strength again."},
            {10, 11, "4. Your mind is rich in ideas, though you may be slow to act on"},
            {10, 12, "   them; it helps to choose one plan and see it through to the end."},
            {10, 14, "5. It is said that your resolve can waver, and you may change your"},
            {10, 15, "   mind more often than you would like. Trust your first feeling."},
            {10, 17, "6. You tend to work better with a partner than alone, and you bring"},
            {10, 18, "   tact and patience to any task that is shared."},
            {10, 20, "7. Your feelings run deep, and you are easily moved by kindness."},
        },
        {
            {10, 3, "8. Monday is said to be your day, and soft shades such as pale green,"},
            {10, 4, "   cream and white tend to suit you and calm your mind."},
            {10, 6, "9. You may be shy in company, yet friends value your quiet warmth"},
            {10, 7, "   and your gift for hearing what others leave unsaid."},
            {10, 9, "10. Water, moonlight and quiet places are said to refresh you."},
        },
    }},

    // 3, Jupiter: order, duty and a rise by merit.
    {{
        {
            {10, 3, "1. People of this number are ambitious and aim to rise in the world."},
            {10, 5, "2. You are disciplined and dutiful, and like to see work done well."},
            {10, 7, "3. You love order and tend to keep your affairs neatly in hand."},
            {10, 9, "4. It is said that you rise through merit rather than luck, and that"},
            {10, 10, "   people in authority come to trust your judgement over the years."},
            {10, 12, "5. You are proud, and you dislike being under the orders of others."},
            {10, 14, "6. You are generous to your friends and quick to help those in need."},
            {10, 16, "7. Thursday is said to be a good day for you to begin new things."},
            {10, 18, "8. Take care that pride does not make you stiff with those you love."},
        },
    }},

    // 4, Uranus (Rahu): the one who sees the other side.
    {{
        {
            {10, 3, "1. People of this number see the other side of every question."},
            {10, 5, "2. You tend to be unconventional and may rebel against rules that"},
            {10, 6, "   seem unfair, so others sometimes find you hard to understand."},
            {10, 8, "3. You are a hard worker and a good organiser of people and things."},
            {10, 10, "4. It is said that you make few close friends, but keep them long."},
            {10, 12, "5. You tend to stand up for the underdog and speak your mind freely."},
            {10, 14, "6. Plans may change suddenly for you; it helps to keep a steady aim."},
            {10, 16, "7. Sunday, Monday and Saturday are said to be your best days."},
            {10, 18, "8. Patience with others tends to win you more help than you expect."},
        },
    }},

    // 5, Mercury: quick, versatile and always on the move.
    {{
        {
            {8, 3, "1. People of this number are quick-witted and learn new things fast."},
            {8, 5, "2. You are versatile and can turn your hand to many kinds of work."},
            {8, 7, "3. You love travel and change, and a settled routine soon bores you."},
            {8, 9, "4. It is said that you have a gift for trade, for talk and for dealing."},
            {8, 11, "5. You make friends easily with people of every kind and every number."},
            {8, 13, "6. You tend to be restless and may begin more than you finish."},
            {8, 15, "7. Setbacks rarely keep you down for long; you bounce back quickly."},
            {8, 17, "8. Wednesday is said to be your day; light shades like ash suit you."},
        },
    }},

    // 6, Venus: love, home, beauty and harmony.
    {{
        {
            {10, 3, "1. People of this number are loving and devoted to home and family."},
            {10, 5, "2. You have a fine eye for beauty and love music, art and colour."},
            {10, 7, "3. It is said that you draw people to you with a natural charm."},
            {10, 9, "4. You seek harmony and will go a long way to keep the peace."},
            {10, 11, "5. You are loyal in friendship, though neglect can hurt you deeply."},
            {10, 13, "6. Friday is said to be your day, and blues and greens suit you."},
        },
    }},

    // 7, Neptune (Ketu): the original, the dreamer, the traveller.
    {{
        {
            {10, 3, "1. People of this number are independent and original in thought."},
            {10, 5, "2. You tend to have a mystic side and a strong sense of intuition."},
            {10, 7, "3. It is said that you are drawn to travel and to far-off places."},
            {10, 9, "4. Water and the sea are said to have a special pull for you."},
            {10, 11, "5. You think deeply and may be drawn to philosophy and faith."},
            {10, 13, "6. You tend to have ideas of your own that others take time to"},
            {10, 14, "   follow; work that needs vision, such as writing or art, suits you."},
            {10, 16, "7. You can seem restless, yet you need quiet hours to yourself."},
            {10, 18, "8. Your dreams and first feelings are said to guide you well."},
            {10, 20, "9. You care little for show and may give freely to those in need."},
            {10, 22, "10. Monday is said to be your day, and soft green and white suit you."},
        },
    }},

    // 8, Saturn: serious, persistent, rewarded late.
    {{
        {
            {10, 3, "1. People of this number are serious, thoughtful and intense."},
            {10, 5, "2. You may feel misunderstood at times, since you seldom show your"},
            {10, 6, "   warmth openly, though it runs strong beneath a quiet face."},
            {10, 8, "3. It is said that success comes to you late, but it tends to last."},
            {10, 10, "4. You are persistent and keep going long after others give up."},
            {10, 12, "5. You may feel lonely at times, even in the middle of a crowd."},
            {10, 14, "6. You have a strong sense of duty and keep your word once given."},
            {10, 16, "7. You tend to take life in earnest and may forget to rest and play."},
            {10, 18, "8. Saturday is said to be your day; yellow and deep green suit you."},
            {10, 20, "9. Patience is your great strength; steady effort tends to pay off."},
        },
    }},

    // 9, Mars: courage, energy, a quick temper and a loyal heart.
    {{
        {
            {10, 3, "1. People of this number are courageous and full of energy."},
            {10, 5, "2. You are a fighter at heart and tend to meet trouble head on."},
            {10, 7, "3. You can be impulsive, and your temper may flare up quickly."},
            {10, 9, "4. Your anger tends to pass as fast as it comes, and you forgive."},
            {10, 11, "5. You are loyal in friendship and will defend those you love."},
            {10, 13, "6. You like to lead in hard tasks and dislike being kept idle."},
            {10, 15, "7. Tuesday is said to be your day, and shades of red suit you well."},
        },
    }},
};

}  // namespace readings
