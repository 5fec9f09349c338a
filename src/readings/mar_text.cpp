// Marriage life: one block per Name Number, each a single page at column 10.
// The rows leave room for "OVER" on row 19, just above the box's bottom edge.
// Name Numbers 1 and 2 keep one empty row between points; the rest keep two.
// Every block speaks of a partner, never of a husband or a wife, and says
// what tradition tells of love, not what it promises. The warnings of a
// number (pride, temper) belong to the general reading, so they are not
// made again here.
#include "readings/texts.h"

namespace readings {

const std::vector<Block> mar_text = {
    // 1, Sun: leads, and needs to be admired.
    {{{
        {10, 3, "1. In marriage you like to lead, and to plan the life you share."},
        {10, 5, "2. You need a partner who admires you and is not shy to say so."},
        {10, 7, "3. Loyalty and warmth are what you bring to a home."},
        {10, 9, "4. You lead well when your partner's voice is heard too."},
        // The continuation stands after an empty row, on purpose, so the
        // first line ends its sentence before the gap.
        {10, 11, "5. A gentle partner who is proud of you is thought a good match."},
        {10, 13, "   Such a partner is often glad to share your aims."},
        {10, 15, "6. Kindness given freely makes yours a bright and open house."},
    }}},
    // 2, Moon: devoted, and needs reassurance. Labels carry two blanks.
    {{{
        {10, 3, "1.  Devoted and tender, you love with all your heart."},
        {10, 5, "2.  Reassurance matters: a kind word from your partner lifts you."},
        {10, 7, "3.  Romance, for you, lives in small moments."},
        {10, 9, "4.  Your moods change like the Moon, and a patient partner helps."},
        {10, 11, "5.  Quarrels hurt you, and you would sooner mend one than win it."},
        {10, 13, "6.  Big choices are best made together."},
        {10, 15, "7.  Beside a steady partner, your loving nature is said to flower."},
    }}},
    // 3, Jupiter: loyal and proud, expects respect.
    {{{
        {10, 5, "1. You take your part in a marriage seriously, and you stay loyal."},
        {10, 8, "2. You expect respect from the one you marry, and give it in full."},
        {10, 11, "3. An orderly home suits you, and your generosity keeps it warm."},
    }}},
    // 4, Uranus: faithful, unconventional, needs understanding.
    {{{
        {10, 3, "1. Faithful in marriage, you may still keep ways that seem unusual"},
        {10, 4, "   to others, for you live by your own ideas rather than by custom."},
        {10, 7, "2. What you need most is understanding: a partner who lets your"},
        {10, 8, "   views be, and enjoys the way you question what others accept."},
        {10, 11, "3. You work hard for your home, and because you open up slowly,"},
        {10, 12, "   your partner often becomes your closest friend as well."},
        {10, 15, "4. Share your thoughts early and often: a partner who knows them"},
        {10, 16, "   can stand with you on the days when others doubt you."},
    }}},
    // 5, Mercury: charming and restless, needs variety.
    {{{
        {10, 4, "1. You fill a home with laughter, charming and full of fun."},
        {10, 7, "2. Restless by nature, you need variety and change in married life."},
        {10, 10, "3. New places and interests shared with a partner keep love fresh;"},
        {10, 11, "   a dull routine tires you sooner than it tires most people."},
        {10, 14, "4. You are happiest with a patient partner who gives you room."},
    }}},
    // 6, Venus: the most affectionate, a warm home, some jealousy.
    {{{
        {10, 4, "1. Tradition counts yours the most affectionate number in marriage."},
        {10, 7, "2. You make a warm, beautiful home where family and friends gather."},
        {10, 10, "3. Jealousy can creep in; trust, freely given, is its answer."},
    }}},
    // 7, Neptune: idealistic, needs freedom and quiet.
    {{{
        {10, 4, "1. An idealist in love, you look for a true meeting of minds."},
        {10, 7, "2. Freedom matters: you need room to think and to dream."},
        {10, 10, "3. You can be hard to read until you share your inner thoughts."},
        {10, 13, "4. Tradition favours a calm partner who shares your ideals."},
    }}},
    // 8, Saturn: deeply loyal, reserved, happiest with patience.
    {{{
        {10, 4, "1. Your loyalty, once given, is whole."},
        {10, 7, "2. Your love shows in deeds: a meal cooked, a task done unasked."},
        {10, 10, "3. Tradition pairs you with a patient partner who lets love grow."},
        {10, 13, "4. Such a marriage is said to grow richer with the years."},
    }}},
    // 9, Mars: passionate and protective, quick to quarrel and to forgive.
    {{{
        {10, 4, "1. You love with passion and stand by your partner come what may."},
        {10, 7, "2. A hard word seldom stays long between you, for you forgive fast."},
        {10, 10, "3. A partner who can match your energy is a joy."},
    }}},
};

}  // namespace readings
