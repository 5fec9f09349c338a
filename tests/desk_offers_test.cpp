// The files the desk offers beside its screen: named with the customer, so that
// they never take the place of a Data.txt, the report as the consultation wrote
// it and the full reading in the line ends asked for; withdrawn when the
// customer leaves the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "desk/full_reading.h"
#include "desk/offers.h"
#include "desk/reprint.h"
#include "desk/screens.h"
#include "desk_fixture.h"
#include "platform/console.h"
#include "platform/headless.h"

namespace {

using platform::Offer;

TEST(DeskOffers, TheReprintAndTheFullReadingOfTheCustomerOnTheScreen) {
    platform::Headless h;
    con::install(h);
    const desk::Entry e{"Sun Jan 03 17:02:11 2027", "ASHA DEVI", 5, 3, 1980};
    const desk::Customer c{"ASHA DEVI", 5, 3, 1980, 8, 26, 5, 8};
    auto offered = std::make_unique<desk::CustomerOffer>(&e, c, "\r\n");

    EXPECT_EQ(h.on_offer(Offer::reprint).name, "Data ASHA DEVI.txt");
    EXPECT_EQ(h.on_offer(Offer::reprint).bytes, desk::reprint(e, true));
    EXPECT_NE(h.on_offer(Offer::reprint).bytes.find("Stone for"), std::string::npos) << "the stones chosen";

    const std::string& reading = h.on_offer(Offer::reading).bytes;
    EXPECT_EQ(h.on_offer(Offer::reading).name, "Reading ASHA DEVI.txt");
    std::string lf;
    for (std::size_t i = 0; i < reading.size(); ++i) {
        if (reading[i] == '\n') ADD_FAILURE() << "a line feed without its carriage return at " << i;
        if (reading.compare(i, 2, "\r\n") == 0) {
            lf += '\n';
            ++i;
        } else {
            lf += reading[i];
        }
    }
    EXPECT_EQ(lf, desk::full_reading(c));

    offered.reset();
    EXPECT_TRUE(h.on_offer(Offer::reprint).name.empty() && h.on_offer(Offer::reprint).bytes.empty());
    EXPECT_TRUE(h.on_offer(Offer::reading).bytes.empty());
}

// At the desk: offered while the chosen customer's screen stands, the reprint
// only for a customer found in the log, and withdrawn when the screen is left.
class DeskScreenOffers : public DeskTest {};

TEST_F(DeskScreenOffers, WhileTheCustomersScreenStands) {
    write("numerology.txt", entry("Sun Jan 03 17:02:11 2027", "ASHA DEVI", "5/3/1980"));
    // What is on offer each time a customer's screen shows, by the name on it.
    std::vector<std::string> offered;
    term.on_present = [&](const platform::TextScreen& s) {
        std::string who = s.row_text(3);
        if (who.find("Mr/Mrs '") == std::string::npos) return;
        std::string now = term.on_offer(Offer::reprint).name + "|" + term.on_offer(Offer::reading).name;
        if (offered.empty() || offered.back() != now) offered.push_back(now);
    };
    // Found and chosen, back to the menu; then a person typed in for the full
    // reading, back, and out.
    term.type("1\nasha\n1\n9\n\n\n2\nravi kumar\n12-11-1975\n9\n9\n");
    desk::desk_menu();

    EXPECT_EQ(offered, (std::vector<std::string>{"Data ASHA DEVI.txt|Reading ASHA DEVI.txt", "|Reading RAVI KUMAR.txt"}))
        << "no reprint for a customer who is not in the log";
    EXPECT_TRUE(term.on_offer(Offer::reprint).bytes.empty() && term.on_offer(Offer::reading).bytes.empty())
        << "withdrawn when the customer's screen is left";
}

}  // namespace
