// A past customer's report made again: the bytes a consultation wrote, the log
// entry it is made from, and where it goes (standard output, a file, the printer).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desk/output.h"
#include "desk_fixture.h"
#include "driver_fixture.h"
#include "report/content.h"
#include "report/files.h"
#include "settings.h"

namespace {

// The report of ASHA DEVI, born 5-3-1980, line by line as the report format lays
// it out: lines 21 to 26 are the stones and metals.
std::string asha_report(const std::string& when, bool stones) {
    // The control bytes 14 and 20 (hex 0e and 14) on either side of the title, as strings of one
    // character so that they can be joined to the others. On a terminal they show as glyphs, which
    // a later test checks.
    const std::string c14(1, '\x0e'), c20(1, '\x14');
    // Nineteen lines that are in the report with or without the stones. Only the date and time in
    // the title line varies.
    std::vector<std::string> lines = {
        "",
        "\t" + std::string(21, ' ') + c14 + " NUMEROLOGY " + c20 + std::string(10, ' ') + when,
        "",
        "",
        "\tNAME : ASHA DEVI",
        "\tDOB  : 5/3/1980",
        "",
        "",
        "\tName Number         : 8",
        "",
        "\tBirth Number        : 5",
        "",
        "\tFate Number         : 8",
        "",
        "\tFriendly Number     : 1, 4, 5, 6, 7.",
        "",
        "\tNuteral Number      : 3, 8, 9.",
        "",
        "\tUnfavourable Number : 2.",
    };
    if (stones) {
        for (const char* l : {"", "\tStone for Number    : DIAMOND. ", "\t\t\t      Metal- SILVER, PLATINUM. ", "",
                              "\tStone for Name      : LAPIZ, GRAY OPAL, LABRADORITE,", "\t\t\t      AQUAMARINE.",
                              "\t\t\t      Metal- GOLD. ", "", ""})
            lines.push_back(l);
    }
    // The contact details come from the settings, so changing them there does not break this
    // expectation.
    for (std::string l : {std::string(""), std::string("\tContact: "), std::string(""),
                          "\tName   : " + std::string(settings::contact_name),
                          "\tphone  : " + std::string(settings::contact_phone),
                          "\te-Mail : " + std::string(settings::contact_email), std::string("")})
        lines.push_back(l);
    // Every line ends in CR LF on all systems, but the closing row of asterisks has no line end.
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s + "\t\t\t\t* * *";
}

}  // namespace

TEST(DeskReport, WholeReportIsTheFormatLineByLine) {
    report::Facts f;
    // The date text ends in a newline, as ctime gives it. The expected title line has none, so the
    // report has to drop it and put its own CR LF there.
    f.date_text = "Sun Jan 03 17:02:11 2027\n";
    f.name = "ASHA DEVI";
    f.day = 5, f.month = 3, f.year = 1980;
    f.name_number = 8, f.birth_number = 5, f.fate_number = 8;
    // The lists arrive as finished text with their full stops; the report only sets them in place.
    f.friendly = "1, 4, 5, 6, 7.", f.neutral = "3, 8, 9.", f.unfavourable = "2.";
    f.contact = {settings::contact_name, settings::contact_phone, settings::contact_email};
    EXPECT_EQ(report::whole_report(f, true), asha_report("Sun Jan 03 17:02:11 2027", true));
    EXPECT_EQ(report::whole_report(f, false), asha_report("Sun Jan 03 17:02:11 2027", false));
}

// The reprint of a consultation on the headless console, from the log it left.
TEST_F(DriverTest, ReprintIsTheReportTheConsultationWrote) {
    // Both kinds of report are made by a real consultation, so the reprint is compared with what
    // was written, not with a copy of the format.
    for (bool stones : {true, false}) {
        SCOPED_TRACE(stones ? "with stones" : "without stones");
        // Without the last round's log, the only entry to be found is the one this round's
        // consultation writes.
        std::filesystem::remove("numerology.txt");
        // A new console drops keys and screen left over from the round before.
        con::install(term = platform::Headless());
        // The two scripts differ only in the leading choice of 8, which brings the stones into
        // Data.txt.
        after_titles(std::string(asha) + (stones ? "8\n \n9\nC\nN\n " : "9\nC\nN\n "));
        consultation();
        // Both files are read before the command runs, so the checks at the end can show that a
        // reprint changes neither of them.
        const std::string data = slurp("Data.txt");
        const std::string log = slurp("numerology.txt");
        CapturedIo io;
        std::vector<std::string> args = {"report", "asha devi", "05-03-1980"};
        // Stones are the default; a report made without them has to be asked for with the option.
        if (!stones) args.push_back("--no-stones");
        EXPECT_EQ(desk::run_command(args, io), 0) << io.err_text;
        // Byte for byte, the title's date and time included, so these must come from the log entry
        // and not from the clock.
        EXPECT_EQ(io.out_text, data);
        EXPECT_EQ(io.err_text, "");
        EXPECT_EQ(slurp("Data.txt"), data);
        EXPECT_EQ(slurp("numerology.txt"), log);
    }
}

