// The opening, credits and closing screens, on the virtual clock.
#include <cstring>
#include <numeric>

#include "headless_fixture.h"
#include "platform/random.h"
#include "settings.h"
#include "titles/titles.h"

namespace {

// The 0L makes the running sum a long; a plain 0 would add in int.
long total(const std::vector<int>& pauses) { return std::accumulate(pauses.begin(), pauses.end(), 0L); }

class TitlesTest : public HeadlessTest {
protected:
    // Keeps the screen as it stood when each pause began.
    void watch_pauses() {
        // A pause is noticed at the next present, when the list of pauses has grown. The screen
        // that stood during it is therefore the previous one, kept in last_. The loop gives the
        // same screen to several pauses that fall between two presents.
        term.on_present = [this](const platform::TextScreen& s) {
            while (at_pause.size() < term.pauses.size()) at_pause.push_back(last_);
            // Must follow the loop, or a pause would be paired with the screen drawn after it.
            last_ = s;
        };
    }
    // Call this after the code under test and before reading at_pause. Pauses after the last
    // present have no later callback to record them, so they are filled in here.
    void stop_watching() {
        while (at_pause.size() < term.pauses.size()) at_pause.push_back(last_);
        term.on_present = nullptr;
    }
    // Runs parallel to term.pauses: entry k is the screen during pause k.
    std::vector<platform::TextScreen> at_pause;

private:
    platform::TextScreen last_;
};

}  // namespace

TEST_F(TitlesTest, ShowerRunsTwoHundredStepsThenTheBlinkingTitle) {
    title1();
    ASSERT_EQ(term.pauses.size(), 201u);
    EXPECT_EQ(term.pauses.front(), 25);
    EXPECT_EQ(term.pauses.back(), 5000);
    // 200 steps of 25 ms make 5000, and the title holds for another 5000, so 10000 ms in all.
    EXPECT_EQ(total(term.pauses), 200 * 25 + 5000);
    EXPECT_EQ(con::screen().width(), 40);
    EXPECT_FALSE(con::screen().cursor_visible());
    EXPECT_EQ(text(17, 12, 10), "Numerology");
    EXPECT_EQ(attr_at(17, 12), 0x8E);
    int digits = 0;
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 40; ++c) {
            const platform::Cell& k = cell(c, r);
            if (k.ch >= '0' && k.ch <= '8') {
                ++digits;
                // Colours are drawn from 0 to 14, so 15 must not turn up on a digit.
                EXPECT_LT(k.attr, 15);
            }
            EXPECT_FALSE(k.ch == '9');
        }
    EXPECT_GT(digits, 100);  // some land on others, none outside the digit range
}

TEST_F(TitlesTest, ShowerDrawsColourRowColumnAndDigitInThatOrder) {
    // The shower by its rule, from the generator's start-up state: a colour 0 to
    // 14, a row 0 to 23 and a column 0 to 39 (a 0 leaves the cursor after the last
    // digit), then a digit 0 to 8.
    platform::Random r;
    platform::TextScreen want;
    want.set_mode(0);
    for (int step = 0; step < 200; ++step) {
        want.set_attr(static_cast<std::uint8_t>(r.below(15)));
        // Row and column are drawn into locals because each draw moves the generator on, and C++
        // does not fix the order in which arguments are evaluated. Drawn inside the gotoxy call,
        // they could come out swapped.
        int row = r.below(24);
        int col = r.below(40);
        want.gotoxy(col, row);
        want.put(static_cast<unsigned char>('0' + r.below(9)), true);
    }
    title1();
    for (int row = 1; row <= 25; ++row) {
        for (int col = 1; col <= 40; ++col) {
            // The ten letters of the title cover columns 17 to 26, whatever digits fell there.
            if (row == 12 && col >= 17 && col <= 26) continue;  // the title
            EXPECT_EQ(cell(col, row).ch, want.cell(col, row).ch) << col << ", " << row;
            // Attributes are compared where a digit stands; on blank cells they are left out.
            if (want.cell(col, row).ch != ' ') {
                EXPECT_EQ(cell(col, row).attr, want.cell(col, row).attr) << col << ", " << row;
            }
        }
    }
}

TEST_F(TitlesTest, ShowerIsTheSameAtEveryStart) {
    title1();
    std::string first;
    for (int r = 1; r <= 25; ++r) first += row(r);
    // A fresh terminal replaces the screen, keys and pauses of the first run, so the second
    // picture owes nothing to the first. A generator that simply carried on would give other
    // digits.
    con::install(term = platform::Headless());
    title1();
    std::string second;
    for (int r = 1; r <= 25; ++r) second += row(r);
    EXPECT_EQ(first, second);
}

