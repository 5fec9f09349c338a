// The customer globals and the fixed rules every number comes from: the digital
// root, the Chaldean value of each letter, and the relations of each Birth Number.
#include "numbers/numbers.h"

short nn1, nn2, dd1, dd2, dd3, state;
char custname[50];
report::Report fpp;
report::Log customer_log;

short sumof(short sum) {
    if (sum <= 0) return 0;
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
    if (c < 32 || c > 122) return rejected;
    return letter_table[c - 32];
}

const Relations& relations(int birth_number) {
    if (birth_number < 1 || birth_number > 9) birth_number = 9;  // never outside the table
    return relation_table[birth_number - 1];
}
