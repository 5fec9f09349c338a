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

}  // namespace
