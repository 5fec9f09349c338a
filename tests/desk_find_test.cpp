// Finding past consultations in the log as it is: torn entries, lines ending in
// LF alone and foreign bytes are read past, never fatal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/log.h"
#include "platform/file.h"
#include "report/files.h"
#include "desk_fixture.h"

namespace {

// Drops each CR and keeps the rest, so an entry from to_crlf comes to look as if a Unix tool had
// rewritten it.
std::string lf_only(const std::string& crlf_text) {
    std::string s;
    for (char c : crlf_text)
        if (c != '\r') s += c;
    return s;
}

// A log that has seen some life: whole entries between an entry cut short (a
// consultation ended after the name), an entry copied through a Unix tool, foreign
// bytes in a name and in a date, stray lines, and a last entry without its rule.
std::string fixture_log() {
    // The order matters, as the tests expect the whole entries in the order they stand here. The
    // zero byte is added with its length, 5, because a string built from the bare literal would
    // end before its first character and add nothing. SITA is well formed except for month 13.
    return report::to_crlf("\nDATE : Sun Jan 03 17:02:11 2027\nNAME : ASHA DEVI\nDOB  : 5/3/1980\n\t\t\t--------------\n") +
           report::to_crlf("some words typed into the log\nand more\n") +
           report::to_crlf("\nDATE : Sun Jan 03 17:30:00 2027\nNAME : CUT SHORT\n") +
           lf_only(report::to_crlf("\nDATE : Mon Jan 04 09:15:00 2027\nNAME : RAM  KUMAR\nDOB  : 12/11/1975\n\t\t\t--------------\n")) +
           report::to_crlf("\nDATE : Mon Jan 04 10:00:00 2027\nNAME : BAD") + std::string("\0NAME", 5) +
           report::to_crlf("\nDOB  : 1/1/1990\n\t\t\t--------------\n") +
           report::to_crlf("\nDATE : Mon Jan 04 11:00:00 2027\nNAME : JOS\x82\nDOB  : 1/1/1990\n\t\t\t--------------\n") +
           report::to_crlf("\nDATE : Mon Jan 04 12:00:00 2027\nNAME : SITA\nDOB  : 31/13/1990\n\t\t\t--------------\n") +
           report::to_crlf("\nDATE : Tue Jan 05 08:00:00 2027\nNAME : asha devi\nDOB  : 5/3/1980\n\t\t\t--------------\n") +
           report::to_crlf("\nDATE : Tue Jan 05 09:00:00 2027\nNAME : LAST ONE\nDOB  : 2/2/2002\n");
}

struct Read {
    std::vector<std::string> lines;  // when | name | d/m/y
    desk::LogCounts counts;
};

// Feeds the log to a reader in pieces of the given size and collects what comes out. The size must
// not be 0, or the loop would never advance. The callback turns each entry into a string of its
// own, so the result does not lean on the reader afterwards.
Read read_in_pieces(const std::string& log, std::size_t piece) {
    Read r;
    desk::LogReader reader([&](const desk::Entry& e) {
        r.lines.push_back(std::string(e.when) + "|" + std::string(e.name) + "|" + std::to_string(e.day) + "/" +
                          std::to_string(e.month) + "/" + std::to_string(e.year));
    });
    // The last piece may be shorter, since substr stops at the end of the log.
    for (std::size_t at = 0; at < log.size(); at += piece) reader.feed(std::string_view(log).substr(at, piece));
    // The counts are taken only after finish, because the end of the log settles what is still
    // open: an entry without its rule, or a last line without a line break.
    reader.finish();
    r.counts = reader.counts();
    return r;
}

}  // namespace

TEST(DeskLog, WholeEntriesComeOutAndTheRestIsCounted) {
    const std::vector<std::string> whole = {
        "Sun Jan 03 17:02:11 2027|ASHA DEVI|5/3/1980",
        "Mon Jan 04 09:15:00 2027|RAM  KUMAR|12/11/1975",
        "Tue Jan 05 08:00:00 2027|asha devi|5/3/1980",
    };
    // The log falls into nine stretches, 3 whole entries and 6 to skip. The two stray lines stand
    // together and count as one.
    const std::string log = fixture_log();
    // However the bytes arrive: one at a time, in odd pieces, all at once.
    for (std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{64}, log.size()}) {
        SCOPED_TRACE(piece);
        Read r = read_in_pieces(log, piece);
        EXPECT_EQ(r.lines, whole);
        EXPECT_EQ(r.counts.entries, 3u);
        // Cut short, a NUL, an 8-bit name, the stray lines, month 13, no rule at the end.
        EXPECT_EQ(r.counts.skipped, 6u);
    }
}

// The name is 1,048,576 letters long and arrives in pieces of 4096, so one line runs through more
// than 250 calls of feed. The entry it tears counts as one skip, its date and rule lines included,
// and the next entry must still come out whole. The two differ by a second, which shows which one
// was read.
TEST(DeskLog, LinesLongerThanAnyEntryTakeNoMemoryAndTearWhatTheyCross) {
    std::string log = report::to_crlf("\nDATE : Sun Jan 03 17:02:11 2027\nNAME : ") + std::string(1 << 20, 'A') +
                      report::to_crlf("\nDOB  : 5/3/1980\n\t\t\t--------------\n") +
                      report::to_crlf("\nDATE : Sun Jan 03 17:02:12 2027\nNAME : RAM\nDOB  : 5/3/1980\n\t\t\t--------------");
    Read r = read_in_pieces(log, 4096);
    ASSERT_EQ(r.lines.size(), 1u);  // the last line needs no line break of its own
    EXPECT_EQ(r.lines[0], "Sun Jan 03 17:02:12 2027|RAM|5/3/1980");
    EXPECT_EQ(r.counts.skipped, 1u);
}

