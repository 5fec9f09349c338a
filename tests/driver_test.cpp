// Whole consultations on the headless console: the order of screens, the files
// they leave and the delivery of the report.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "driver_fixture.h"
#include "settings.h"

// Follows one customer from the titles to the closing key wait. The key script must fit the
// questions exactly: with a key too few, consultation() ends in platform::Quit, and a key too many
// stays in term.keys, so the empty queue shows that each wait took what was meant for it.
TEST_F(DriverTest, OneConsultationWithTheStonesLeavesTheReportByteForByte) {
    // Choice 8 adds the stones and 9 goes on to the delivery question. 8 is chosen twice here, yet
    // the expected report holds stones_part once, so a repeated choice must not write it again.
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
    // The empty line after 9 answers the delivery question, which ends delivery without showing or
    // printing anything; N then declines another customer.
    after_titles(std::string(asha) + "9\n\nN\n ");
    consultation();
    EXPECT_EQ(slurp("Data.txt"), crlf(summary_part + trailer()));
}

TEST_F(DriverTest, MonitorPagesTheWholeReportThenAsksAgain) {
    after_titles(std::string(asha) + "8\n \n9\nm\n");
    std::vector<std::string> paged;
    int questions = 0;
    bool asking = false;
    // Screens are presented many times while one question waits. Only the step from not asking to
    // asking counts, so redraws don't raise the number.
    term.on_present = [&](const platform::TextScreen& s) {
        std::string all;
        for (int r = 1; r <= 25; ++r) all += s.row_text(r) + "\n";
        bool q = s.row_text(13).find("Do you want report in") != std::string::npos && s.row_text(14)[0] == ' ';
        if (q && !asking) ++questions;
        asking = q;
        // The first page is known by its "-- More --" and the last by the stars that end
        // trailer(). A page equal to the one stored before it is a redraw and is skipped, which is
        // why exactly two are expected.
        if (all.find("-- More --") != std::string::npos || all.find("* * *") != std::string::npos)
            if (paged.empty() || paged.back() != all) paged.push_back(all);
    };
    // The times rise from 30000 through 30001 to 30002 so that the keys arrive in the order of the
    // script: M, the two paging keys, then P.
    term.type("  ", 30001);  // "-- More --", then the key after the report
    term.type("P\n", 30002);
    after_printing("N\n ");
    consultation();
    ASSERT_EQ(paged.size(), 2u);
    // The title line shows its control bytes as glyphs; tabs are expanded.
    EXPECT_NE(paged[0].find("                             \x0e NUMEROLOGY \x14"), std::string::npos);
    EXPECT_NE(paged[0].find("-- More --"), std::string::npos);
    // The four tabs before the stars in trailer() come out as 32 blanks, eight columns to a tab.
    EXPECT_NE(paged[1].find("                                \x2a \x2a \x2a"), std::string::npos);
    EXPECT_NE(paged[1].find("Metal- GOLD."), std::string::npos);
    // M returns to the question, while P ends the delivery, so one M and one P make two questions.
    EXPECT_EQ(questions, 2);
    ASSERT_EQ(term.printed.size(), 1u);
    // The printer gets the bytes of the file, with tabs and control bytes as they are, not the
    // expanded text of the screen.
    EXPECT_EQ(term.printed[0], crlf(summary_part + stones_part + trailer()));
}

// A page of the pager is the screen less the row of its prompt: each page shows
// the next lines of the text, none scrolled away unread.
TEST_F(DriverTest, PagerPageIsTheScreenLessItsPromptRow) {
    const int page_lines = platform::TextScreen::rows - 1;
    std::string text;
    for (int i = 1; i <= 3 * page_lines; ++i) text += "line " + std::to_string(i) + "\r\n";
    std::vector<platform::TextScreen> prompts;
    term.on_present = [&](const platform::TextScreen& s) {
        if (s.row_text(platform::TextScreen::rows).rfind("-- More --", 0) == 0 &&
            (prompts.empty() || prompts.back().row_text(1) != s.row_text(1)))
            prompts.push_back(s);
    };
    term.type("   ");
    con::clrscr();
    page_text(text);
    ASSERT_EQ(prompts.size(), 3u);  // the last line's break ends the third page
    for (int page = 0; page < 3; ++page)
        for (int r = 1; r <= page_lines; ++r)
            EXPECT_EQ(prompts[page].row_text(r).substr(0, 8),
                      ("line " + std::to_string(page * page_lines + r) + "   ").substr(0, 8))
                << "page " << page + 1 << ", row " << r;
}