TEST_F(DeskTest, ReportOfTheLatestConsultationOrTheOneAsked) {
    // Only the first two entries are this customer: the third has another date of birth and the
    // fourth a longer name. Of the two the later wins. Letter case and repeated blanks do not
    // matter in the comparison, and 5-3-1980 or 05-03-1980 matches the log's 5/3/1980.
    write("numerology.txt", entry("Sun Jan 03 17:02:11 2027", "ASHA DEVI", "5/3/1980") +
                                entry("Mon Jan 04 09:00:00 2027", "ASHA  DEVI", "5/3/1980") +
                                entry("Tue Jan 05 10:00:00 2027", "ASHA DEVI", "6/3/1980") +
                                entry("Wed Jan 06 11:00:00 2027", "ASHA DEVIKA", "5/3/1980"));
    EXPECT_EQ(run({"report", "Asha Devi", "5-3-1980"}), 0);
    // The name as the log holds it, repeated blank included.
    EXPECT_NE(io.out_text.find("Mon Jan 04 09:00:00 2027\r\n"), std::string::npos);
    EXPECT_NE(io.out_text.find("\tNAME : ASHA  DEVI\r\n"), std::string::npos);

    EXPECT_EQ(run({"report", "--when", "Sun Jan 03 17:02:11 2027", "asha devi", "05-03-1980"}), 0);
    EXPECT_EQ(io.out_text, asha_report("Sun Jan 03 17:02:11 2027", true));

    // There is an entry for this time, but with the birth date 6/3/1980. Name, date of birth and
    // time must all agree. Nothing found gives status 1, apart from the 2 of refusals and
    // failures.
    EXPECT_EQ(run({"report", "--when", "Tue Jan 05 10:00:00 2027", "asha devi", "05-03-1980"}), 1);
    EXPECT_EQ(io.out_text, "");
    // The message gives the name in capitals but the date as it was typed.
    EXPECT_EQ(io.err_text,
              "numerology report: ASHA DEVI born 05-03-1980 on Tue Jan 05 10:00:00 2027 is not in numerology.txt\n");
    EXPECT_EQ(run({"report", "sita", "05-03-1980"}), 1);
    EXPECT_EQ(io.err_text, "numerology report: SITA born 05-03-1980 is not in numerology.txt\n");
}

TEST_F(DeskTest, ReportRefusesWhatTheConsultationWouldRefuse) {
    write("numerology.txt", entry("Sun Jan 03 17:02:11 2027", "ASHA DEVI", "5/3/1980"));
    // err is only the middle of the line; the command's name before it and the help hint after it
    // are added when comparing.
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const std::string help = "; try 'numerology report --help'\n";
    const Case cases[] = {
        {{"report", "o'neil", "5-3-1980"}, "the name 'o'neil': PLEASE GIVE ALPHABETS ONLY"},
        {{"report", "...", "5-3-1980"}, "the name '...': holds no letter"},
        {{"report", "asha devi", "5/3/1980"}, "the date '5/3/1980': INVALID DATE; Date format is --> DD-MM-YYYY"},
        {{"report", "asha devi"}, "a NAME and a DATE are needed"},
        {{"report", "asha devi", "5-3-1980", "-o", "x", "--print"}, "-o and --print do not go together"},
        {{"report", "--when", "", "asha devi", "5-3-1980"}, "--when needs the date and time of a consultation"},
    };
    // A bad name or date is refused with status 2 and is not looked up and reported as missing,
    // which would give 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        EXPECT_EQ(run(c.args), 2);
        EXPECT_EQ(io.out_text, "");
        EXPECT_EQ(io.err_text, "numerology report: " + c.err + help);
    }
}