TEST_F(TitlesTest, WaitingKeyEndsTheShowerAndStaysWaiting) {
    term.press('x');
    title1();
    // With the key there from the start, no 25 ms step is taken and the title's pause is the sole
    // one.
    EXPECT_EQ(term.pauses, std::vector<int>{5000});
    EXPECT_EQ(term.keys.size(), 1u);
    EXPECT_EQ(text(1, 1, 40).find_first_of("012345678"), std::string::npos);

    con::install(term = platform::Headless());
    term.press('x', 1000);  // during the shower
    title1();
    // The key arrives at 1000 ms, after 1000 / 25 = 40 steps; the title's pause makes 41.
    EXPECT_EQ(term.pauses.size(), 41u);
    EXPECT_EQ(term.keys.size(), 1u);
}

TEST_F(TitlesTest, CreditsTakeFourteenPointThreeSecondsWhateverIsTyped) {
    con::textmode(0);
    term.type("abc\n");
    author();
    // The first page takes 4 * 1300 + 2300 = 7500 ms, the four line pauses of the second 4000, the
    // underline 15 * 100 = 1500 and the end 1300.
    EXPECT_EQ(total(term.pauses), 14300);
    EXPECT_EQ(term.keys.size(), 4u);
    ASSERT_EQ(term.tones.size(), 16u);
    // Each tone is three times the column of its underline cell, so they climb from 36 Hz at
    // column 12 to 78 Hz at column 26. The sixteenth entry, 0, ends the sound.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(term.tones[i].hz, 3 * (12 + i));
    EXPECT_EQ(term.tones.back().hz, 0);
    for (int c = 12; c <= 26; ++c) EXPECT_EQ(cell(c, 6).ch, 0x1D);
    EXPECT_EQ(attr_at(12, 6), 0x0F);
    EXPECT_EQ(text(12, 4, 16), "program done by ");
    EXPECT_EQ(attr_at(12, 4), 0x03);
    EXPECT_EQ(text(12, 14, std::strlen(settings::programmer[3])), settings::programmer[3]);
    EXPECT_EQ(attr_at(12, 14), 0x0E);
}

TEST_F(TitlesTest, EachCreditLineShowsAtItsPlaceInItsColourBeforeItsOwnPause) {
    struct Line {
        int col, row;
        std::string text;
        int attr;
        int pause_ms;  // 0: the underline follows at once
    };
    // Kept in drawing order, since the loop below takes the next entry as the line that must not
    // be there yet.
    const Line lines[] = {
        {5, 5, " The following Concepts and", 0x01, 1300},
        {5, 7, "   Messages had extracted ", 0x02, 1300},
        {5, 9, " from the book of Numerology. ", 0x03, 1300},
        {5, 11, "         Written by ", 0x05, 1300},
        {5, 13, settings::author_line, 0x84, 2300},
        {12, 4, "program done by ", 0x03, 1000},
        {12, 8, settings::programmer[0], 0x01, 1000},
        {12, 10, settings::programmer[1], 0x05, 1000},
        {12, 12, settings::programmer[2], 0x06, 1000},
        {12, 14, settings::programmer[3], 0x0E, 0},
    };
    // Set before author() runs, so that its first pause is caught too.
    watch_pauses();
    con::textmode(0);
    author();
    stop_watching();

    std::vector<int> pauses;
    for (const Line& l : lines)
        if (l.pause_ms) pauses.push_back(l.pause_ms);
    pauses.insert(pauses.end(), 15, 100);  // the underline
    pauses.push_back(1300);
    ASSERT_EQ(term.pauses, pauses);

    // Counts pauses apart from lines, because the last line has none of its own. That line is
    // looked for in at_pause[9], the screen at the first pause of the underline.
    std::size_t pause = 0;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        const Line& l = lines[i];
        SCOPED_TRACE(l.text);
        // A line's pause starts with that line shown and the next one not yet.
        const platform::TextScreen& s = at_pause[pause];
        EXPECT_TRUE(shows(s, l.col, l.row, l.text, l.attr));
        // A next line with no text is passed over, as there would be nothing to look for.
        if (i + 1 < std::size(lines) && !lines[i + 1].text.empty()) {
            const Line& next = lines[i + 1];
            EXPECT_FALSE(shows(s, next.col, next.row, next.text, next.attr));
        }
        if (l.pause_ms) ++pause;
    }
    // The second page starts on a cleared screen.
    EXPECT_EQ(at_pause[5].row_text(5), std::string(40, ' '));
}