// Upper and lower case count alike, and a whole word beginning with P prints as P does. An empty
// or unknown answer ends delivery as C does: were the question asked again, the keys left in the
// script would not suffice.
TEST_F(DriverTest, DeliveryAnswers) {
    struct Case {
        const char* answer;
        int printed;
    };
    for (Case c : {Case{"C\n", 0}, Case{"c\n", 0}, Case{"\n", 0}, Case{"x\n", 0}, Case{"p\n", 1},
                   Case{"Printer\n", 1}}) {
        SCOPED_TRACE(c.answer);
        // A new console for each case empties the list of printed reports and the key queue, so
        // the counts below belong to this answer alone. The folder is not emptied.
        con::install(term = platform::Headless());
        after_titles(std::string(asha) + "9\n" + c.answer);
        after_printing("N\n ");
        consultation();
        EXPECT_EQ(term.printed.size(), static_cast<std::size_t>(c.printed));
        EXPECT_TRUE(term.keys.empty());
    }
}

TEST_F(DriverTest, DeliveryAndNextCustomerQuestionsStandWhereAndHowTheyAreAsked) {
    platform::TextScreen delivery, next;
    // Both screens are gone by the time consultation() returns, so each is kept as it is
    // presented; the last one showing the question wins.
    term.on_present = [&](const platform::TextScreen& s) {
        if (s.row_text(13).find("Do you want") != std::string::npos) delivery = s;
        if (s.row_text(13).find("ANOTHER NAME") != std::string::npos) next = s;
    };
    after_titles(std::string(asha) + "9\nC\nN\n ");
    consultation();
    // The delivery question in pieces, the three initials in yellow.
    const std::pair<const char*, int> pieces[] = {{"Do you want report in ( ", 15}, {"P", 14}, {"rinter / ", 15},
                                                  {"M", 14}, {"onitor / ", 15}, {"C", 14}, {"ancel )", 15}};
    // The column moves on by the length of each piece. The first has 24 characters, so the yellow
    // P is looked for in column 14 + 24 = 38, M in 48 and C in 58.
    int col = 14;
    for (auto [piece, attr] : pieces) {
        EXPECT_TRUE(shows(delivery, col, 13, piece, attr));
        col += static_cast<int>(std::strlen(piece));
    }
    EXPECT_EQ(col, 66);  // the question ends in column 65
    // Columns count from 1 but the string from 0, so these 13 characters are columns 1 to 13, all
    // blank before the question.
    EXPECT_EQ(delivery.row_text(13).substr(0, 13), std::string(13, ' '));
    EXPECT_TRUE(shows(next, 24, 13, "DO YOU ENTER ANOTHER NAME (Y/N) : ", 0x8E));
    EXPECT_EQ(next.row_text(13).substr(0, 23), std::string(23, ' '));
}

TEST_F(DriverTest, MissingPrintCommandIsToldAndWaitsForAKey) {
    // The first value false means that the print command could not be started at all, unlike the
    // next test, where it runs and ends with a failure status.
    term.print_result = {false, 0, ""};
    after_titles(std::string(asha) + "9\nP\n");
    std::string told;
    term.on_present = [&](const platform::TextScreen& s) {
        for (int r = 1; r <= 25; ++r)
            if (s.row_text(r).find("not printed") != std::string::npos) told = s.row_text(r);
    };
    // The leading blank answers the key wait after the message. Without that wait the blank would
    // go to the next question and the script would no longer fit.
    after_printing(" N\n ");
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
    keep_rows(rows);
    after_printing(" N\n ");
    consultation();
    EXPECT_TRUE(any_row(rows, "lp: The printer or class does not exist."));
    EXPECT_TRUE(any_row(rows, "ended with status 1"));
}

