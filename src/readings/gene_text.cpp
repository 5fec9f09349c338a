// General characteristics: one block per Fate Number, each a page or two of
// numbered points. Lines stand at column 10 (column 8 for Mercury) on the rows
// the general screen expects; numbering runs on across a page break. Every
// block names its days and its colours, and writes the colours as the colours
// reading does, capitals included, so the two readings agree. A number's chief
// warning (the temper of Mars, the wavering of the Moon) is given here and
// nowhere else, so that the other readings can describe without repeating it.
#include "readings/texts.h"

namespace readings {

// Holds the text that gene() shows, found by position alone: by_key() turns number 7 into index 6,
// so the blocks must stay in order from 1 to 9 with none left out. Inside a block each inner list
// is one page, and each line gives column, row and text. Only numbers 1 and 2 have a second page,
// where rows start again at 3. Lines are printed as they stand, without wrapping, so a long point
// is split by hand. With the right border at column 79, a line from column 10 has room for 69
// characters. Number 7 reaches row 22, just above the end marker.
const std::vector<Block> gene_text = {
    // 1, Sun: the leader who likes to stand on his own feet.
    {{
        {
            {10, 3, "1. People of this number are born leaders, and others look to them."},
            {10, 5, "2. Independence matters to you, and rules that hem you in chafe."},
            {10, 7, "3. Ambition comes naturally; you like to aim high and to climb."},
            {10, 9, "4. Yours is a creative mind that loves the start of any venture."},
            {10, 10, "   New plans and new places bring out the best in you."},
            {10, 12, "5. Once your mind is made up, you seldom turn back from your aim."},
            {10, 14, "6. Giving orders comes easier to you than taking them, and you work"},
            {10, 15, "   best where you have room to act on your own judgement."},
            {10, 17, "7. With those who follow your lead you are open-handed and kind,"},
            {10, 18, "   though a word of admiration pleases you more than you let on."},
        },
        {
            {10, 3, "8. Yellow, Blue and Light Blue are the colours that serve you best."},
            {10, 5, "9. Feelings you keep to yourself, and few people see how much"},
            {10, 6, "   you care, for you show it in deeds rather than in words."},
            {10, 7, "   Let those close to you share your load now and then."},
            {10, 9, "10. Friends may find you proud, yet you stand by them in hard times"},
            {10, 10, "    and you seldom forget a kindness shown to you."},
            {10, 12, "11. Sunday and Monday are your days for new beginnings."},
            {10, 14, "12. Positions of trust bring out your best, and your drive carries"},
            {10, 15, "    others along when a task looks too big for one pair of hands."},
            {10, 17, "13. Life moves for you in bold steps rather than small ones."},
            {10, 18, "    The best chances often come when you follow your instinct and"},
            {10, 19, "    make the first move yourself, without waiting for others."},
        },
    }},

    // 2, Moon: gentle, imaginative and easily moved.
    {{
        {
            {10, 3, "1. People of this number are gentle, with a free imagination."},
            {10, 5, "2. Romance and art come naturally, with a true feeling for beauty."},
            {10, 7, "3. The moods of the people and places around you touch you keenly."},
            {10, 8, "   A quarrel upsets you more than others know; a calm, kind home"},
            {10, 9, "   is where you gather your strength again."},
            {10, 11, "4. Ideas come to you in plenty, though you may be slow to use them;"},
            {10, 12, "   it helps to choose one plan and see it through to the end."},
            {10, 14, "5. Your resolve can waver, and you may change your mind more often"},
            {10, 15, "   than you would like. When in doubt, trust your first feeling."},
            {10, 17, "6. Work goes better with a partner than alone, and you bring tact"},
            {10, 18, "   and patience to every task that is shared with you."},
            {10, 20, "7. A kind word moves you deeply, and you remember it for years."},
        },
        {
            {10, 3, "8. Monday is your day, with Sunday and Friday close behind it."},
            {10, 4, "   Light Green, Light Yellow and White are your colours."},
            {10, 6, "9. Shy in company at times, you are loved by friends for the warmth"},
            {10, 7, "   you give and your gift for hearing what others leave unsaid."},
            {10, 9, "10. Water, moonlight and quiet places restore your spirits."},
        },
    }},

    // 3, Jupiter: order, duty and a rise by merit.
    {{
        {
            {10, 3, "1. People of this number are ambitious and aim to rise in life."},
            {10, 5, "2. Discipline and duty come first, and work must be done well."},
            {10, 7, "3. Order matters to you, and you keep your affairs neatly in hand."},
            {10, 9, "4. Thursday is your day, then Tuesday and Friday. Orange, Rose,"},
            {10, 10, "   Reddish tints, Light Blue, Yellow, Red and Lotus bring luck."},
            {10, 12, "5. What you gain, you earn by merit, and those in charge trust you."},
            {10, 14, "6. Pride runs deep, and being under the orders of others irks you."},
            {10, 16, "7. Friends find you generous, and you are the first to help them."},
            {10, 18, "8. Take care that pride does not make you stiff with loved ones."},
        },
    }},

    // 4, Uranus (Rahu): the one who sees the other side.
    {{
        {
            {10, 3, "1. People of this number see the reverse side of every argument."},
            {10, 5, "2. Unconventional by nature, you rebel against rules that seem"},
            {10, 6, "   unfair, so others sometimes find you hard to understand."},
            {10, 8, "3. A hard worker, you organise people and things with real skill."},
            {10, 10, "4. You choose close friends slowly and keep the few you choose."},
            {10, 12, "5. The underdog finds a champion in you, and you speak your mind."},
            {10, 14, "6. Plans can change suddenly; patience and a steady aim carry you."},
            {10, 16, "7. Saturday is your day of the week, and so are Sunday and Monday."},
            {10, 18, "8. Light Blue, Blue stripes and Yellow are your colours."},
        },
    }},

    // 5, Mercury: quick, versatile and always on the move.
    {{
        {
            {8, 3, "1. People of this number are quick-witted and learn new things fast."},
            {8, 5, "2. Versatile and handy, you can turn to many kinds of work."},
            {8, 7, "3. Travel and change delight you; a settled routine soon bores you."},
            {8, 9, "4. Trade and talk are your gifts, and so is striking a fair bargain."},
            {8, 11, "5. Friendships come easily, with people of every kind and number."},
            {8, 13, "6. Restlessness is the weak spot: you may begin more than you finish."},
            {8, 15, "7. A setback seldom holds you for long; you bounce back quickly."},
            {8, 17, "8. Wednesday and Friday are your days, and soft grey Ash your colour."},
        },
    }},

    // 6, Venus: love, home, beauty and harmony.
    {{
        {
            {10, 3, "1. People of this number are loving and devoted to home and family."},
            {10, 5, "2. A fine eye for beauty goes with a love of music, art and colour."},
            {10, 7, "3. People warm to you quickly, for your charm is natural and easy."},
            {10, 9, "4. Harmony matters, and you will give much to keep the peace."},
            {10, 11, "5. Friday, the day of Venus, is yours, with Tuesday and Thursday."},
            {10, 13, "6. Deep Green, Deep Blue, Red and any Blue or Green are yours."},
        },
    }},

    // 7, Neptune (Ketu): the original, the dreamer, the traveller.
    {{
        {
            {10, 3, "1. People of this number are independent and original in thought."},
            {10, 5, "2. A mystic side and a strong sense of intuition are part of you."},
            {10, 7, "3. Travel draws you, and far-off places stir your imagination."},
            {10, 9, "4. Near water you feel at home; the sea and rivers call to you."},
            {10, 11, "5. Deep thought comes naturally, and philosophy and faith draw you."},
            {10, 13, "6. Your ideas are your own, and others take time to follow them;"},
            {10, 14, "   writing, art and other work that needs vision fit you well."},
            {10, 16, "7. Monday and Sunday are your days; keep quiet hours in them."},
            {10, 18, "8. Trust your dreams and your first feelings; they guide you well."},
            {10, 20, "9. Show means little to you, and you give freely to those in need."},
            {10, 22, "10. Light Blue, Light Green, Light Yellow and White are yours."},
        },
    }},

    // 8, Saturn: serious, persistent, rewarded late.
    {{
        {
            {10, 3, "1. People of this number are serious, thoughtful and intense."},
            {10, 5, "2. Others may misunderstand you, for you keep your warmth hidden,"},
            {10, 6, "   though it runs strong beneath your quiet face."},
            {10, 8, "3. Success comes late, and what you build slowly, you keep."},
            {10, 10, "4. Persistence carries you on long after others have stopped."},
            {10, 12, "5. Loneliness may visit at times, even in the middle of a crowd."},
            {10, 14, "6. Duty weighs with you, and your word, once given, holds firm."},
            {10, 16, "7. Saturday is your day, and Sunday and Monday are kind to you too."},
            {10, 18, "8. Yellow and Deep Green, the green of pine and ivy, are yours."},
            {10, 20, "9. Blue is good for hours spent alone, at rest or in quiet thought."},
        },
    }},

    // 9, Mars: courage, energy, a quick temper and a loyal heart.
    {{
        {
            {10, 3, "1. People of this number are courageous and full of energy."},
            {10, 5, "2. A fighter at heart, you meet trouble head on and lead the way."},
            {10, 7, "3. Your temper can flare quickly; let it cool before you act on it."},
            {10, 9, "4. Anger passes as fast as it comes, and you bear no grudge."},
            {10, 11, "5. Loyal in friendship, you stand guard over the people you love."},
            {10, 13, "6. Tuesday is your day, and Thursday and Friday favour you as well."},
            {10, 15, "7. Red, Dark Red and Blue are your colours."},
        },
    }},
};

}  // namespace readings
