// General characteristics: one block per Fate Number, each a page or two of
// numbered points. Lines stand at column 10 (column 8 for Mercury) on the rows
// the general screen expects; numbering runs on across a page break. Every
// block names its days of the week; its colours are left to the colours
// reading, which the same customer opens beside it. A number's chief warning
// (the temper of Mars, the pride of Jupiter, the loneliness of Saturn) is
// given here and nowhere else, so the other readings describe without
// repeating it.
#include "readings/texts.h"

namespace readings {

// Supplies the wording of the general reading as nested lists: a Block holds pages, a Page holds
// lines, and each line carries its own column, row and text. A Block has no key field, so its
// place in the list is what ties it to a number: the seventh entry, index 6, is the one for 7, and
// inserting or reordering entries would give customers another number's text. Rows start again at
// 3 on a second page. Continuations share their point's column, so their indent is typed into the
// text: three blanks, or four from point 10 on. Another file's static initialiser must not read
// the list, since it may not be built yet.
const std::vector<Block> gene_text = {
    // 1, Sun: the leader who likes to stand on his own feet.
    {{
        {
            {10, 3, "1. Yours is the Sun's number, the number of the leader."},
            {10, 5, "2. You like to stand on your own feet, and restraint galls you."},
            {10, 7, "3. Ambition starts early, and you aim high."},
            {10, 9, "4. A creative mind makes you happiest at the start of a venture,"},
            {10, 10, "   when the plan is fresh and the road still open."},
            {10, 12, "5. Once you have decided, you seldom turn back."},
            {10, 14, "6. Giving orders suits you better than taking them, and you do best"},
            {10, 15, "   where you are free to act on your judgement."},
            {10, 17, "7. Those who follow your lead find you generous and kind,"},
            {10, 18, "   and their thanks mean more to you than you admit."},
        },
        {
            {10, 3, "8. Sunday and Monday are the days for your new beginnings."},
            {10, 5, "9. Few people see how much you care, for you show it in deeds"},
            {10, 6, "   rather than in words. Let those close to you share the load"},
            {10, 7, "   now and then, as you would gladly share theirs."},
            {10, 9, "10. Friends may find you proud, yet you stand by them in hard times"},
            {10, 10, "    and remember a kindness for years."},
            {10, 12, "11. Positions of trust bring out your best."},
            {10, 14, "12. When a task looks too big for one pair of hands, your drive"},
            {10, 15, "    gets others moving with you."},
            {10, 17, "13. Your life tends to move in bold steps rather than small ones."},
            {10, 18, "    Trust your instinct when a chance appears: tradition says it"},
            {10, 19, "    serves the children of the Sun well."},
        },
    }},

    // 2, Moon: gentle, imaginative and easily moved.
    {{
        {
            {10, 3, "1. You see the world with a dreamer's eye, gentle and imaginative."},
            {10, 5, "2. Romance and art speak to you, and beauty moves you."},
            {10, 7, "3. The moods of people and places around you reach you quickly."},
            {10, 8, "   Noise and hurry tire you, and a calm, kind home is where"},
            {10, 9, "   you gather your strength again."},
            {10, 11, "4. Ideas come in plenty, though acting on them can be slow;"},
            {10, 12, "   choosing one plan and seeing it through helps most."},
            {10, 14, "5. Your resolve can waver, and you may change your mind more often"},
            {10, 15, "   than you would like. When in doubt, trust your first feeling."},
            {10, 17, "6. Work goes better with a partner than alone: you bring tact"},
            {10, 18, "   and patience to any task that is shared."},
            {10, 20, "7. Gratitude comes easily to you, and you seldom forget a friend."},
        },
        {
            {10, 3, "8. Monday is your day, with Sunday and Friday close behind it;"},
            {10, 4, "   keep the larger steps of your life for them."},
            {10, 6, "9. Shy in company at times, you are loved by friends for the warmth"},
            {10, 7, "   you give and your gift for hearing what others leave unsaid."},
            {10, 9, "10. You are at your happiest near water, or out under the Moon."},
        },
    }},

    // 3, Jupiter: order, duty and a rise by merit.
    {{
        {
            {10, 3, "1. Discipline is your strength: what must be done, you do well."},
            {10, 5, "2. Duty comes before pleasure, and you finish what you begin."},
            {10, 7, "3. You love order, in your papers as in your plans."},
            {10, 9, "4. Thursday is your day, and Tuesday and Friday are kind to you."},
            {10, 10, "   Keep important meetings and new starts for them when you can."},
            {10, 12, "5. Authority suits you, and those in charge come to trust you."},
            {10, 14, "6. Merit, more than favour, is said to raise you over the years."},
            {10, 16, "7. Friends find you generous, and you are first to help them."},
            {10, 18, "8. You are proud, and with reason; at home, let pride give way."},
        },
    }},

    // 4, Uranus (Rahu): the one who sees the other side.
    {{
        {
            {10, 3, "1. You see the other side of every question, often before others."},
            {10, 5, "2. Unconventional by nature, you rebel against rules that seem"},
            {10, 6, "   unfair, and others do not always understand why."},
            {10, 8, "3. People and plans fall into order in your hands."},
            {10, 10, "4. Close friends are few, chosen slowly and kept for good."},
            {10, 12, "5. The underdog finds a champion in you."},
            {10, 14, "6. Plans can change suddenly; patience and a steady aim help most."},
            {10, 16, "7. Saturday is your day, with Sunday and Monday close behind."},
            {10, 18, "8. Your life seldom follows the usual road, and that is its charm."},
        },
    }},

    // 5, Mercury: quick, versatile and always on the move.
    {{
        {
            {8, 3, "1. Quick-witted and bright, you pick up new things in no time."},
            {8, 5, "2. Versatile and handy, you can turn to many kinds of work."},
            {8, 7, "3. Travel and change delight you; the same old round soon bores you."},
            {8, 9, "4. Trade and talk are your gifts, and so is striking a fair bargain."},
            {8, 11, "5. You make friends easily, with people of every sort."},
            {8, 13, "6. Restlessness is the weak spot: you may begin more than you finish."},
            {8, 15, "7. A setback seldom holds you for long; you are soon up and away."},
            {8, 17, "8. Wednesday and Friday are your days."},
        },
    }},

    // 6, Venus: love, home, beauty and harmony.
    {{
        {
            {10, 3, "1. You live for love, and for the family around you."},
            {10, 5, "2. You have a fine eye for beauty and a love of music and art."},
            {10, 7, "3. People warm to you quickly, for your charm needs no effort."},
            {10, 9, "4. Harmony matters, and you give a good deal to keep the peace."},
            {10, 11, "5. Friday, the day of Venus, is yours, with Tuesday and Thursday."},
            {10, 13, "6. Any room is more welcoming for your being in it."},
        },
    }},

    // 7, Neptune (Ketu): the original, the dreamer, the traveller.
    {{
        {
            {10, 3, "1. You think your own thoughts, independent and original."},
            {10, 5, "2. A mystic side and a strong intuition are part of you."},
            {10, 7, "3. Travel draws you, and far-off places stir your imagination."},
            {10, 9, "4. By the sea or a river you feel at home."},
            {10, 11, "5. Philosophy and faith can hold your attention for hours."},
            {10, 13, "6. Your ideas are often new, and others take time to follow them;"},
            {10, 14, "   writing, art and any work that needs vision suit you well."},
            {10, 16, "7. Monday and Sunday are your days: begin what matters on them."},
            {10, 18, "8. Trust your dreams and hunches; they see what reason can miss."},
            {10, 20, "9. Show means little to you, and you give freely to those in need."},
            {10, 22, "10. Solitude is no hardship: it is where your ideas are born."},
        },
    }},

    // 8, Saturn: serious, persistent, rewarded late.
    {{
        {
            {10, 3, "1. Serious, thoughtful and intense, you feel things strongly."},
            {10, 5, "2. Others may misjudge you, for you keep your warmth out of sight,"},
            {10, 6, "   yet it is strong and lasting beneath a reserved face."},
            {10, 8, "3. Success is said to come late, and what you build slowly lasts."},
            {10, 10, "4. Persistence is your great strength."},
            {10, 12, "5. At times you may feel alone, even among friends."},
            {10, 14, "6. When you make a promise, people know that it will be kept."},
            {10, 16, "7. Saturday is your day, and Sunday and Monday help you as well."},
            {10, 18, "8. A sense of justice is strong in you, and you speak up for it."},
            {10, 20, "9. Your dry humour surprises those who think you only grave."},
        },
    }},

    // 9, Mars: courage, energy, a quick temper and a loyal heart.
    {{
        {
            {10, 3, "1. You meet life head on, brave and full of energy."},
            {10, 5, "2. A fighter at heart, you take the lead when trouble comes."},
            {10, 7, "3. Your temper can flare quickly; let it cool before you act."},
            {10, 9, "4. Hard work tires you less than waiting does."},
            {10, 11, "5. In friendship you are loyal to the end."},
            {10, 13, "6. Tuesday is your day, and Thursday and Friday also favour you."},
            {10, 15, "7. You act on impulse, and your first step is often the boldest."},
        },
    }},
};

}  // namespace readings
