// Lucky and unlucky colours by Fate Number, on one screen: lucky lines inside
// the upper box (rows 1 to 11), unlucky lines inside the lower box (rows 13 to
// 23). Colour names are capitalised, shade and all ("Deep Green", never a bare
// "green" beside it); "light colours" and "deep colours" in lower case speak of
// shades in general, and words that only describe a named colour (the pink of
// the lotus, a red border) stay in lower case too. A shade belongs to its
// colour, so no screen calls a colour lucky and one of its shades unlucky
// without saying which is which. What is worn is spoken of as clothes, for
// every reader alike.
#include "readings/texts.h"

namespace readings {

const std::vector<TwoBox> colour_text = {
    // 1, Sun. Its unlucky lines stand two columns further left.
    {
        {
            {10, 4, "1. Yellow (dark or light), Blue and Light Blue are lucky colours."},
            {10, 7, "2. Of the three, Yellow is said to be the most favourable."},
        },
        {
            {8, 16, "1. Black and Brown are the two unlucky colours."},
            {8, 19, "2. Tradition says not to wear them, not even as a border on clothes."},
        },
    },
    // 2, Moon.
    {
        {
            {10, 3, "1. Tradition holds Light Green a very favourable colour."},
            {10, 5, "2. Walls painted in it are said to give encouragement"},
            {10, 6, "   and to bring a gentle calm to a home."},
            {10, 8, "3. Light Yellow and White are said to improve your fortunes."},
            {10, 10, "4. Green clothes in that light shade are good on days that matter."},
        },
        {
            {10, 16, "1. Tradition counts Black, Red and Dark Blue unlucky."},
            {10, 19, "2. Avoid them in your clothes and in the paint on your walls."},
        },
    },
    // 3, Jupiter. Only the second unlucky line stands at column 8. Light Blue
    // is lucky and Dark Blue is not; each is named by its shade.
    {
        {
            {10, 4, "1. Lucky: Orange, Rose, Reddish tints, Light Blue, Yellow and Red."},
            {10, 7, "2. Lotus, the soft pink of the lotus flower, is very lucky."},
        },
        {
            {10, 16, "1. Unlucky: Dark Blue, Black and Deep Green."},
            {8, 19, "2. You are advised to avoid them in clothes and in your home."},
        },
    },
    // 4, Uranus. Blue is the colour; stripes are how it is worn.
    {
        {
            {10, 3, "1. Light Blue is lucky, and so are clothes with stripes of Blue."},
            {10, 6, "2. Light Blue is said to bring peace of mind."},
            {10, 9, "3. Yellow, too, is said to be very lucky."},
        },
        {
            {10, 16, "1. Black and Brown do not suit you, tradition says."},
            {10, 19, "2. It is wiser to avoid them, whatever the occasion."},
        },
    },
    // 5, Mercury. The unlucky box holds one unnumbered line, set in by a blank.
    {
        {
            {10, 4, "1. Ash, a soft pale grey, is a very lucky colour."},
            {10, 7, "2. Silky clothes are good, and fit your light, lively ways."},
        },
        {
            {10, 17, " Avoid deep colours, tradition says; pale, light shades suit you."},
        },
    },
    // 6, Venus. The lucky colours are rich and strong, so Red is lucky when
    // deep and Rose, its soft shade, is not.
    {
        {
            {10, 4, "1. Deep Green and Deep Blue are lucky, and so are the other rich"},
            {10, 5, "   shades of Blue and Green, and Red when it is deep and strong."},
        },
        {
            {10, 16, "1. White, Yellow and Rose are said to be unlucky colours."},
            {10, 19, "2. You would be well advised to avoid them in what you wear."},
        },
    },
    // 7, Neptune.
    {
        {
            {10, 3, "1. White, Light Yellow, Light Green and Light Blue are lucky:"},
            {10, 4, "   calm, clear colours, the shades of daylight."},
            {10, 7, "2. In fact, all light colours are good."},
        },
        {
            {10, 15, "1. Tradition counts all deep colours unlucky."},
            {10, 17, "2. The advice is to avoid them, at home and in what you wear."},
            {10, 19, "3. Above all, keep clear of Dark Red and Black."},
        },
    },
    // 8, Saturn. Deep Green is lucky, so the deep colours to avoid are the
    // others, and the unlucky box excepts it and Blue by name.
    {
        {
            {10, 4, "1. Yellow and Deep Green are lucky colours."},
            {10, 7, "2. Blue is said to be good as well, for rest or study."},
        },
        {
            {10, 16, "1. Black, Brown, Red and other deep colours are unlucky."},
            {10, 19, "2. Avoid them in clothes; Deep Green and Blue are the exceptions."},
        },
    },
    // 9, Mars. Light colours are unlucky, so the lucky Blue is a deep one.
    {
        {
            {10, 4, "1. Red, Dark Red and Blue of a deep shade are your lucky colours."},
            {10, 7, "2. Clothes that are red-bordered are said to bring luck as well."},
        },
        {
            {10, 16, "1. Light Green and the other light colours are said to be unlucky."},
            {10, 19, "2. Old advice is to avoid them, on your back and on your walls."},
        },
    },
};

}  // namespace readings
