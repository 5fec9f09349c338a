// Whole consultations on the headless console: the order of screens, the files
// they leave and the delivery of the report.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "driver_fixture.h"
#include "settings.h"

TEST_F(DriverTest, OneConsultationWithTheStonesLeavesTheReportByteForByte) {
    after_titles(std::string(asha) + "8\n \n8\n \n9\nC\nN\n ");
    consultation();
    EXPECT_TRUE(term.keys.empty());
    EXPECT_EQ(slurp("Data.txt"), crlf(summary_part + stones_part + trailer()));
    EXPECT_EQ(slurp("numerology.txt"),
              crlf("\nDATE : Wed Mar 10 14:07:33 2004\nNAME : ASHA DEVI\nDOB  : 5/3/1980\n\t\t\t--------------\n"));
    EXPECT_TRUE(con::screen().cursor_visible());
    EXPECT_EQ(con::screen().width(), 80);
    EXPECT_TRUE(saw("Do you want report in ( Printer / Monitor / Cancel )"));
    EXPECT_TRUE(saw("DO YOU ENTER ANOTHER NAME (Y/N) :"));
    EXPECT_EQ(shown.back().rfind("NUMEROLOGY", 0), 0u);  // the closing screen's key wait
}

TEST_F(DriverTest, ReportWithoutStonesGoesStraightToTheContact) {
    after_titles(std::string(asha) + "9\n\nN\n ");
    consultation();
    EXPECT_EQ(slurp("Data.txt"), crlf(summary_part + trailer()));
}

TEST_F(DriverTest, MonitorPagesTheWholeReportThenAsksAgain) {
    after_titles(std::string(asha) + "8\n \n9\nm\n");
    std::vector<std::string> paged;
    int questions = 0;
    bool asking = false;
    term.on_present = [&](const platform::TextScreen& s) {
        std::string all;
        for (int r = 1; r <= 25; ++r) all += s.row_text(r) + "\n";
        bool q = s.row_text(13).find("Do you want report in") != std::string::npos && s.row_text(14)[0] == ' ';
        if (q && !asking) ++questions;
        asking = q;
        if (all.find("-- More --") != std::string::npos || all.find("* * *") != std::string::npos)
            if (paged.empty() || paged.back() != all) paged.push_back(all);
    };
    term.type("  ", 30001);  // "-- More --", then the key after the report
    term.type("P\nN\n ", 30002);
    consultation();
    ASSERT_EQ(paged.size(), 2u);
    // The title line shows its control bytes as glyphs; tabs are expanded.
    EXPECT_NE(paged[0].find("                             \x0e NUMEROLOGY \x14"), std::string::npos);
    EXPECT_NE(paged[0].find("-- More --"), std::string::npos);
    EXPECT_NE(paged[1].find("                                \x2a \x2a \x2a"), std::string::npos);
    EXPECT_NE(paged[1].find("Metal- GOLD."), std::string::npos);
    EXPECT_EQ(questions, 2);
    ASSERT_EQ(term.printed.size(), 1u);
    EXPECT_EQ(term.printed[0], crlf(summary_part + stones_part + trailer()));
}

TEST_F(DriverTest, DeliveryAnswers) {
    struct Case {
        const char* answer;
        int printed;
    };
    for (Case c : {Case{"C\n", 0}, Case{"c\n", 0}, Case{"\n", 0}, Case{"x\n", 0}, Case{"p\n", 1},
                   Case{"Printer\n", 1}}) {
        SCOPED_TRACE(c.answer);
        con::install(term = platform::Headless());
        after_titles(std::string(asha) + "9\n" + c.answer + "N\n ");
        consultation();
        EXPECT_EQ(term.printed.size(), static_cast<std::size_t>(c.printed));
        EXPECT_TRUE(term.keys.empty());
    }
}

TEST_F(DriverTest, DeliveryAndNextCustomerQuestionsStandWhereAndHowTheyAreAsked) {
    platform::TextScreen delivery, next;
    term.on_present = [&](const platform::TextScreen& s) {
        if (s.row_text(13).find("Do you want") != std::string::npos) delivery = s;
        if (s.row_text(13).find("ANOTHER NAME") != std::string::npos) next = s;
    };
    after_titles(std::string(asha) + "9\nC\nN\n ");
    consultation();
    // The delivery question in pieces, the three initials in yellow.
    const std::pair<const char*, int> pieces[] = {{"Do you want report in ( ", 15}, {"P", 14}, {"rinter / ", 15},
                                                  {"M", 14}, {"onitor / ", 15}, {"C", 14}, {"ancel )", 15}};
    int col = 14;
    for (auto [piece, attr] : pieces) {
        EXPECT_TRUE(shows(delivery, col, 13, piece, attr));
        col += static_cast<int>(std::strlen(piece));
    }
    EXPECT_EQ(col, 66);  // the question ends in column 65
    EXPECT_EQ(delivery.row_text(13).substr(0, 13), std::string(13, ' '));
    EXPECT_TRUE(shows(next, 24, 13, "DO YOU ENTER ANOTHER NAME (Y/N) : ", 0x8E));
    EXPECT_EQ(next.row_text(13).substr(0, 23), std::string(23, ' '));
}

