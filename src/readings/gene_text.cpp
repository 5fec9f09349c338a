// General characteristics: one block per Fate Number, each a page or two of
// numbered points. Lines stand at column 10 (column 8 for Mercury) on the rows
// the general screen expects; numbering runs on across a page break. Every
// block names its day and its colours, and writes the colours as the colours
// reading does, capitals included, so the two readings agree.
#include "readings/texts.h"

namespace readings {

const std::vector<Block> gene_text = {
    // 1, Sun: the leader who likes to stand on his own feet.
    {{
        {
            {10, 3, "1. People of this number are born leaders, and others look to them."},
            {10, 5, "2. You value your independence and chafe at rules that hold you back."},
            {10, 7, "3. Ambition comes naturally to you; you like to aim high and climb."},
            {10, 9, "4. You have a creative mind and love the start of any venture."},
            {10, 10, "   New plans and new places bring out the best in you."},
            {10, 12, "5. Once your mind is made up, you seldom turn back from your aim."},
            {10, 14, "6. You would rather give orders than take them, and you work best"},
            {10, 15, "   where you have room to act on your own judgement."},
            {10, 17, "7. With those who follow your lead you are open-handed and kind,"},
            {10, 18, "   though a word of admiration pleases you more than you let on."},
        },
        {
            {10, 3, "8. Sunday is your day; your colours are Yellow, Blue and Light Blue."},
            {10, 5, "9. You keep your feelings to yourself, and few people see how much"},
            {10, 6, "   you care, for you show it in deeds rather than in words."},
            {10, 7, "   Let those close to you share your load now and then."},
            {10, 9, "10. Friends may find you proud, yet you stand by them in hard times"},
            {10, 10, "    and you seldom forget a kindness shown to you."},
            {10, 12, "11. Positions of trust and authority suit you, and you grow in them."},
            {10, 14, "12. Take care not to overwork: your drive can outrun your strength,"},
            {10, 15, "    and rest is as much a part of success as effort is."},
            {10, 17, "13. Your life moves forward in bold steps rather than small ones."},
            {10, 18, "    Your best chances often come when you follow your instinct and"},
            {10, 19, "    make the first move yourself, without waiting for others."},
        },
    }},

    // 2, Moon: gentle, imaginative and easily moved.
    {{
        {
            {10, 3, "1. People of this number are gentle, and their imagination runs free."},
            {10, 5, "2. You are romantic and artistic, with a true feeling for beauty."},
            {10, 7, "3. The moods of the people and places around you touch you keenly."},
            {10, 8, "   A quarrel upsets you more than others know; a calm, friendly home"},
            {10, 9, "   is where you gather your strength again."},
            {10, 11, "4. Your mind is rich in ideas, though you may be slow to use them;"},
            {10, 12, "   it helps to choose one plan and see it through to the end."},
            {10, 14, "5. Your resolve can waver, and you may change your mind more often"},
            {10, 15, "   than you would like. When in doubt, trust your first feeling."},
            {10, 17, "6. You work better with a partner than alone, and you bring tact"},
            {10, 18, "   and patience to every task that is shared with you."},
            {10, 20, "7. A kind word moves you deeply, and you remember it for years."},
        },
        {
            {10, 3, "8. Monday is your day. White, Light Green and Light Yellow suit you,"},
            {10, 4, "   and Green in any shade calms and steadies your mind."},
            {10, 6, "9. You may be shy in company, yet friends value your quiet warmth"},
            {10, 7, "   and your gift for hearing what others leave unsaid."},
            {10, 9, "10. Water, moonlight and quiet places restore your spirits."},
        },
    }},

    // 3, Jupiter: order, duty and a rise by merit.
    {{
        {
            {10, 3, "1. People of this number are ambitious and aim to rise in the world."},
            {10, 5, "2. You are disciplined and dutiful, and like to see work done well."},
            {10, 7, "3. Order matters to you, and you keep your affairs neatly in hand."},
            {10, 9, "4. Thursday is your day. Orange, Rose and Reddish tints bring luck,"},
            {10, 10, "   and so do Light Blue, Yellow, Red and Lotus, a soft pink."},
            {10, 12, "5. What you gain you earn by merit, and those in authority trust you."},
            {10, 14, "6. You are proud, and you dislike being under the orders of others."},
            {10, 16, "7. Friends find you generous, and you are the first to help them."},
            {10, 18, "8. Take care that pride does not make you stiff with those you love."},
        },
    }},

    // 4, Uranus (Rahu): the one who sees the other side.
    {{
        {
            {10, 3, "1. People of this number see the reverse side of every argument."},
            {10, 5, "2. You are unconventional and rebel against rules that seem unfair,"},
            {10, 6, "   so others sometimes find you hard to understand."},
            {10, 8, "3. You are a hard worker and a good organiser of people and things."},
            {10, 10, "4. You choose your close friends slowly and keep the few you choose."},
            {10, 12, "5. You stand up for the underdog and speak your mind freely."},
            {10, 14, "6. Plans may change suddenly for you; patience and a steady aim help."},
            {10, 16, "7. Sunday, Monday and Saturday are the best days of your week."},
            {10, 18, "8. Light Blue, Blue stripes and Yellow are the colours that suit you."},
        },
    }},

    // 5, Mercury: quick, versatile and always on the move.
    {{
        {
            {8, 3, "1. People of this number are quick-witted and learn new things fast."},
            {8, 5, "2. You are versatile and can turn your hand to many kinds of work."},
            {8, 7, "3. You love travel and change, and a settled routine soon bores you."},
            {8, 9, "4. You have a gift for trade, for talk and for striking a fair bargain."},
            {8, 11, "5. You make friends easily with people of every kind and every number."},
            {8, 13, "6. Restlessness is your weak spot: you may begin more than you finish."},
            {8, 15, "7. A setback seldom holds you for long; you bounce back quickly."},
            {8, 17, "8. Wednesday is your day; Ash, a soft grey, and light shades suit you."},
        },
    }},

    // 6, Venus: love, home, beauty and harmony.
    {{
        {
            {10, 3, "1. People of this number are loving and devoted to home and family."},
            {10, 5, "2. You have a fine eye for beauty and love music, art and colour."},
            {10, 7, "3. People warm to you quickly, for your charm is natural and easy."},
            {10, 9, "4. Harmony matters to you, and you will give much to keep the peace."},
            {10, 11, "5. Your day is Friday, which tradition gives to Venus."},
            {10, 13, "6. Deep Green, Deep Blue, Red and any Blue or Green are your colours."},
        },
    }},

    // 7, Neptune (Ketu): the original, the dreamer, the traveller.
    {{
        {
            {10, 3, "1. People of this number are independent and original in thought."},
            {10, 5, "2. You have a mystic side and a strong sense of intuition."},
            {10, 7, "3. Travel draws you, and far-off places stir your imagination."},
            {10, 9, "4. You feel at home near water; the sea and rivers call to you."},
            {10, 11, "5. You think deeply and may be drawn to philosophy and faith."},
            {10, 13, "6. Your ideas are your own, and others take time to follow them;"},
            {10, 14, "   work that needs vision, such as writing or art, suits you well."},
            {10, 16, "7. Monday is your day; keep some quiet hours of it for yourself."},
            {10, 18, "8. Trust your dreams and your first feelings; they guide you well."},
            {10, 20, "9. You care little for show and may give freely to those in need."},
            {10, 22, "10. Light Blue, Light Green, Light Yellow and White are your colours."},
        },
    }},

    // 8, Saturn: serious, persistent, rewarded late.
    {{
        {
            {10, 3, "1. People of this number are serious, thoughtful and intense."},
            {10, 5, "2. Others may misunderstand you, for you keep your warmth hidden,"},
            {10, 6, "   though it runs strong beneath your quiet face."},
            {10, 8, "3. Success comes to you late, and what you build slowly, you keep."},
            {10, 10, "4. You are persistent, and patience carries you on after others stop."},
            {10, 12, "5. You may feel lonely at times, even in the middle of a crowd."},
            {10, 14, "6. Duty weighs with you, and your word, once given, holds firm."},
            {10, 16, "7. You take life in earnest and may forget to rest and play."},
            {10, 18, "8. Saturday is your day, and your colours are Yellow and Deep Green."},
            {10, 20, "9. When you are alone, Blue is a good colour for you as well."},
        },
    }},

    // 9, Mars: courage, energy, a quick temper and a loyal heart.
    {{
        {
            {10, 3, "1. People of this number are courageous and full of energy."},
            {10, 5, "2. You are a fighter at heart and meet trouble head on."},
            {10, 7, "3. You can be impulsive, and your temper may flare up quickly."},
            {10, 9, "4. Your anger passes as fast as it comes, and you bear no grudge."},
            {10, 11, "5. You are loyal in friendship and protect the people you love."},
            {10, 13, "6. You like to lead in hard tasks and dislike being kept idle."},
            {10, 15, "7. Tuesday is your day; Red and Dark Red suit you, and Blue as well."},
        },
    }},
};

}  // namespace readings
