// Marriage life: one block per Name Number, each a single page at column 10.
// The rows leave room for "OVER" on row 19, just above the box's bottom edge.
// Name Numbers 1 and 2 keep one empty row between points; the rest keep two.
// Every block opens "In marriage you ...".
#include "readings/texts.h"

namespace readings {

const std::vector<Block> mar_text = {
    // 1, Sun: leads, and needs to be admired.
    {{{
        {10, 3, "1. In marriage you like to lead, and you often take the first step."},
        {10, 5, "2. You need a partner who admires you and is happy to say so."},
        {10, 7, "3. You give warmth and loyalty to your home, as the Sun gives light."},
        {10, 9, "4. Try not to rule the house alone; a marriage is two wills in one."},
        // The continuation stands after an empty row, on purpose, so the
        // first line ends its sentence before the gap.
        {10, 11, "5. A gentle partner who is proud of you suits you best."},
        {10, 13, "   Such a partner gladly stands beside you as you follow your aims."},
        {10, 15, "6. Your home is a bright one when pride gives way to kindness."},
    }}},
    // 2, Moon: devoted, and needs reassurance. Labels carry two blanks.
    {{{
        {10, 3, "1.  In marriage you are devoted, and you love with all your heart."},
        {10, 5, "2.  You need reassurance; a kind word from your partner lifts you."},
        {10, 7, "3.  Romance matters to you, and small tender moments stay with you."},
        {10, 9, "4.  Your moods change like the Moon; your partner needs patience."},
        {10, 11, "5.  Quarrels hurt you deeply; you would rather make peace than win."},
        {10, 13, "6.  You may waver over big choices at home; talk them through."},
        {10, 15, "7.  A steady, understanding partner lets your loving nature shine."},
    }}},
    // 3, Jupiter: loyal and proud, expects respect.
    {{{
        {10, 5, "1. In marriage you are loyal and take your duties at home to heart."},
        {10, 8, "2. You are proud and expect respect from the one you choose to wed."},
        {10, 11, "3. You like an orderly home, and your generosity keeps it warm."},
    }}},
    // 4, Uranus: faithful, unconventional, needs understanding.
    {{{
        {10, 3, "1. In marriage you are faithful, though your ways may seem unusual"},
        {10, 4, "   to others; you live by your own ideas rather than by custom."},
        {10, 7, "2. You need a partner who understands you and does not try to change"},
        {10, 8, "   your independent views or your habit of seeing the other side."},
        {10, 11, "3. You work hard for your home, and since your close friends are few,"},
        {10, 12, "   your partner often becomes your truest companion as well."},
        {10, 15, "4. Sudden changes of plan can unsettle a marriage; share your ideas"},
        {10, 16, "   early, and your loyalty will be plain to the one you love."},
    }}},
    // 5, Mercury: charming and restless, needs variety.
    {{{
        {10, 4, "1. In marriage you are charming, lively and full of fun."},
        {10, 7, "2. You are restless by nature and need variety and change at home."},
        {10, 10, "3. Travel and new interests shared with your partner keep love fresh;"},
        {10, 11, "   a dull routine weighs on you more than on most people."},
        {10, 14, "4. A patient partner who gives you room to move will keep your heart."},
    }}},
    // 6, Venus: the most affectionate, a warm home, some jealousy.
    {{{
        {10, 4, "1. In marriage you are the most affectionate of all the numbers."},
        {10, 7, "2. You make a warm, beautiful home where family and friends gather."},
        {10, 10, "3. You can be jealous at times; trust and harmony keep love strong."},
    }}},
    // 7, Neptune: idealistic, needs freedom and quiet.
    {{{
        {10, 4, "1. In marriage you are an idealist, looking for a meeting of minds."},
        {10, 7, "2. You need freedom and quiet, and time alone to think and to dream."},
        {10, 10, "3. Your partner may find you hard to read; share your inner thoughts."},
        {10, 13, "4. A calm partner who respects your journeys and silences suits you."},
    }}},
    // 8, Saturn: deeply loyal, reserved, happiest with patience.
    {{{
        {10, 4, "1. In marriage you are deeply loyal, even if you say little of it."},
        {10, 7, "2. You are reserved, and some misjudge your serious manner."},
        {10, 10, "3. You are happiest with a patient partner who lets love grow slowly."},
        {10, 13, "4. Your marriage often grows richer with the years, as trust deepens."},
    }}},
    // 9, Mars: passionate and protective, quick to quarrel and to forgive.
    {{{
        {10, 4, "1. In marriage you are passionate and protect your partner bravely."},
        {10, 7, "2. You may quarrel fast when your temper rises, and forgive as fast."},
        {10, 10, "3. Your loyalty is strong; a partner who meets your energy is a joy."},
    }}},
};

}  // namespace readings
