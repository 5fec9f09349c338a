// A customer as the consultation knows them: the name as name entry stores it and
// the date of birth as birth-date entry takes it, with the numbers that follow.
#pragma once

#include <string>
#include <string_view>

namespace desk {

struct Customer {
    std::string name;   // as name entry stores it in custname: in capitals
    int day = 0, month = 0, year = 0;
    int name_number = 0;   // nn1
    int name_total = 0;    // nn2, the compound total
    int birth_number = 0;  // dd2
    int fate_number = 0;   // dd1
};

// Checks the name as name entry does and the date (DD-MM-YYYY) as birth-date entry
// does; on a refusal returns false and sets `refusal` to the system's own words.
bool make_customer(std::string_view name, std::string_view date, Customer& out, std::string& refusal);
bool check_name(std::string_view name, std::string& refusal);  // same rules, name only
// The date alone: day, month and year as birth-date entry reads them.
bool check_date(std::string_view date, int& day, int& month, int& year, std::string& refusal);

// The name turned to capitals, as name entry turns custname.
std::string capitals(std::string_view name);

}  // namespace desk
