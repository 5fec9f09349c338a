// The customer's numbers and the rules that make them. Name entry and the Name
// Number are in name.cpp, birth-date entry with the Birth and Fate Numbers and the
// summary in birth_date.cpp, the letter values and relation lists in rules.cpp.
#pragma once

#include <string_view>

#include "report/content.h"
#include "report/files.h"

// Customer globals: set by name and birth-date entry, read by the summary, the
// menu and the readings; each customer overwrites them.
extern short nn1;  // Name Number, 1 to 9
extern short nn2;  // compound name total
extern short dd1;  // Fate Number, 1 to 9
extern short dd2;  // Birth Number, 1 to 9
extern short dd3;  // day of birth as typed
extern short state;  // 1 until the stones have gone into this customer's report
extern char custname[50];
extern report::Report fpp;  // the report of the current customer
extern report::Log customer_log;  // log lines accepted but not yet appended

// Digital root; 0 for 0 and below.
short sumof(short sum);

inline constexpr int rejected = -1;
// A letter's value 1 to 8, 0 for a separator, `rejected` for anything else.
int letval(unsigned char c);

// What name entry makes of a typed line. The walk stops at the first character
// that is not a letter or a separator; a line of separators alone, or nothing,
// holds no letter and is not a name.
struct NameCheck {
    enum Outcome {
        accepted,
        not_alphabet,  // a character that is neither a letter nor a separator
        no_letters,    // nothing but separators, or nothing at all
        too_long,      // more than the name field holds
    };
    Outcome outcome = accepted;
    short total = 0;        // the compound name total when accepted
    std::size_t at = 0;     // where a refused character stands
};
inline constexpr std::size_t name_field = sizeof custname - 1;  // characters a name may have
NameCheck check_name_line(std::string_view line);
// What name entry shows for a character it refuses.
inline constexpr const char* alphabets_only = " PLEASE GIVE ALPHABETS ONLY ";
// And for a name longer than the field: initials make it fit.
inline constexpr const char* name_too_long = " NAME TOO LONG, PLEASE USE INITIALS ";

// The date test of birth-date entry: no month lengths, any year after 1900.
bool valid_date(int day, int month, int year);
// The Name Number of a name's compound total: its root, taken twice as the
// summary takes it.
short name_number(int total);
// Birth Number: the reduced day. Fate Number: the reduced day, month and year
// added and reduced again.
short birth_number(int day);
short fate_number(int day, int month, int year);

struct Relations {
    const char* friendly;
    const char* neutral;
    const char* unfavourable;
};
// Keyed by the Birth Number, 1 to 9.
const Relations& relations(int birth_number);

using report::friendly_label;
using report::neutral_label;
using report::unfavourable_label;

// The report's facts of a customer's numbers: the numbers and the relations of
// the Birth Number.
report::Facts number_facts(int name_number, int birth_number, int fate_number);

// Types a prompt out a character at a time with the speaker humming.
void typeout(short col, short row, const char* text);

// What birth-date entry shows for a date it refuses; then it waits for a key.
void invalid_date();

// Name entry and birth-date entry with the number summary.
void name();
void number();
