// Whole consultations on the headless console in a fresh folder, and the report
// bytes they are checked against.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "numbers/numbers.h"
#include "report/files.h"
#include "screens_fixture.h"
#include "settings.h"

namespace {

const char* const asha = "asha devi\nN\n05-03-1980\nN\n ";

class DriverTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        (void)report::take_problem(SIZE_MAX);  // nothing left over from an earlier test
    }
    // Keys after the titles (which take 24.3 s), so that none cuts the shower short.
    void after_titles(const std::string& keys) { term.type(keys, 30000); }
    // Keys typed once a printing is over: those that arrive while it runs are
    // dropped. Long after anything a consultation's pauses add up to.
    void after_printing(const std::string& keys) { term.type(keys, 100000000); }
    // Every row of every screen shown from now on, in `rows`.
    void keep_rows(std::vector<std::string>& rows) {
        term.on_present = [&rows](const platform::TextScreen& s) {
            for (int r = 1; r <= 25; ++r) rows.push_back(s.row_text(r));
        };
    }

    // What a consultation of Asha Devi showed when `change` was done to the folder
    // as the delivery question was first asked, and the operator chose M, then P,
    // then no other customer.
    struct Delivered {
        std::vector<std::string> bottoms;  // the bottom line of each delivery question
        bool paged = false;                // her report was on the screen
        bool foreign_seen = false;         // `foreign` was on the screen
    };
    Delivered deliver_after(const std::function<void()>& change, const std::string& foreign) {
        for (const auto& e : std::filesystem::directory_iterator(dir_)) std::filesystem::remove_all(e.path());
        (void)report::take_problem(SIZE_MAX);
        con::install(term = platform::Headless());
        Delivered d;
        bool asking = false;
        term.on_present = [&](const platform::TextScreen& s) {
            for (int r = 1; r <= 25; ++r) {
                if (s.row_text(r).find("NAME : ASHA DEVI") != std::string::npos) d.paged = true;
                if (s.row_text(r).find(foreign) != std::string::npos) d.foreign_seen = true;
            }
            bool q = s.row_text(13).find("Do you want report in") != std::string::npos && s.row_text(14)[0] == ' ';
            bool again = q && asking;
            asking = q;
            if (!q || again) return;  // once per question
            d.bottoms.push_back(s.row_text(25));
            if (d.bottoms.size() == 1) change();
        };
        after_titles(std::string(asha) + "9\nM\n");
        term.type("  P\n", 30001);  // "-- More --", the key after the report, then P
        after_printing("N\n ");
        consultation();
        term.on_present = nullptr;
        return d;
    }

    bool saw(const std::string& kind) const {
        return std::find(shown.begin(), shown.end(), kind) != shown.end();
    }
};

inline std::string trailer() {
    return std::string("\n\n\tContact: \n\n\tName   : ") + settings::contact_name + "\n\tphone  : " +
           settings::contact_phone + "\n\te-Mail : " + settings::contact_email + "\n\n\t\t\t\t* * *";
}

const std::string summary_part =
    "\n\t                     \x0e NUMEROLOGY \x14          Wed Mar 10 14:07:33 2004\n"
    "\n\n\tNAME : ASHA DEVI\n\tDOB  : 5/3/1980\n"
    "\n\n\tName Number         : 8\n\n\tBirth Number        : 5\n\n\tFate Number         : 8"
    "\n\n\tFriendly Number     : 1, 4, 5, 6, 7.\n\n\tNuteral Number      : 3, 8, 9."
    "\n\n\tUnfavourable Number : 2.";

const std::string stones_part =
    "\n\n\tStone for Number    : DIAMOND. \n\t\t\t      Metal- SILVER, PLATINUM. "
    "\n\n\tStone for Name      : LAPIZ, GRAY OPAL, LABRADORITE,\n\t\t\t      AQUAMARINE."
    "\n\t\t\t      Metal- GOLD. \n\n";

inline bool any_row(const std::vector<std::string>& rows, const std::string& t) {
    return std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.find(t) != std::string::npos; });
}

}  // namespace
