// Long fixed-seed random runs of the checks the fuzz targets make, so a build
// without clang's fuzzer still puts the line editor and name entry through a few
// hundred thousand keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "../fuzz/harness.h"
#include "folder_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Keys drawn mostly from what an operator types, with the rest of the byte range,
// editing keys and keys without a character mixed in.
class KeyMaker {
public:
    explicit KeyMaker(std::uint32_t seed) : rng_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void key(Bytes& out, const char* common) {
        int pick = below(100);
        if (pick < 55) {
            out.push_back(static_cast<std::uint8_t>(common[below(static_cast<int>(std::strlen(common)))]));
        } else if (pick < 70) {
            out.push_back(key::enter);
        } else if (pick < 76) {
            out.push_back(below(2) ? key::backspace : 127);
        } else if (pick < 78) {
            out.push_back(key::escape);
        } else if (pick < 82) {
            out.push_back(below(8) ? key::ctrl_d : 'a');  // Ctrl-D ends input on an empty line
        } else if (pick < 85) {
            out.push_back(0xFF);  // a key without a character
            out.push_back(static_cast<std::uint8_t>(1 + below(13)));
        } else {
            int b = below(255);  // any byte but the escape
            out.push_back(static_cast<std::uint8_t>(b));
        }
    }

private:
    std::mt19937 rng_;
};

TEST(FuzzRandom, LineEditorAndReadersKeepTheirPromises) {
    KeyMaker make(20040310);
    long keys = 0;
    for (int run = 0; run < 6000; ++run) {
        Bytes in;
        int ops = 16 + make.below(48);
        in.push_back(static_cast<std::uint8_t>(ops - 1));
        for (int i = 0; i < ops; ++i) {
            // Mostly reads; cursor moves, mode switches and prompts between them.
            static constexpr std::uint8_t weights[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 5, 5, 6, 7, 7};
            in.push_back(weights[make.below(sizeof weights)]);
            in.push_back(static_cast<std::uint8_t>(make.below(256)));
            in.push_back(static_cast<std::uint8_t>(make.below(256)));
        }
        int n = 40 + make.below(160);
        for (int i = 0; i < n; ++i) make.key(in, "0123456789--- +x/");
        fuzzcheck::Stats stats;
        std::string problem = fuzzcheck::check_line_editor(in.data(), in.size(), &stats);
        ASSERT_EQ(problem, "") << "run " << run;
        keys += stats.keys_read;
    }
    RecordProperty("keys_read", std::to_string(keys));
    EXPECT_GT(keys, 250000);
}

// A reply typed with the cursor in the last column: the echo has nowhere to go on
// its row, so the line may take no character at all rather than wrap.
TEST(FuzzRandom, ReplyStartedInTheLastColumnStaysOnItsRow) {
    struct Case {
        const char* what;
        Bytes in;
    };
    const Case cases[] = {
        // gotoxy(80, 10), read_line(49), "x" Enter
        {"80 columns", {1, 5, 80, 10, 3, 0, 0, 'x', key::enter}},
        // textmode 0, gotoxy(40, 3), read_char, "y" Backspace Enter
        {"40 columns", {2, 6, 0, 0, 5, 40, 3, 2, 0, 0, 'y', key::backspace, 'n', key::enter}},
        // gotoxy(80, 25), read_int, "7" Enter: the bottom row must not scroll early
        {"bottom row", {1, 5, 80, 25, 1, 0, 0, '7', key::enter}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fuzzcheck::check_line_editor(c.in.data(), c.in.size()), "") << c.what;
    }
}

// The name reader keeps to its length even when it takes the rest of a line that
// another reader had typed across the whole row.
TEST(FuzzRandom, LineReaderKeepsToItsLengthOnLeftovers) {
    // read_char, read_line(49): "x" and 60 more characters on one line
    Bytes in = {1, 2, 0, 0, 3, 0, 0, 'x'};
    in.insert(in.end(), 60, 'a');
    in.push_back(key::enter);
    EXPECT_EQ(fuzzcheck::check_line_editor(in.data(), in.size()), "");
}

class FuzzRandomFolder : public FolderTest {};

TEST_F(FuzzRandomFolder, NameEntryAcceptsOnlyLettersAndSeparators) {
    KeyMaker make(19800305);
    long keys = 0;
    int accepted = 0, runs = 0;
    for (; runs < 3000; ++runs) {
        Bytes in;
        int entries = 1 + make.below(4);
        for (int e = 0; e < entries; ++e) {
            int len = make.below(60);
            for (int i = 0; i < len; ++i) make.key(in, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz  .-_");
            in.push_back(key::enter);
            // The key after a refusal, or the answer to the correction question.
            static const char answers[] = "nNyY\r x";
            in.push_back(static_cast<std::uint8_t>(answers[make.below(sizeof answers - 1)]));
            in.push_back(key::enter);
        }
        fuzzcheck::Stats stats;
        std::string problem = fuzzcheck::check_name_entry(in.data(), in.size(), &stats);
        ASSERT_EQ(problem, "") << "run " << runs;
        accepted += stats.accepted;
        keys += stats.keys_read;
    }
    RecordProperty("keys_read", std::to_string(keys));
    RecordProperty("accepted", std::to_string(accepted));
    EXPECT_GT(keys, 45000);
    // Both ways out are exercised: accepted names and input ending mid-entry.
    EXPECT_GT(accepted, runs / 10);
    EXPECT_LT(accepted, runs);
}

// A zero byte in the name line (Ctrl-@) is a rejected character like any other;
// it must not cut the name short and let the rest through.
TEST_F(FuzzRandomFolder, ZeroByteInNameIsRefused) {
    Bytes in = {'R', 'A', 'M', 0, '1', '2', '3', key::enter, 'n', key::enter};
    EXPECT_EQ(fuzzcheck::check_name_entry(in.data(), in.size()), "");
}

}  // namespace
