// Provisional: replaced by the desk's customer header when it lands.
#pragma once

#include <string>
#include <string_view>

namespace desk {

struct Customer {
    std::string name;
    int day = 0, month = 0, year = 0;
    int name_number = 0, name_total = 0, birth_number = 0, fate_number = 0;
};

bool make_customer(std::string_view name, std::string_view date, Customer& out, std::string& refusal);

}  // namespace desk