// Every way a printing ends, in the words the operator reads before going on; a
// printing that went well says nothing and waits for nothing.
TEST_F(DriverTest, EachWayAPrintingEndsIsToldInItsOwnWords) {
    const std::string named = settings::print_command;
    struct Case {
        platform::PrintResult result;
        std::string told;  // empty: nothing, and no key wait
    };
    const Case cases[] = {
        {{true, 0, "", false}, ""},
        {{true, 0, "", true}, "The printing was cancelled."},
        {{true, 130, "", true}, "The printing was cancelled."},
        {{false, 0, "", false},
         named.empty() ? "The report was not printed: the default printer cannot be reached."
                       : "The report was not printed: cannot run \"" + named + "\"."},
        {{true, 3, "", false},
         named.empty() ? "The report was not printed: the printing ended with status 3."
                       : "The report was not printed: \"" + named + "\" ended with status 3."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        con::install(term = platform::Headless());
        term.print_result = c.result;
        after_titles(std::string(asha) + "9\nP\n");
        std::string told;
        int told_attr = -1;
        term.on_present = [&](const platform::TextScreen& s) {
            for (int r = 1; r <= 25; ++r)
                if (s.row_text(r).find("print") != std::string::npos && s.row_text(r).find("Printer") == std::string::npos) {
                    told = s.row_text(r);
                    told_attr = s.cell(1, r).attr;
                }
        };
        // A key to read it by, when there is something to read.
        after_printing(std::string(c.told.empty() ? "" : " ") + "N\n ");
        consultation();
        EXPECT_EQ(told.substr(0, c.told.size()), c.told);
        if (c.told.empty()) {
            EXPECT_EQ(told, "");
        } else {
            EXPECT_EQ(told.find_first_not_of(' ', c.told.size()), std::string::npos) << told;
            EXPECT_EQ(told_attr, 0x0C) << "in light red";
        }
        EXPECT_TRUE(term.keys.empty());
    }
}

// What the print command writes is text: each character its PC glyph, or a
// question mark where the PC has none (a dash, the euro sign, a control), tabs to
// the next stop of eight, CR LF a line break; and the key wait after it says so.
TEST_F(DriverTest, PrintCommandOutputShowsAsTextInPcGlyphs) {
    term.print_result = {true, 0, "Printer:\tready\r\nprice \u00a2 5 \u2013 \u20ac\x07\x1b[0m\nok\n"};
    after_titles(std::string(asha) + "9\nP\n");
    std::vector<std::string> rows;
    keep_rows(rows);
    after_printing(" N\n ");
    consultation();
    EXPECT_TRUE(any_row(rows, "Printer:        ready  "));
    EXPECT_TRUE(any_row(rows, "price \x9B 5 ? ???[0m  "));
    EXPECT_TRUE(any_row(rows, "Press any key to go on."));
    EXPECT_TRUE(term.keys.empty());
}

// Data.txt holds only the latest customer, so the first name must be gone from it, while
// numerology.txt grows by an entry for each.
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
    // R is typed without a late time and so arrives during the titles, while the rest waits until
    // they are over. If the key were swallowed, the name would be AM.
    term.type("R");
    after_titles("AM\nN\n05-03-1980\nN\n 9\nC\nN\n ");
    consultation();
    EXPECT_NE(slurp("Data.txt").find("NAME : RAM"), std::string::npos);
}

// Running out of keys stands for the end of input. consultation() is then left by an exception, so
// the test calls close_files() itself before it reads what was written.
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
    // "NAME : SITA" has 11 characters, so the log must end right there, with no line for the
    // unfinished date. Only the end is compared because the entry for RAM from the first half is
    // still in the file.
    EXPECT_EQ(log.substr(log.size() - 11), "NAME : SITA");
}