TEST_F(DriverTest, MissingPrintCommandIsToldAndWaitsForAKey) {
    term.print_result = {false, 0, ""};
    after_titles(std::string(asha) + "9\nP\n");
    std::string told;
    term.on_present = [&](const platform::TextScreen& s) {
        for (int r = 1; r <= 25; ++r)
            if (s.row_text(r).find("not printed") != std::string::npos) told = s.row_text(r);
    };
    term.type(" N\n ", 30001);
    consultation();
    // A set command is named; without one the system's own printing was asked.
    std::string want = settings::print_command[0] != '\0'
                           ? std::string("The report was not printed: cannot run \"") + settings::print_command + "\"."
                           : "The report was not printed: the default printer cannot be reached.";
    EXPECT_NE(told.find(want), std::string::npos) << told;
    EXPECT_TRUE(term.keys.empty());
}

TEST_F(DriverTest, PrinterOutputAndFailureStatusAreShown) {
    term.print_result = {true, 1, "lp: The printer or class does not exist.\n"};
    after_titles(std::string(asha) + "9\nP\n");
    std::vector<std::string> rows;
    term.on_present = [&](const platform::TextScreen& s) {
        for (int r = 1; r <= 25; ++r) rows.push_back(s.row_text(r));
    };
    term.type(" N\n ", 30001);
    consultation();
    auto has = [&](const std::string& t) {
        return std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.find(t) != std::string::npos; });
    };
    EXPECT_TRUE(has("lp: The printer or class does not exist."));
    EXPECT_TRUE(has("ended with status 1"));
}

TEST_F(DriverTest, TwoCustomersInOneRun) {
    after_titles(std::string(asha) + "8\n \n9\nC\ny\n" + "RAM\nN\n12-12-2012\nN\n 8\n \n9\nC\nN\n ");
    consultation();
    std::string report = slurp("Data.txt");
    EXPECT_EQ(report.find("ASHA"), std::string::npos);
    EXPECT_NE(report.find("NAME : RAM"), std::string::npos);
    EXPECT_NE(report.find("Stone for Number"), std::string::npos);  // the stones again for the new customer
    std::string log = slurp("numerology.txt");
    EXPECT_NE(log.find("ASHA DEVI"), std::string::npos);
    EXPECT_NE(log.find("NAME : RAM"), std::string::npos);
    // The titles are shown once.
    EXPECT_EQ(std::count(term.pauses.begin(), term.pauses.end(), 5000), 1);
}

TEST_F(DriverTest, KeyThatEndsTheShowerBecomesTheFirstCharacterOfTheName) {
    term.type("R");
    after_titles("AM\nN\n05-03-1980\nN\n 9\nC\nN\n ");
    consultation();
    EXPECT_NE(slurp("Data.txt").find("NAME : RAM"), std::string::npos);
}

TEST_F(DriverTest, EndOfInputKeepsWhatWasAccepted) {
    after_titles("RAM\nN\n05-03-1980\nN\n 8\n ");  // the keyboard ends in the menu
    EXPECT_THROW(consultation(), platform::Quit);
    close_files();
    EXPECT_NE(slurp("Data.txt").find("Stone for Number"), std::string::npos);
    EXPECT_NE(slurp("numerology.txt").find("NAME : RAM"), std::string::npos);

    // Ended between the name and the date: the name part of the entry is kept.
    con::install(term = platform::Headless());
    after_titles("SITA\nN\n05-03");
    EXPECT_THROW(consultation(), platform::Quit);
    close_files();
    std::string log = slurp("numerology.txt");
    EXPECT_EQ(log.substr(log.size() - 11), "NAME : SITA");
}

TEST_F(DriverTest, ReportThatTurnsUnreadableIsOneLineThenTheQuestionAndTheNextCustomer) {
    int questions = 0;
    std::vector<std::string> rows;
    term.on_present = [&](const platform::TextScreen& s) {
        for (int r = 1; r <= 25; ++r) rows.push_back(s.row_text(r));
        if (s.row_text(13).find("Do you want report in") != std::string::npos && s.row_text(14)[0] == ' ' &&
            questions++ == 0) {
            // Someone swaps the report for a folder while the question waits.
            std::filesystem::rename("Data.txt", "kept.txt");
            std::filesystem::create_directory("Data.txt");
        }
    };
    after_titles(std::string(asha) + "9\nM\n");
    term.type(" C\ny\n", 30001);
    term.type("RAM\nN\n12-12-2012\nN\n 9\nC\nN\n ", 30002);
    consultation();
    EXPECT_TRUE(any_row(rows, "Cannot show Data.txt: Is a directory"));
    EXPECT_GE(questions, 3);  // asked again after the line, then for the next customer
    EXPECT_NE(slurp("numerology.txt").find("NAME : RAM"), std::string::npos);
    EXPECT_TRUE(term.keys.empty());
}

TEST_F(DriverTest, PagerReadsABoundedAmountAndSaysWhenCut) {
    {
        std::ofstream out("Data.txt", std::ios::binary);
        out << std::string(pager_limit - 3, 'a') << "END" << std::string(5000, 'Z');
    }
    term.type(std::string(700, ' '));  // enough for every "-- More --"
    page_file("Data.txt");
    std::string last;
    for (int r = 1; r <= 25; ++r) last += row(r);
    EXPECT_NE(last.find("aEND"), std::string::npos);
    EXPECT_EQ(last.find('Z'), std::string::npos);
    EXPECT_NE(last.find("Data.txt is longer than 1 MiB: the rest is not shown."), std::string::npos);
}
