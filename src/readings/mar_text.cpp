// Marriage life: one block per Name Number, each a single page at column 10.
// The rows leave room for "OVER" on row 19, just above the box's bottom edge.
// Name Numbers 1 and 2 keep one empty row between points; the rest keep two.
// Every block speaks of a partner, never of a husband or a wife.
#include "readings/texts.h"

namespace readings {

const std::vector<Block> mar_text = {
    // 1, Sun: leads, and needs to be admired.
    {{{
        {10, 3, "1. In marriage you like to lead, and you often take the first step."},
        {10, 5, "2. A partner who admires you, and says so, keeps your heart glad."},
        {10, 7, "3. Warmth and loyalty fill your home, as the Sun gives its light."},
        {10, 9, "4. Pride is the one shadow; a home runs best when two people steer."},
        // The continuation stands after an empty row, on purpose, so the
        // first line ends its sentence before the gap.
        {10, 11, "5. A gentle partner who is proud of you suits you best."},
        {10, 13, "   Such a partner gladly stands beside you as you follow your aims."},
        {10, 15, "6. Kindness given freely makes yours a bright and generous house."},
    }}},
    // 2, Moon: devoted, and needs reassurance. Labels carry two blanks.
    {{{
        {10, 3, "1.  Devoted and tender, you love with all your heart."},
        {10, 5, "2.  Reassurance matters; a kind word from your partner lifts you."},
        {10, 7, "3.  Romance stays alive for you in small, tender moments."},
        {10, 9, "4.  Moods change like the Moon; a patient partner rides them out."},
        {10, 11, "5.  Quarrels hurt you deeply; you would rather make peace than win."},
        {10, 13, "6.  Big choices at home are best made together, talked over slowly."},
        {10, 15, "7.  A steady, understanding partner lets your loving nature shine."},
    }}},
    // 3, Jupiter: loyal and proud, expects respect.
    {{{
        {10, 5, "1. Loyal in marriage, you take your duties at home to heart."},
        {10, 8, "2. Pride runs deep, and you look for respect from the one you wed."},
        {10, 11, "3. An orderly home suits you, and your generosity keeps it warm."},
    }}},
    // 4, Uranus: faithful, unconventional, needs understanding.
    {{{
        {10, 3, "1. Faithful in marriage, you may still keep ways that seem unusual"},
        {10, 4, "   to others, for you live by your own ideas rather than by custom."},
        {10, 7, "2. Understanding matters most: a partner who leaves your own"},
        {10, 8, "   views alone and enjoys your habit of seeing the other side."},
        {10, 11, "3. You work hard for your home, and as your close friends are few,"},
        {10, 12, "   your partner often becomes your truest companion as well."},
        {10, 15, "4. New plans come to you suddenly; shared early, they become"},
        {10, 16, "   adventures for two, and your loyalty is plain to see in them."},
    }}},
    // 5, Mercury: charming and restless, needs variety.
    {{{
        {10, 4, "1. Charming, lively and full of fun, you bring laughter to a home."},
        {10, 7, "2. Restless by nature, you need variety and change in married life."},
        {10, 10, "3. Travel and new interests shared with a partner keep love fresh;"},
        {10, 11, "   a dull routine weighs on you more than on most people."},
        {10, 14, "4. A patient partner who gives you room to move keeps your heart."},
    }}},
    // 6, Venus: the most affectionate, a warm home, some jealousy.
    {{{
        {10, 4, "1. Of all the numbers, yours is the most affectionate in marriage."},
        {10, 7, "2. You make a warm, beautiful home where family and friends gather."},
        {10, 10, "3. Jealousy can creep in; trust, freely given, keeps love strong."},
    }}},
    // 7, Neptune: idealistic, needs freedom and quiet.
    {{{
        {10, 4, "1. An idealist in love, you look for a true meeting of minds."},
        {10, 7, "2. Freedom and quiet matter, with time alone to think and to dream."},
        {10, 10, "3. You can be hard to read until you share your inner thoughts."},
        {10, 13, "4. A calm partner who respects your silences and journeys is best."},
    }}},
    // 8, Saturn: deeply loyal, reserved, happiest with patience.
    {{{
        {10, 4, "1. Deeply loyal in marriage, you may say little of what you feel."},
        {10, 7, "2. Reserve is your way, and some misjudge your serious manner."},
        {10, 10, "3. Happiness comes with a patient partner who lets love grow."},
        {10, 13, "4. Such a marriage grows richer with the years, as trust deepens."},
    }}},
    // 9, Mars: passionate and protective, quick to quarrel and to forgive.
    {{{
        {10, 4, "1. Passionate in love, you stand up for your partner come what may."},
        {10, 7, "2. Quarrels flare fast in your home and are forgiven just as fast."},
        {10, 10, "3. Loyalty runs strong; a partner who meets your energy is a joy."},
    }}},
};

}  // namespace readings
