// Lucky and unlucky colours by Fate Number, on one screen: lucky lines inside
// the upper box (rows 1 to 11), unlucky lines inside the lower box (rows 13 to
// 23). Colour names are capitalised; "light colours" and "deep colours" in
// lower case speak of shades in general, not of one named colour.
#include "readings/texts.h"

namespace readings {

const std::vector<TwoBox> colour_text = {
    // 1, Sun. Its unlucky lines stand two columns further left.
    {
        {
            {10, 4, "1. Yellow (dark or light), Blue and Light Blue are lucky for you."},
            {10, 7, "2. Of these, Yellow is the most favourable colour of all for you."},
        },
        {
            {8, 16, "1. Black and Brown are unlucky colours for you."},
            {8, 19, "2. Do not wear them, not even in the borders of your dresses."},
        },
    },
    // 2, Moon.
    {
        {
            {10, 3, "1. Light Green is a very favourable colour for you."},
            {10, 5, "2. Walls painted in this shade give you encouragement and a"},
            {10, 6, "   sense of calm in your own home."},
            {10, 8, "3. Light Yellow and White bring improvement to your affairs."},
            {10, 10, "4. A Green dress is good for you on days that matter."},
        },
        {
            {10, 16, "1. Black, Red and Dark Blue are unlucky colours for you."},
            {10, 19, "2. Avoid them in your dresses and in the paintings of your home."},
        },
    },
    // 3, Jupiter. Only the second unlucky line stands at column 8.
    {
        {
            {10, 4, "1. Orange, Rose, Reddish, Light Blue, Yellow and Red are lucky."},
            {10, 7, "2. The Lotus colour is said to be very lucky for you."},
        },
        {
            {10, 16, "1. Dark Blue, Black and Deep Green are unlucky colours for you."},
            {8, 19, "2. You are advised to avoid them in dress and in your surroundings."},
        },
    },
    // 4, Uranus.
    {
        {
            {10, 3, "1. Light Blue, or Blue stripes, are lucky colours for you."},
            {10, 6, "2. Light Blue is said to bring you peace of mind."},
            {10, 9, "3. Yellow is a very lucky colour for you as well."},
        },
        {
            {10, 16, "1. Black and Brown do not suit you."},
            {10, 19, "2. It is wiser to avoid them, whatever the occasion."},
        },
    },
    // 5, Mercury. The unlucky box holds one unnumbered line, set in by a blank.
    {
        {
            {10, 4, "1. Ash is a very lucky colour for you."},
            {10, 7, "2. Silky clothes are good for you and suit your light, quick ways."},
        },
        {
            {10, 17, " Avoid deep colours; light and bright shades suit you better."},
        },
    },
    // 6, Venus.
    {
        {
            {10, 4, "1. Deep Green, Deep Blue and other shades of Blue, Green and Red"},
            {10, 5, "   are lucky colours for you."},
        },
        {
            {10, 16, "1. White, Yellow and Rose are unlucky colours for you."},
            {10, 19, "2. You are advised to avoid them in dress and at home."},
        },
    },
    // 7, Neptune.
    {
        {
            {10, 3, "1. White, Light Yellow, Light Green and Light Blue are lucky"},
            {10, 4, "   colours for you, calm and clear like the water you love."},
            {10, 7, "2. In fact all light colours tend to suit you."},
        },
        {
            {10, 15, "1. All deep colours tend to be unlucky for you."},
            {10, 17, "2. You are advised to avoid them."},
            {10, 19, "3. Above all, keep clear of Dark Red and Black."},
        },
    },
    // 8, Saturn.
    {
        {
            {10, 4, "1. Yellow and Deep Green are lucky colours for you."},
            {10, 7, "2. Blue is good for you too, when you are alone."},
        },
        {
            {10, 16, "1. Black, Brown, Red and other deep colours are unlucky for you."},
            {10, 19, "2. It is best to avoid them in what you wear."},
        },
    },
    // 9, Mars.
    {
        {
            {10, 4, "1. Red, Dark Red and Blue are lucky colours for you."},
            {10, 7, "2. Clothes that are red-bordered tend to bring you luck."},
        },
        {
            {10, 16, "1. Light Green and other light colours are unlucky for you."},
            {10, 19, "2. You are advised to avoid them in dress and decoration."},
        },
    },
};

}  // namespace readings