TEST_F(DeskTest, ReportGoesToAFileAsTheConsultationMakesItsFiles) {
    write("numerology.txt", entry("Sun Jan 03 17:02:11 2027", "ASHA DEVI", "5/3/1980"));
    const std::string bytes = asha_report("Sun Jan 03 17:02:11 2027", true);
    // Longer than the report, so any old bytes left behind would show up at the end of the file.
    write("old.txt", std::string(5000, 'x'));
    EXPECT_EQ(run({"report", "-o", "old.txt", "asha devi", "5-3-1980"}), 0);
    EXPECT_EQ(slurp("old.txt"), bytes) << "emptied first";
    EXPECT_EQ(io.out_text, "");
    // The file name may also be joined to the option.
    EXPECT_EQ(run({"report", "-onew.txt", "asha devi", "5-3-1980"}), 0);
    EXPECT_EQ(slurp("new.txt"), bytes);

    std::filesystem::create_directory("folder");
    EXPECT_EQ(run({"report", "-o", "folder", "asha devi", "5-3-1980"}), 2);
    // Only the beginning is compared, because the reason after the colon is the system's own text.
    // rfind with position 0 can match nowhere but at the start.
    EXPECT_EQ(io.err_text.rfind("numerology report: cannot write folder: ", 0), 0u) << io.err_text;
    EXPECT_EQ(std::count(io.err_text.begin(), io.err_text.end(), '\n'), 1);

    // Never over the customer log, under any name.
    const std::string log = slurp("numerology.txt");
    // A copy of the log in a second folder, so that --log can name a file other than the default
    // one.
    std::filesystem::create_directory("old");
    write("old/log.txt", log);
    struct Kept {
        std::vector<std::string> args;
        std::string err;
    };
    // The default log is protected even when --log names another file, and so is the log that
    // --log names. Differently written paths to the same file are recognised: old/../old/log.txt
    // is old/log.txt. The message gives the log's own name, not the path typed after -o.
    const Kept kept[] = {
        {{"report", "-o", "numerology.txt", "asha devi", "5-3-1980"},
         "will not write over the customer log numerology.txt"},
        {{"report", "-o", "./numerology.txt", "--log", "old/log.txt", "asha devi", "5-3-1980"},
         "will not write over the customer log numerology.txt"},
        {{"report", "--log", "old/log.txt", "-o", "old/../old/log.txt", "asha devi", "5-3-1980"},
         "will not write over the customer log old/log.txt"},
    };
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.err);
        EXPECT_EQ(run(k.args), 2);
        // These refusals carry no help hint, unlike the usage errors.
        EXPECT_EQ(io.err_text, "numerology report: " + k.err + "\n");
    }
    EXPECT_EQ(slurp("numerology.txt"), log);
    EXPECT_EQ(slurp("old/log.txt"), log);

    // Data.txt while a consultation in this folder holds it.
    report::Report held;
    // Holds Data.txt open in the way a running consultation does, so the command must find it in
    // use.
    held.open();
    ASSERT_TRUE(held.is_open());
    EXPECT_EQ(run({"report", "-o", "Data.txt", "asha devi", "5-3-1980"}), 2);
    EXPECT_EQ(io.err_text, "numerology report: Data.txt is in use by another consultation in this folder\n");
    held.close();
    // The open left the file empty, and the refused command has added nothing to it.
    EXPECT_EQ(slurp("Data.txt"), "");
}