TEST_F(DriverTest, KeysTypedWhilePrintingAnswerNoQuestion) {
    // Printing starts at 30000 ms at the earliest and lasts 1000000 ms, so the keys at 30001 fall
    // within it and the N at 100000000 comes well after. Had y and RAM been kept, they would have
    // begun a second customer.
    term.print_ms = 1000000;
    after_titles(std::string(asha) + "9\nP\n");
    term.type("y\nRAM\n", 30001);  // typed for the print command, while it ran
    after_printing("N\n ");
    consultation();
    ASSERT_EQ(term.printed.size(), 1u);
    EXPECT_EQ(slurp("numerology.txt").find("RAM"), std::string::npos);  // no second customer
    EXPECT_TRUE(term.keys.empty());
    EXPECT_EQ(shown.back().rfind("NUMEROLOGY", 0), 0u);  // ended with the closing screen
}

// Whatever becomes of Data.txt in the folder while the delivery question waits,
// M shows and P prints the report written for this customer, and the question
// says on its bottom line what has become of the file.
TEST_F(DriverTest, DeliveryGivesThisCustomersReportWhateverTheFolderHolds) {
    enum class Change { none, renamed_over, moved_away, second_consultation, folder, written_over };
    struct Case {
        Change change;
        const char* notice;  // the bottom line of the question asked again
    };
    const std::string theirs = " M and P give this customer's report";
    const Case cases[] = {
        {Change::none, ""},
        {Change::renamed_over, "Data.txt in the folder is now another file;"},
        {Change::moved_away, "Data.txt has been removed from the folder;"},
        {Change::second_consultation, "Data.txt in the folder is now another file;"},
        {Change::folder, "Data.txt in the folder is now another file;"},
        {Change::written_over, "Data.txt has been written over;"},
    };
    const std::string report = crlf(summary_part + trailer());
    const char* other = "\r\n\tNAME : SOMEONE ELSE\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.change));
        // Declared outside the lambda so that the second consultation's file stays open while the
        // first one goes on with M and P.
        platform::File second;
        // The change runs while the first question is on the screen, after its bottom line was
        // recorded. So bottoms[0] shows the state before it and bottoms[1] the notice after M.
        Delivered d = deliver_after([&] {
            switch (c.change) {
            case Change::none: break;
            case Change::renamed_over:  // Windows lets a held file be moved, not replaced
                std::filesystem::rename("Data.txt", "moved.txt");
                std::ofstream("other.txt", std::ios::binary) << other;
                std::filesystem::rename("other.txt", "Data.txt");
                break;
            case Change::moved_away: std::filesystem::rename("Data.txt", "moved.txt"); break;
            case Change::second_consultation:
                std::filesystem::rename("Data.txt", "moved.txt");
                // A failed ASSERT here leaves only the lambda; the consultation still runs on and
                // the checks below are still made.
                ASSERT_TRUE(platform::open_report("Data.txt", second));
                ASSERT_TRUE(second.write_all(other));
                break;
            case Change::folder:
                std::filesystem::rename("Data.txt", "kept.txt");
                std::filesystem::create_directory("Data.txt");
                break;
            case Change::written_over: {
                // Opening for both reading and writing keeps the file and its length. The 24 bytes
                // of other replace the start of the very same file, which is why the notice says
                // written over and not another file.
                std::fstream f("Data.txt", std::ios::binary | std::ios::in | std::ios::out);
                f << other;
                break;
            }
            }
        }, "SOMEONE ELSE");
        ASSERT_EQ(d.bottoms.size(), 2u);
        EXPECT_EQ(d.bottoms[0], std::string(80, ' '));
        std::string want = c.notice[0] ? c.notice + theirs : "";
        // The notice is filled up with blanks to the 80 columns of the row. It must not be longer
        // than that, or the subtraction would wrap round; the longest here has 43 + 36 = 79
        // characters.
        EXPECT_EQ(d.bottoms[1], want.append(80 - want.size(), ' '));
        EXPECT_TRUE(d.paged);
        EXPECT_FALSE(d.foreign_seen);
        ASSERT_EQ(term.printed.size(), 1u);
        EXPECT_EQ(term.printed[0], report);
        // The program must not write its own report back over a file that has taken the name.
        if (c.change == Change::renamed_over) {
            EXPECT_EQ(slurp("Data.txt"), other);  // left as it is
        }
    }
}
