// Lucky and unlucky dates by Fate Number. For keys 2 to 9 both lists share one
// screen: lucky lines inside the upper box (rows 1 to 10), unlucky lines inside
// the lower box (rows 12 to 22). Key 1 is longer and fills two screens, each
// with its own box on rows 1 to 17: the lucky lines carry the rows of the first
// screen and the unlucky lines those of the second.
// A point that states a sum writes it as "Date + Month + Year = n" and says
// that every digit is added until one figure is left, so 1 January 2024 counts
// as 1 + 1 + 2 + 0 + 2 + 4 = 10 and then 1, not 2026; remarks carry no figures.
// Fate 9's dates keep their traditional order, grouped by root.
#include "readings/texts.h"

namespace readings {

const std::vector<TwoBox> ldate_text = {
    // 1, Sun.
    {
        {
            {10, 4, "1. Your lucky dates are 1, 10, 19 and 28 of any month."},
            {10, 6, "2. Success on date 28 does not last; make the most of it at once."},
            {10, 8, "3. A day whose Date + Month + Year = 1 brings you real success."},
            // The leading blank is part of the line: this number stands one cell in.
            {10, 10, " 4. Dates 4, 13, 22 and 31 mark the important days of your life."},
            {10, 12, "5. To find Date + Month + Year, add every digit of all three."},
            {10, 14, "6. If two figures are left, add those as well, until one remains."},
        },
        {
            {10, 3, "1. Your unlucky dates are 8, 17 and 26 of any month."},
            {10, 5, "2. On these days it is wiser to go slowly and to take no big risks."},
            {10, 7, "3. Hold back from starting new work or signing papers on them."},
            {10, 9, "4. Journeys begun on these dates often meet with delay and worry."},
            {10, 11, "5. Of these, date 26 is the worst; keep that day a quiet one."},
            {10, 13, "6. Date 17 may test your patience; keep your plans modest then."},
            {10, 15, "7. Date + Month + Year = 8, added digit by digit, is unfavourable."},
        },
    },
    // 2, Moon.
    {
        {
            {10, 3, "1. Dates 7, 16 and 25 of any month are favourable for you."},
            {10, 5, "2. Of these, date 25 is the strongest for you."},
            {10, 7, "3. Dates 1, 10, 19 and 28 are also lucky for you."},
            {10, 9, "4. Plan your important occasions for dates 2, 11, 20 and 29."},
        },
        {
            {10, 14, "1. Your unfavourable dates are 8, 9, 18 and 26 of any month."},
            {10, 17, "2. Unfavourable too: Date + Month + Year = 8 or 9, digit by digit."},
        },
    },
    // 3, Jupiter.
    {
        {
            {10, 4, "1. Favourable dates: 3, 9, 12, 18, 21, 27 and 30 of every month."},
            {10, 6, "2. Hold important occasions, a marriage above all, on date 3 or 9."},
        },
        {
            {10, 14, "1. Your unfavourable dates are 6, 15 and 24 of any month."},
            {10, 16, "2. Unfavourable too: Date + Month + Year = 6, digit by digit."},
        },
    },
    // 4, Uranus. The continuations stand at column 15, deeper than the text.
    {
        {
            {10, 3, "1. Your favourable dates are 1, 10, 19 and 28 of any month,"},
            {15, 4, "though a victory won on date 28 does not last long."},
            {10, 6, "2. Important things happen without effort on 4, 13, 22 and 31;"},
            {15, 7, "let them come to you, and take care not to step forward then."},
        },
        {
            {10, 14, "1. Your unfavourable dates are 8, 17 and 26 of any month."},
            {10, 16, "2. Dates 7 and 6 are not good days for you either."},
        },
    },
    // 5, Mercury.
    {
        {
            {10, 4, "1. Your favourable dates are 5, 9, 14, 18, 23 and 27 of any month."},
            {10, 6, "2. Yet every day serves you, quick and adaptable as you are."},
        },
        {
            {10, 15, "1. No unlucky dates: no day of the month stands against you."},
        },
    },
    // 6, Venus.
    {
        {
            {10, 4, "1. The 6th, 15th and 24th of every month are favourable for you."},
            {10, 7, "2. Dates 9, 18 and 27 are good for you as well."},
        },
        {
            {10, 14, "1. Unfavourable dates for you are 3, 12, 21 and 30 of any month."},
            {10, 17, "2. Make no big decisions on dates 5, 14 or 23."},
        },
    },
    // 7, Neptune.
    {
        {
            {10, 4, "1. Favourable to you are 2, 11, 20 and 29 of any month."},
            {10, 7, "2. Dates 1, 10, 19 and 28 are also good for you."},
        },
        {
            {10, 15, "1. Your unfavourable dates are 7, 8, 16, 17 and 26 of any month."},
        },
    },
    // 8, Saturn.
    {
        {
            {10, 3, "1. Your favourable dates are 1, 10, 19 and 28 of any month."},
            {10, 5, "2. Dates 4, 13, 22 and 31 are good for steady, patient work."},
            {10, 7, "3. Dates 9, 18 and 27 are also good days for you."},
            {10, 9, "4. Date 9 above all brings you encouragement."},
        },
        {
            {10, 14, "1. Dates 8, 17 and 26 are unfavourable; take those days slowly."},
            {10, 17, "2. Put off travelling on these days if you can."},
        },
    },
    // 9, Mars.
    {
        {
            {10, 3, "1. Favourable: 5, 14 and 23; 9 and 18; 6, 15 and 24; 21 and 30."},
            {10, 5, "2. Dates 1 and 10 are good for you as well."},
            {10, 7, "3. Date 27 is also a good day for you."},
        },
        {
            {10, 14, "1. Unfavourable for you are 2, 11, 20 and 29 of any month."},
            {10, 17, "2. On date 19 a bad thought may come to mind; let it pass calmly."},
        },
    },
};

}  // namespace readings
