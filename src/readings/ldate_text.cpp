// Lucky and unlucky dates by Fate Number. For keys 2 to 9 both lists share one
// screen: lucky lines inside the upper box (rows 1 to 10), unlucky lines inside
// the lower box (rows 12 to 22). Key 1 is longer and fills two screens, each
// with its own box on rows 1 to 17: the lucky lines carry the rows of the first
// screen and the unlucky lines those of the second.
// Dates are days of the month, written as figures, and "of any month" is the
// one form for every month. A point that rests on a sum speaks of days "whose
// full date adds up to" a figure and says, in its own box, that every digit
// is added: 1 January 2024 counts as 1 + 1 + 2 + 0 + 2 + 4 = 10 and then 1,
// not 2026. Remarks carry no figures. Fate 9's dates keep their traditional
// order, grouped by root.
#include "readings/texts.h"

namespace readings {

const std::vector<TwoBox> ldate_text = {
    // 1, Sun.
    {
        {
            {10, 4, "1. Your lucky dates are 1, 10, 19 and 28 of any month."},
            {10, 6, "2. Gains made on 28 are said not to last, so put them to use soon."},
            {10, 8, "3. Success is said to come on days whose full date adds up to 1."},
            // The leading blank is part of the line: this number stands one cell in.
            {10, 10, " 4. Tradition marks 4, 13, 22 and 31 as your important days."},
            {10, 12, "5. For a full date's sum, add every digit of day, month and year."},
            {10, 14, "6. If that leaves two digits, add them again until one is left."},
        },
        {
            {10, 3, "1. Of all the days of a month, 8, 17 and 26 are the unlucky ones."},
            {10, 5, "2. Go slowly on them, and take no big risks."},
            {10, 7, "3. Papers signed on them are said to bring second thoughts."},
            {10, 9, "4. A journey begun on one of them is said to meet delay and worry."},
            {10, 11, "5. Of the three, 26 is thought the worst."},
            {10, 13, "6. As for 17, it is said to test your patience."},
            {10, 15, "7. Avoid, too, days whose full date, digit by digit, adds up to 8."},
        },
    },
    // 2, Moon.
    {
        {
            {10, 3, "1. Three dates of any month are favourable: 7, 16 and 25."},
            {10, 5, "2. Of them, 25 is said to be the strongest."},
            {10, 7, "3. Dates 1, 10, 19 and 28 are lucky as well."},
            {10, 9, "4. Important occasions are said to go well on 2, 11, 20 and 29."},
        },
        {
            {10, 14, "1. Keep big steps away from 8, 9, 18 and 26: they are unfavourable."},
            {10, 17, "2. Avoid days whose full date, digit by digit, adds up to 8 or 9."},
        },
    },
    // 3, Jupiter.
    {
        {
            {10, 4, "1. Favourable dates of any month: 3, 9, 12, 18, 21, 27 and 30."},
            {10, 6, "2. Important occasions, a marriage above all, suit 3 or 9."},
        },
        {
            {10, 14, "1. Tradition counts 6, 15 and 24 as unfavourable to you."},
            {10, 16, "2. Avoid days whose full date, digit by digit, adds up to 6."},
        },
    },
    // 4, Uranus. The continuations stand at column 15, deeper than the text.
    {
        {
            {10, 3, "1. Dates 1, 10, 19 and 28 of any month are favourable,"},
            {15, 4, "though tradition says a victory won on 28 does not last."},
            {10, 6, "2. On 4, 13, 22 and 31 important things may come without effort,"},
            {15, 7, "so wait for them, taking care not to step forward too soon."},
        },
        {
            {10, 14, "1. Unfavourable dates are 8, 17 and 26."},
            {10, 16, "2. Dates 7 and 6 are not good ones for you either."},
        },
    },
    // 5, Mercury.
    {
        {
            {10, 4, "1. Favourable dates: 5, 9, 14, 18, 23 and 27 of any month."},
            {10, 6, "2. Beyond these, every day is fair to you, adaptable as you are."},
        },
        {
            {10, 15, "1. No unlucky dates: no day of the month stands against you."},
        },
    },
    // 6, Venus.
    {
        {
            {10, 4, "1. Your favourable dates are 6, 15 and 24 of any month."},
            {10, 7, "2. Dates 9, 18 and 27 are good as well."},
        },
        {
            {10, 14, "1. Tradition counts 3, 12, 21 and 30 unfavourable."},
            {10, 17, "2. Make no big decisions on 5, 14 or 23 if you can help it."},
        },
    },
    // 7, Neptune.
    {
        {
            {10, 4, "1. Look to 2, 11, 20 and 29 of any month: these are favourable."},
            {10, 7, "2. Dates 1, 10, 19 and 28 are also good."},
        },
        {
            {10, 15, "1. Five dates are unfavourable: 7, 8, 16, 17 and 26."},
        },
    },
    // 8, Saturn.
    {
        {
            {10, 3, "1. Favourable to you are 1, 10, 19 and 28 of any month."},
            {10, 5, "2. Dates 4, 13, 22 and 31 are good for hard, unhurried work."},
            {10, 7, "3. Dates 9, 18 and 27 are good days too."},
            {10, 9, "4. Of these, 9 above all is said to bring encouragement."},
        },
        {
            {10, 14, "1. Take 8, 17 and 26 slowly: tradition counts them unfavourable."},
            {10, 17, "2. Put off travelling on them if you can."},
        },
    },
    // 9, Mars.
    {
        {
            {10, 3, "1. Favourable: 5, 14 and 23; 9 and 18; 6, 15 and 24; 21 and 30."},
            {10, 5, "2. Dates 1 and 10 are good as well."},
            {10, 7, "3. Tradition counts 27 a good date, too."},
        },
        {
            {10, 14, "1. Unfavourable dates are 2, 11, 20 and 29 of any month."},
            {10, 17, "2. On 19 a bad thought may cross your mind; let it pass."},
        },
    },
};

}  // namespace readings