TEST_F(TitlesTest, ClosingScreenDrawsItsLetterAndLinesAndTakesOneKey) {
    term.type("xy");
    title3();
    // Eleven steps for the columns and six for the diagonal at 150 ms, then 79 line steps at 10
    // ms: 1650 + 900 + 790 = 3340 ms.
    EXPECT_EQ(total(term.pauses), 11 * 150 + 6 * 150 + 79 * 10);
    EXPECT_EQ(term.keys.size(), 1u);
    ASSERT_EQ(term.tones.size(), 18u);
    // The pitch rises by 25 Hz a step to 11 * 25 = 275, then starts again at 25 for the diagonal.
    // Entry 17 is the silence after the 17 steps.
    EXPECT_EQ(term.tones[10].hz, 275);
    EXPECT_EQ(term.tones[11].hz, 25);
    EXPECT_EQ(term.tones[17].hz, 0);
    EXPECT_EQ(text(20, 4, 10), "NUMEROLOGY");
    EXPECT_EQ(text(20, 14, 10), "NUMEROLOGY");
    EXPECT_EQ(text(50, 4, 10), "NUMEROLOGY");
    // The middle of the diagonal, where its two ends meet.
    EXPECT_EQ(text(35, 9, 10), "NUMEROLOGY");
    EXPECT_EQ(attr_at(20, 4), 0x01);
    EXPECT_EQ(text(1, 19, 20), " Any doubt contact :");
    EXPECT_EQ(text(1, 24, 9), " Email - ");
    EXPECT_EQ(attr_at(10, 24), 0x8E);
    EXPECT_EQ(text(10, 24, std::strlen(settings::contact_email)), settings::contact_email);
    for (int c = 1; c <= 79; ++c) {
        EXPECT_EQ(cell(c, 18).ch, 0xC4);
        EXPECT_EQ(cell(c, 25).ch, 0xC4);
    }
    // The lines stop at column 79, so the last column stays blank in both rows.
    EXPECT_EQ(cell(80, 18).ch, ' ');
    EXPECT_EQ(cell(80, 25).ch, ' ');
    EXPECT_FALSE(con::screen().cursor_visible());
}

TEST_F(TitlesTest, ClosingScreenDrawsEachStepWithItsToneBeforeItsPause) {
    struct Step {
        int col1, row1, col2, row2, hz;
    };
    std::vector<Step> steps;
    // The left column grows downwards from row 4 while the right one grows upwards from row 14.
    for (int i = 1; i <= 11; ++i) steps.push_back({20, i + 3, 50, 15 - i, 25 * i});  // the two columns
    // The diagonal closes in from both ends: step 1 writes at (30, 4) and (40, 14), and at step 6
    // both writes fall on (35, 9).
    for (int i = 1; i <= 6; ++i) steps.push_back({29 + i, 3 + i, 41 - i, 15 - i, 25 * i});  // the diagonal
    watch_pauses();
    // Queued beforehand for the one key the closing screen takes; the full list of pauses below
    // shows that it cuts nothing short.
    term.type(" ");
    title3();
    stop_watching();

    std::vector<int> pauses(steps.size(), 150);
    pauses.insert(pauses.end(), 79, 10);  // the sweeping lines
    ASSERT_EQ(term.pauses, pauses);
    ASSERT_EQ(term.tones.size(), steps.size() + 1);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& st = steps[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(term.tones[k].hz, st.hz);
        // Step k starts after k pauses of 150 ms, so the silence that follows the 17 steps comes
        // at 2550 ms.
        EXPECT_EQ(term.tones[k].at_ms, 150 * static_cast<long>(k));
        EXPECT_TRUE(shows(at_pause[k], st.col1, st.row1, "NUMEROLOGY", 0x01));
        EXPECT_TRUE(shows(at_pause[k], st.col2, st.row2, "NUMEROLOGY", 0x01));
    }
    EXPECT_EQ(term.tones.back().hz, 0);
    EXPECT_EQ(term.tones.back().at_ms, 150 * static_cast<long>(steps.size()));

    // The contact block stands before the lines start; each line step follows its pause.
    const platform::TextScreen& contact = at_pause[steps.size()];
    EXPECT_TRUE(shows(contact, 1, 19, " Any doubt contact :", 0x0F));
    EXPECT_TRUE(shows(contact, 1, 21, settings::contact_name, 0x0F));
    EXPECT_TRUE(shows(contact, 1, 22, settings::contact_address, 0x0F));
    EXPECT_TRUE(shows(contact, 1, 24, " Email - ", 0x0F));
    EXPECT_TRUE(shows(contact, 10, 24, settings::contact_email, 0x8E));
    for (int k = 0; k < 79; ++k) {
        const platform::TextScreen& s = at_pause[steps.size() + static_cast<std::size_t>(k)];
        // At pause k the upper line has k cells, growing from the left. The lower one grows from
        // the right: at k = 1 column 79 is drawn and column 78 is still blank. At k = 0 neither
        // has begun, hence the blank expected at column 80.
        EXPECT_EQ(s.row_text(18), std::string(static_cast<std::size_t>(k), '\xC4') + std::string(80 - k, ' ')) << k;
        EXPECT_EQ(s.cell(80 - k, 25).ch, k ? 0xC4 : ' ') << k;
        EXPECT_EQ(s.cell(79 - k, 25).ch, ' ') << k;
    }
    // These are the first cells drawn of each line, at opposite ends of the screen.
    EXPECT_EQ(attr_at(1, 18), 0x0F);
    EXPECT_EQ(attr_at(79, 25), 0x0F);
}
