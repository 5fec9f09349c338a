// The customer globals and the fixed rules every number comes from: the digital
// root, the Chaldean value of each letter, and the relations of each Birth Number.
#include "numbers/numbers.h"

// Turns typed names and dates into numbers from 1 to 9. check_name_line() adds up the letval() of
// each character, and name_number() reduces that total; birth_number() and fate_number() reduce
// the parts of the date through the same sumof(). The Birth Number then picks a row of the
// relation table, which number_facts() copies into the report's facts. The functions here leave
// the customer globals alone; the entry screens set them.
short nn1, nn2, dd1, dd2, dd3, state;
char custname[50];
report::Report fpp;
report::Log customer_log;

short sumof(short sum) {
    if (sum <= 0) return 0;
    // The remainder by 9 equals the repeated digit sum, except that multiples of 9 give 0: 38
    // gives 2, while 18 gives 0 and so 9.
    short r = sum % 9;
    return r == 0 ? 9 : r;
}

namespace {

constexpr signed char X = rejected;

// Codes 32 (space) to 122 (z).
constexpr signed char letter_table[91] = {
    0, X, X, X, X, X, X, X, X, X, X, X, X, 0, 0, X,  // space ! " # $ % & ' ( ) * + , - . /
    X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X,  // 0-9 : ; < = > ?
    X, 1, 2, 3, 4, 5, 8, 3, 5, 1, 1, 2, 3, 4, 5, 7,  // @ A-O
    8, 1, 2, 3, 4, 6, 6, 6, 5, 1, 7, X, X, X, X, 0,  // P-Z [ \ ] ^ _
    X, 1, 2, 3, 4, 5, 8, 3, 5, 1, 1, 2, 3, 4, 5, 7,  // ` a-o
    8, 1, 2, 3, 4, 6, 6, 6, 5, 1, 7,                 // p-z
};

const Relations relation_table[9] = {
    {"1, 2, 3, 9.", "4, 5, 7.", "6, 8."},
    {"1, 2, 5.", "3, 6, 8, 9.", "4, 7."},
    {"1, 2, 3 ,9.", "8.", "4, 5, 6, 7."},
    {"4, 5, 6, 7, 8.", "9.", "1, 2, 3."},
    {"1, 4, 5, 6, 7.", "3, 8, 9.", "2."},
    {"4, 5, 6, 7, 8.", "3, 9.", "1, 2."},
    {"5, 6, 7, 4.", "1, 2, 8, 9.", "3."},
    {"4, 5, 6, 7.", "3, 8.", "1, 2, 9."},
    {"1, 2, 3, 9.", "4, 6, 7, 8.", "5."},
};

}  // namespace

int letval(unsigned char c) {
    // The table has 91 entries for codes 32 to 122, so this test keeps the index within 0 to 90;
    // 'A', code 65, reads entry 33, which is 1. Bytes above 122, accented letters among them, are
    // refused.
    if (c < 32 || c > 122) return rejected;
    return letter_table[c - 32];
}

const Relations& relations(int birth_number) {
    if (birth_number < 1 || birth_number > 9) birth_number = 9;  // never outside the table
    return relation_table[birth_number - 1];
}

NameCheck check_name_line(std::string_view line) {
    NameCheck c;
    if (line.size() > name_field) {
        c.outcome = NameCheck::too_long;
        c.at = name_field;
        return c;
    }
    // The whole line as typed, so a zero byte is refused like any other control.
    for (std::size_t i = 0; i < line.size(); ++i) {
        int v = letval(static_cast<unsigned char>(line[i]));
        if (v == rejected) {
            c.outcome = NameCheck::not_alphabet;
            c.at = i;
            // Drops the sum of the letters before the refused character, so no partial total gets
            // out.
            c.total = 0;
            return c;
        }
        c.total = static_cast<short>(c.total + v);
    }
    // Each letter counts at least 1, so a total of 0 means that no letter was found. JOHN gives 1
    // + 7 + 5 + 5 = 18, and its Name Number is 9.
    if (c.total == 0) c.outcome = NameCheck::no_letters;
    return c;
}

bool valid_date(int day, int month, int year) {
    return day >= 1 && day <= 31 && month >= 1 && month <= 12 && year > 1900;
}

short name_number(int total) { return sumof(sumof(static_cast<short>(total))); }

short birth_number(int day) { return sumof(static_cast<short>(day)); }

short fate_number(int day, int month, int year) {
    // For 15-8-1987 the parts reduce to 6, 8 and 7; their sum 21 reduces to 3.
    return sumof(static_cast<short>(sumof(static_cast<short>(day)) + sumof(static_cast<short>(month)) +
                                    sumof(static_cast<short>(year))));
}

report::Facts number_facts(int name_number, int birth_number, int fate_number) {
    report::Facts f;
    f.name_number = name_number;
    f.birth_number = birth_number;
    f.fate_number = fate_number;
    const Relations& r = relations(birth_number);
    f.friendly = r.friendly;
    f.neutral = r.neutral;
    f.unfavourable = r.unfavourable;
    return f;
}