#ifndef _WIN32
// One link leads to a file and the other to nothing. The second matters because writing through it
// would create its target, and a plain test for existence, which follows links, would report no
// file there.
TEST_F(DeskTest, ReportIsNeverWrittenThroughALink) {
    write("numerology.txt", entry("Sun Jan 03 17:02:11 2027", "ASHA DEVI", "5/3/1980"));
    write("target.txt", "keep");
    std::filesystem::create_symlink("target.txt", "link.txt");
    std::filesystem::create_symlink("nowhere.txt", "dangling.txt");
    for (const char* name : {"link.txt", "dangling.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(run({"report", "-o", name, "asha devi", "5-3-1980"}), 2);
        EXPECT_EQ(io.err_text, std::string("numerology report: cannot write ") + name + ": Is a symbolic link\n");
    }
    // Neither target was touched: the file keeps its text and the missing one was not created.
    EXPECT_EQ(slurp("target.txt"), "keep");
    EXPECT_FALSE(std::filesystem::exists("nowhere.txt"));
}
#endif

TEST_F(DeskTest, ReportOnATerminalShowsThePcGlyphs) {
    write("numerology.txt", entry("Sun Jan 03 17:02:11 2027", "ASHA DEVI", "5/3/1980"));
    // Set up by hand, because the terminal flag has to be in place before the command runs.
    io = CapturedIo();
    io.terminal = true;
    EXPECT_EQ(desk::run_command({"report", "asha devi", "5-3-1980"}, io), 0);
    EXPECT_EQ(io.out_text, "");
    const std::string& t = io.shown;
    // The two control bytes around the title appear as an eighth-note pair and a paragraph sign,
    // in UTF-8.
    EXPECT_NE(t.find("\t" + std::string(21, ' ') + "\xe2\x99\xab NUMEROLOGY \xc2\xb6"), std::string::npos) << t;
    EXPECT_EQ(t.find('\r'), std::string::npos);
    // The byte is unsigned so that the UTF-8 bytes from 0x80 up count as large values and not as
    // negative ones. Of the control characters only newline and tab may remain.
    for (unsigned char c : t) EXPECT_TRUE(c >= 0x20 || c == '\n' || c == '\t') << int(c);
    // The report itself ends without a line end; one is added for the terminal.
    EXPECT_EQ(t.back(), '\n');
    // Covers the edges of the code page 437 mapping: 0x01 is a smiling face, 0x7f a house, 0x80 a
    // C with cedilla and 0xff a no-break space. A carriage return before a line feed is dropped,
    // while one on its own shows as an eighth note.
    EXPECT_EQ(desk::glyph_text(std::string("a\x01\r\x7f\x80\xff\r\n", 8), io),
              "a\xe2\x98\xba\xe2\x99\xaa\xe2\x8c\x82\xc3\x87\xc2\xa0\n");
}

TEST_F(DeskTest, ReportPrintsAPrivateCopyAsPDoes) {
    write("numerology.txt", entry("Sun Jan 03 17:02:11 2027", "ASHA DEVI", "5/3/1980"));
    const std::string bytes = asha_report("Sun Jan 03 17:02:11 2027", false);
    io = CapturedIo();
    // The printing has started and ended with status 0, with one line of output from the print
    // command.
    io.print_result = {true, 0, "request id is lp-1\n"};
    EXPECT_EQ(desk::run_command({"report", "--print", "--no-stones", "asha devi", "5-3-1980"}, io), 0);
    ASSERT_EQ(io.printed.size(), 1u);
    EXPECT_EQ(io.printed[0], bytes);
    // The printer gets the copy under the name Data.txt, yet the check below finds no such file in
    // the working folder.
    EXPECT_EQ(io.printed_names[0], "Data.txt");
    EXPECT_EQ(io.out_text, "");
    EXPECT_EQ(io.err_text, "request id is lp-1\n") << "what the command said, beside the output";
    EXPECT_FALSE(std::filesystem::exists("Data.txt"));

    // The messages quote the print command when the settings name one and speak of the default
    // printer otherwise, so the expected text is chosen the same way.
    const bool named = settings::print_command[0] != '\0';
    struct Case {
        platform::PrintResult result;
        std::string copy_problem, err;
    };
    // In order: the command did not start, it ended with a status other than 0, the user
    // cancelled, and the copy could not be made. The last two carry status 0, so the status alone
    // does not decide that the report was printed.
    const Case cases[] = {
        {{false, 0, ""}, "",
         named ? std::string("cannot run \"") + settings::print_command + "\"" : "the default printer cannot be reached"},
        {{true, 3, ""}, "",
         named ? std::string("\"") + settings::print_command + "\" ended with status 3"
               : "the printing ended with status 3"},
        {{true, 0, "", true}, "", "the printing was cancelled"},
        {{true, 0, ""}, "No space left on device", "no private copy could be made (No space left on device)"},
    };
    // Each of these failures gives status 2 and one line saying that the report was not printed,
    // and why.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        io = CapturedIo();
        io.print_result = c.result;
        io.copy_problem = c.copy_problem;
        EXPECT_EQ(desk::run_command({"report", "--print", "asha devi", "5-3-1980"}, io), 2);
        EXPECT_EQ(io.err_text, "numerology report: the report was not printed: " + c.err + "\n");
    }
}