// The key drops blanks at both ends, turns a run of blanks or tabs into one blank and raises the
// letters to capitals. The date is padded to two digits for day and month, so 5/3/1980 in the log
// matches 05-03-1980.
TEST(DeskLog, NamesAndDatesKeyAsAPractitionerTypesThem) {
    EXPECT_EQ(desk::name_key("  asha   devi "), "ASHA DEVI");
    EXPECT_EQ(desk::name_key("Ram\t Kumar"), "RAM KUMAR");
    EXPECT_EQ(desk::typed_date(5, 3, 1980), "05-03-1980");
}

TEST_F(DeskTest, FindListsTheMatchesInTheOrderOfTheLog) {
    write("numerology.txt", fixture_log());
    // The letters add up to 26, so the Name Number is 2 + 6 = 8. The Fate Number is 5 + 3 + 9 =
    // 17, then 1 + 7 = 8.
    const std::string asha = "Sun Jan 03 17:02:11 2027  ASHA DEVI                 05-03-1980  Name 8 (26)  Birth 5  Fate 8\n";
    const std::string asha_again =
        "Tue Jan 05 08:00:00 2027  ASHA DEVI                 05-03-1980  Name 8 (26)  Birth 5  Fate 8\n";
    // Both blanks of the name are kept in the output, though a search with a single blank finds
    // it. 12-11-1975 gives 1 + 2 = 3 for the birth and 3 + 2 + 4 = 9 for the fate.
    const std::string ram = "Mon Jan 04 09:15:00 2027  RAM  KUMAR                12-11-1975  Name 4 (22)  Birth 3  Fate 9\n";
    const std::string skipped =
        "numerology find: 6 entries of numerology.txt skipped: cut short, or holding bytes the program does not "
        "write there\n";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    // Status 0 means something matched and 1 that nothing did. The note about skipped entries is
    // the same for every row and does not change the status.
    const Case cases[] = {
        {{"find", "asha"}, 0, asha + asha_again},
        {{"find", "  Asha    DEVI "}, 0, asha + asha_again},
        {{"find", "a"}, 0, asha + ram + asha_again},
        {{"find", "ram kumar"}, 0, ram},
        {{"find", "05-03-1980"}, 0, asha + asha_again},
        {{"find", "5-3-1980"}, 0, asha + asha_again},
        {{"find", "12-11-1975"}, 0, ram},
        {{"find", "01-01-1990"}, 1, ""},  // only in skipped entries
        {{"find", "sita"}, 1, ""},
        {{"find", "zed"}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        EXPECT_EQ(run(c.args), c.status);
        EXPECT_EQ(io.out_text, c.out);
        EXPECT_EQ(io.err_text, skipped);
    }
}

// The log may be named before or after the text, and as a separate word or behind an equals sign.
// A log without damage leaves standard error empty.
TEST_F(DeskTest, FindReadsTheLogItIsGiven) {
    std::filesystem::create_directory("old");
    write("old/log.txt", entry("Sun Jan 03 17:02:11 2027", "SITA", "1/1/2000"));
    EXPECT_EQ(run({"find", "--log", "old/log.txt", "sita"}), 0);
    EXPECT_EQ(io.err_text, "");
    EXPECT_NE(io.out_text.find("SITA"), std::string::npos);
    EXPECT_EQ(run({"find", "--log=old/log.txt", "sita"}), 0);
    EXPECT_EQ(run({"find", "sita", "--log", "old/log.txt"}), 0);
}

TEST_F(DeskTest, FindTellsTroubleInOneLineWithStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The folder has to exist before the table below is built, because the table asks for the
    // system's message about it at that moment. numerology.txt is left unwritten on purpose, so
    // that reading it fails.
    std::filesystem::create_directory("folder");
    // In the system's own words, as every file message has them.
    auto why = [](const char* path) { return platform::read_file(path, 1).status.message; };
    // Trouble with a file ends in the system's reason, trouble with the arguments in a pointer to
    // the help. Both give 2, which keeps them apart from the 1 of a search without a match.
    const Case cases[] = {
        {{"find", "asha"}, "numerology find: cannot read numerology.txt: " + why("numerology.txt") + "\n"},
        {{"find", "--log", "folder", "asha"}, "numerology find: cannot read folder: " + why("folder") + "\n"},
        {{"find"}, "numerology find: no TEXT to look for; try 'numerology find --help'\n"},
        {{"find", "a", "b"}, "numerology find: one TEXT only; try 'numerology find --help'\n"},
        {{"find", "--log"}, "numerology find: option '--log' needs a value; try 'numerology find --help'\n"},
        {{"find", "-x", "a"}, "numerology find: unknown option '-x'; try 'numerology find --help'\n"},
        {{"find", "--log=a", "--log=b", "a"},
         "numerology find: option '--log' given twice; try 'numerology find --help'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(run(c.args), 2);
        EXPECT_EQ(io.out_text, "");
        EXPECT_EQ(io.err_text, c.err);
    }
}
