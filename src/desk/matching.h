// Marriage matching and the name bench: where numbers stand in the friendly,
// neutral and unfavourable lists of a Birth Number, the lists the summary shows.
#pragma once

#include <string>
#include <vector>

#include "desk/customer.h"

namespace desk {

enum class Standing { friendly, neutral, unfavourable, none };

// Where `n` stands in the lists of `birth_number`; none for a number no list holds.
Standing standing(int birth_number, int n);
// "friendly", "neutral", "unfavourable" (or "in no list").
const char* standing_word(Standing s);

// Both people's numbers side by side, then, for Birth with Birth, Fate with Fate
// and Name with Name, where each partner's number stands in the other's lists,
// each way. Plain text as the full reading is.
std::string match_text(const Customer& a, const Customer& b);

// One spelling tried on the bench: accepted with its numbers, or refused with the
// reason name entry gives.
struct Spelling {
    std::string typed;
    bool refused = false;
    std::string reason;
    Customer customer;  // when accepted: the spelling in capitals and its numbers
};
// Every spelling with the date's day, month and year, checked as name entry checks.
std::vector<Spelling> try_spellings(int day, int month, int year, const std::vector<std::string>& spellings);

// For each spelling the letter values letter by letter, the compound total, the
// Name Number and where it stands in the Birth Number's lists; friendly spellings
// first, then neutral, unfavourable and refused ones, each group as given.
std::string bench_text(int day, int month, int year, const std::vector<Spelling>& spellings);

}  // namespace desk
