// Key decoding from terminal bytes: typed characters, the escape sequences of
// common terminals, a lone Escape, and garbage that must never leak as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "platform/keydecode.h"
#include "platform/keys.h"

namespace {

using platform::KeyDecoder;

struct Case {
    const char* name;
    std::string bytes;
    std::vector<int> keys;
};

constexpr int F(int n) { return key::f1 + n - 1; }

// Feeds the bytes as one burst, then tells the decoder nothing more came.
std::vector<int> decode(const std::string& bytes, KeyDecoder::Charset cs = KeyDecoder::Charset::utf8) {
    KeyDecoder d(cs);
    d.feed(bytes);
    d.end_of_burst();
    std::vector<int> out;
    while (d.ready()) out.push_back(d.take());
    return out;
}

void run(const std::vector<Case>& cases, KeyDecoder::Charset cs = KeyDecoder::Charset::utf8) {
    for (const Case& c : cases) EXPECT_EQ(decode(c.bytes, cs), c.keys) << c.name;
}

TEST(KeyDecode, PlainBytes) {
    run({
        {"letters", "aZ 9", {'a', 'Z', ' ', '9'}},
        {"carriage return", "\r", {key::enter}},
        {"line feed", "\n", {key::enter}},
        {"delete is passed on", "\x7f", {127}},
        {"backspace", "\b", {key::backspace}},
        {"control keys", "\x03\x1a\x04", {3, 26, key::ctrl_d}},
        {"tab", "\t", {'\t'}},
    });
}

TEST(KeyDecode, Utf8CharactersBecomePcBytes) {
    run({
        {"e acute", "\xC3\xA9", {0x82}},
        {"C cedilla and u umlaut", "\xC3\x87\xC3\xBC", {0x80, 0x81}},
        {"double line", "\xE2\x95\x90", {0xCD}},
        {"no-break space", "\xC2\xA0", {0xFF}},
        {"pound between letters", "a\xC2\xA3z", {'a', 0x9C, 'z'}},
        {"greek beta for sharp s", "\xCE\xB2", {0xE1}},
        {"not in the code page", "\xE4\xB8\xAD", {key::foreign}},
        {"emoji", "\xF0\x9F\x98\x80", {key::foreign}},
        // Glyphs of the control range would arrive as control keys.
        {"smiling face", "\xE2\x98\xBA", {key::foreign}},
        {"left arrow glyph", "\xE2\x86\x90", {key::foreign}},
        {"house glyph", "\xE2\x8C\x82", {key::foreign}},
        {"c1 control as a character", "\xC2\x85", {key::unknown}},
    });
}

TEST(KeyDecode, BrokenUtf8IsOneForeignKeyEach) {
    run({
        {"cut by a letter", "\xC3" "a", {key::foreign, 'a'}},
        {"cut by escape", "\xE2\x95\x1b[A", {key::foreign, key::up}},
        {"stray continuations", "\x80\x81\x82x", {key::foreign, 'x'}},
        {"invalid lead", "\xFF", {key::foreign}},
        {"two invalid leads", "\xFF\xFE", {key::foreign, key::foreign}},
        {"overlong slash", "\xC0\xAF", {key::foreign}},
        {"overlong three bytes", "\xE0\x80\xAF", {key::foreign}},
        {"surrogate", "\xED\xA0\x80", {key::foreign}},
        {"past the last code point", "\xF4\x90\x80\x80", {key::foreign}},
        {"cut at the end", "\xE2\x95", {key::foreign}},
        // With Alt held it is a key combination, not a character.
        {"alt and a cut character", "\x1b\xC3" "a", {key::unknown, 'a'}},
    });
}

// What a customer may type at the name prompt that the PC character set cannot
// hold: every such character stays in the keys, in its place, as key::foreign,
// however the bytes were split into reads.
TEST(KeyDecode, CharactersThePcLacksAreNeverDropped) {
    constexpr int X = key::foreign;
    const Case cases[] = {
        {"L with stroke", "\xC5\x81ukasz", {X, 'u', 'k', 'a', 's', 'z'}},
        {"emoji after a name", "John \xF0\x9F\x98\x80", {'J', 'o', 'h', 'n', ' ', X}},
        {"combining diaeresis", "Zoe\xCC\x88", {'Z', 'o', 'e', X}},
        {"right-to-left mark", "John\xE2\x80\x8FSmith", {'J', 'o', 'h', 'n', X, 'S', 'm', 'i', 't', 'h'}},
        {"zero width space", "a\xE2\x80\x8B" "b", {'a', X, 'b'}},
        {"byte order mark", "\xEF\xBB\xBF" "a", {X, 'a'}},
        {"invalid bytes", "Jo\xFF\xFEhn", {'J', 'o', X, X, 'h', 'n'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode(c.bytes), c.keys);
        // Every split into two reads, with the burst ending in between (a gap longer
        // than the decoder waits) or not.
        for (std::size_t cut = 1; cut < c.bytes.size(); ++cut) {
            for (bool gap : {false, true}) {
                KeyDecoder d;
                d.feed(std::string_view(c.bytes).substr(0, cut));
                if (gap) d.end_of_burst();
                d.feed(std::string_view(c.bytes).substr(cut));
                d.end_of_burst();
                std::vector<int> got;
                while (d.ready()) got.push_back(d.take());
                // A character cut by the gap is one foreign key; the rest of its bytes
                // (which may look like 8-bit controls) neither add one nor swallow letters.
                EXPECT_EQ(got, c.keys) << "cut at " << cut << (gap ? " with a gap" : "");
            }
        }
    }
}

TEST(KeyDecode, CursorAndEditingKeys) {
    run({
        {"arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {key::up, key::down, key::right, key::left}},
        {"arrows ss3", "\x1bOA\x1bOB\x1bOC\x1bOD", {key::up, key::down, key::right, key::left}},
        {"home end", "\x1b[H\x1b[F\x1bOH\x1bOF", {key::home, key::end, key::home, key::end}},
        {"home end vt220", "\x1b[1~\x1b[4~", {key::home, key::end}},
        {"home end rxvt", "\x1b[7~\x1b[8~", {key::home, key::end}},
        {"insert delete", "\x1b[2~\x1b[3~", {key::insert, key::del}},
        {"pages", "\x1b[5~\x1b[6~", {key::page_up, key::page_down}},
        {"ctrl up", "\x1b[1;5A", {key::up}},
        {"shift delete", "\x1b[3;2~", {key::del}},
        {"rxvt ctrl delete", "\x1b[3^", {key::del}},
        {"keypad enter", "\x1bOM", {key::enter}},
        {"keypad digits", "\x1bOp\x1bOy\x1bOk", {'0', '9', '+'}},
        {"followed by text", "\x1b[Cab", {key::right, 'a', 'b'}},
    });
}

TEST(KeyDecode, FunctionKeys) {
    run({
        {"ss3 F1-F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {F(1), F(2), F(3), F(4)}},
        {"csi F1-F4", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~", {F(1), F(2), F(3), F(4)}},
        {"F5-F8", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~", {F(5), F(6), F(7), F(8)}},
        {"F9-F12", "\x1b[20~\x1b[21~\x1b[23~\x1b[24~", {F(9), F(10), F(11), F(12)}},
        {"linux console", "\x1b[[A\x1b[[C\x1b[[E", {F(1), F(3), F(5)}},
        {"modified", "\x1b[1;2P\x1b[15;5~\x1bO5S\x1b[24;3~", {F(1), F(5), F(4), F(12)}},
    });
}

TEST(KeyDecode, UnknownSequencesAreSwallowedWhole) {
    run({
        {"back tab", "\x1b[Z", {key::unknown}},
        {"unused number", "\x1b[99~x", {key::unknown, 'x'}},
        {"sgr mouse", "\x1b[<0;10;5M", {key::unknown}},
        {"cursor report", "\x1b[12;40R", {key::unknown}},
        {"intermediate", "\x1b[1 q", {key::unknown}},
        {"very long", "\x1b[" + std::string(200, '1') + "~z", {key::unknown, 'z'}},
        {"linux console other", "\x1b[[Z", {key::unknown}},
        {"ss3 other", "\x1bOz", {key::unknown}},
        {"alt letter", "\x1bx", {key::unknown}},
        {"alt enter", "\x1b\r", {key::unknown}},
        {"alt backspace", "\x1b\x7f", {key::unknown}},
        {"alt e acute", "\x1b\xC3\xA9q", {key::unknown, 'q'}},
        {"cut by a control", "\x1b[1\x03", {key::unknown, 3}},
        {"cut at the end", "\x1b[1;5", {key::unknown}},
        {"ss3 cut at the end", "\x1bO", {key::unknown}},
    });
}

// Strings a terminal sends or a paste carries: each is one unknown key, and
// nothing of its body is typed.
TEST(KeyDecode, ControlStringsAreSwallowedWhole) {
    const std::string overlong(KeyDecoder::string_limit + 100, 'a');
    run({
        {"osc title ended by bel", "\x1b]0;hello\x07", {key::unknown}},
        {"osc then typing", "\x1b]0;hello\x07" "ab", {key::unknown, 'a', 'b'}},
        {"osc ended by st", "\x1b]2;t\x1b\\x", {key::unknown, 'x'}},
        {"osc colour reply", "\x1b]11;rgb:0000/0000/0000\x1b\\", {key::unknown}},
        {"empty osc", "\x1b]\x07", {key::unknown}},
        {"dcs status reply", "\x1bP1$r0m\x1b\\", {key::unknown}},
        {"dcs capability reply", "\x1bP1+r544e=787465726d\x1b\\z", {key::unknown, 'z'}},
        {"dcs ended by bel", "\x1bP+q\x07z", {key::unknown, 'z'}},
        {"sos", "\x1bXsos\x1b\\", {key::unknown}},
        {"pm", "\x1b^pm\x1b\\", {key::unknown}},
        {"apc graphics reply", "\x1b_Gi=1;OK\x1b\\", {key::unknown}},
        {"two in a row", "\x1b]0;a\x07\x1b]1;b\x1b\\", {key::unknown, key::unknown}},
        {"utf-8 body", "\x1b]2;caf\xC3\xA9 \xE2\x95\x90\x07q", {key::unknown, 'q'}},
        // 0x9C inside a UTF-8 character (U+015C) is not ST.
        {"st byte inside a character", "\x1b]2;\xC5\x9C!\x07q", {key::unknown, 'q'}},
        {"st as a utf-8 character", "\x1b]2;x\xC2\x9Cq", {key::unknown, 'q'}},
        {"control bytes inside", "\x1b]0;a\rb\tc\x03\x7f\x07", {key::unknown}},
        {"cancelled by can", "\x1b]0;abc\x18x", {key::unknown, 'x'}},
        {"cancelled by sub", "\x1bPabc\x1ax", {key::unknown, 'x'}},
        {"cut by a sequence", "\x1b]0;abc\x1b[A", {key::unknown, key::up}},
        {"cut by the escape key", "\x1b]0;abc\x1b\x1b[B", {key::unknown, key::down}},
        {"cut by another string", "\x1b]0;a\x1bP b\x1b\\c", {key::unknown, key::unknown, 'c'}},
        {"open at the end", "\x1b]0;hello", {key::unknown}},
        {"escape at the end", "\x1b]0;a\x1b", {key::unknown}},
        {"alt and a bracket", "\x1b]", {key::unknown}},
        {"overlong", "\x1b]" + overlong + "\x07z", {key::unknown, 'z'}},
        {"overlong and open", "\x1bP" + overlong, {key::unknown}},
    });
}

// 8-bit controls in a UTF-8 stream: as the characters U+0080 to U+009F, or as bare
// bytes that cannot be part of a character; the continuation bytes of real
// characters keep their meaning.
TEST(KeyDecode, EightBitControlsBesideUtf8) {
    run({
        {"osc as a character", "\xC2\x9D" "0;hello\x07x", {key::unknown, 'x'}},
        {"dcs as a character, st as one", "\xC2\x90+q\xC2\x9Cx", {key::unknown, 'x'}},
        {"csi as a character", "\xC2\x9B" "A", {key::up}},
        {"bare osc", "\x9D" "0;hello\x07x", {key::unknown, 'x'}},
        {"bare apc", "\x9F" "apc\x1b\\y", {key::unknown, 'y'}},
        {"bare csi", "\x9B" "B", {key::down}},
        {"bare ss3", "\x8FP", {F(1)}},
        {"after a stray byte", "\x80\x9Dx\x07y", {key::foreign, key::unknown, 'y'}},
        {"escape then a bare osc", "\x1b\x9D" "0;t\x07x", {key::unknown, 'x'}},
        // A bare byte that means nothing as a control is a broken character.
        {"other c1 controls", "\xC2\x85\x85z", {key::unknown, key::foreign, 'z'}},
        {"double corner", "\xE2\x95\x9D", {0xBC}},
        {"right half block", "\xE2\x96\x90", {0xDE}},
        {"u umlaut", "\xC3\x9C", {0x9A}},
    });
}

TEST(KeyDecode, EightBitControlsOnLatin1) {
    run({
        {"osc", "\x9D" "0;hello\x07x", {key::unknown, 'x'}},
        {"osc ended by st", "\x9D" "0;t\x9Cx", {key::unknown, 'x'}},
        {"dcs", "\x90+q\x9Cx", {key::unknown, 'x'}},
        {"seven-bit osc", "\x1b]0;t\x1b\\x", {key::unknown, 'x'}},
        {"latin-1 body", "\x1b]0;caf\xE9\x07x", {key::unknown, 'x'}},
        {"csi", "\x9B" "A", {key::up}},
        {"escape then osc", "\x1b\x9D" "0;t\x07x", {key::unknown, 'x'}},
    },
        KeyDecoder::Charset::latin1);
}

TEST(KeyDecode, MouseReportsAreOneUnknownKey) {
    run({
        {"x10 press", "\x1b[M !!", {key::unknown}},
        {"x10 then typing", "\x1b[M#!!ab", {key::unknown, 'a', 'b'}},
        {"x10 far corner", "\x1b[M \xff\xff", {key::unknown}},
        {"x10 bytes that look like a sequence", "\x1b[M[A~z", {key::unknown, 'z'}},
        {"x10 lead byte as a column", "\x1b[M \xC5!z", {key::unknown, 'z'}},
        {"x10 lead byte as the row", "\x1b[M !\xC5z", {key::unknown, 'z'}},
        {"utf-8 mouse mode", "\x1b[M \xC2\x80\xC2\x85z", {key::unknown, 'z'}},
        {"x10 cut by a control", "\x1b[M \x03", {key::unknown, 3}},
        {"x10 cut at the end", "\x1b[M ", {key::unknown}},
        {"sgr press and release", "\x1b[<0;10;5M\x1b[<0;10;5mz", {key::unknown, key::unknown, 'z'}},
        {"urxvt", "\x1b[32;10;5M", {key::unknown}},
    });
}

TEST(KeyDecode, ControlStringsAcrossReads) {
    auto keys = [](KeyDecoder& d) {
        std::vector<int> got;
        while (d.ready()) got.push_back(d.take());
        return got;
    };
    {
        SCOPED_TRACE("split into reads");
        KeyDecoder d;
        d.feed("\x1b]0;he");
        EXPECT_TRUE(d.incomplete());
        d.feed("llo\x1b");
        d.feed("\\x");
        EXPECT_EQ(keys(d), (std::vector<int>{key::unknown, 'x'}));
    }
    {
        // Alt and a bracket, then keys typed after a pause: they are typed.
        SCOPED_TRACE("a pause ends an open string");
        KeyDecoder d;
        d.feed("\x1b]");
        d.end_of_burst();
        d.feed("ab");
        EXPECT_EQ(keys(d), (std::vector<int>{key::unknown, 'a', 'b'}));
    }
    {
        // An overlong string leaves as its key at the limit; the rest of it still
        // types nothing.
        SCOPED_TRACE("the limit");
        KeyDecoder d;
        d.feed("\x1b]" + std::string(KeyDecoder::string_limit, 'a'));
        EXPECT_FALSE(d.ready());
        d.feed("a");
        EXPECT_EQ(keys(d), (std::vector<int>{key::unknown}));
        d.feed(std::string(10000, 'b'));
        EXPECT_FALSE(d.ready());
        d.feed("\x07x");
        EXPECT_EQ(keys(d), (std::vector<int>{'x'}));
        EXPECT_FALSE(d.incomplete());
    }
}

// Bodies of random bytes, split into random reads, in every string of both
// charsets: the string is one unknown key and the text after it comes through.
TEST(KeyDecode, RandomStringBodiesTypeNothing) {
    std::mt19937 rng(20261223);
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const std::string openers[] = {"\x1b]", "\x1bP", "\x1bX", "\x1b^", "\x1b_"};
    const std::string enders[] = {"\x07", "\x1b\\", "\x18", "\x1a"};
    for (auto cs : {KeyDecoder::Charset::utf8, KeyDecoder::Charset::latin1}) {
        for (int round = 0; round < 2000; ++round) {
            std::string bytes = openers[below(5)];
            int length = round % 50 == 0 ? KeyDecoder::string_limit + below(200) : below(300);
            for (int i = 0; i < length; ++i) {
                int b = below(256);
                // The bytes that end a string; in Latin-1 also ST as one byte.
                if (b == 0x07 || b == 0x18 || b == 0x1A || b == 0x1B ||
                    (b == 0x9C && (cs == KeyDecoder::Charset::latin1 || (!bytes.empty() && bytes.back() == '\xC2'))))
                    b = 'a';
                bytes += static_cast<char>(b);
            }
            bytes += enders[below(4)];
            bytes += "xyz";
            KeyDecoder d(cs);
            std::vector<int> got;
            for (std::size_t at = 0; at < bytes.size();) {
                std::size_t n = std::min<std::size_t>(1 + below(64), bytes.size() - at);
                d.feed(std::string_view(bytes).substr(at, n));
                at += n;
                while (d.ready()) got.push_back(d.take());
            }
            d.end_of_burst();
            while (d.ready()) got.push_back(d.take());
            ASSERT_EQ(got, (std::vector<int>{key::unknown, 'x', 'y', 'z'})) << "round " << round;
        }
    }
}

// Bytes arriving over time on a fake clock, as the input pump hands them over:
// before each piece the decoder is told how long the line was silent.
struct Piece {
    long long at_ms;
    std::string bytes;
};

std::vector<int> decode_timed(const std::vector<Piece>& pieces, KeyDecoder::Charset cs = KeyDecoder::Charset::utf8) {
    KeyDecoder d(cs);
    long long last = 0;
    for (const Piece& p : pieces) {
        d.settle(p.at_ms - last);
        d.feed(p.bytes);
        last = p.at_ms;
    }
    d.settle(1000000);
    std::vector<int> out;
    while (d.ready()) out.push_back(d.take());
    return out;
}

// A lone Escape is told from a sequence by a short silence; once a control string
// has begun it can no longer be a key, so it is waited for much longer (but not
// for ever), and nothing of a slow string is typed.
TEST(KeyDecode, SlowControlStringsTypeNothing) {
    struct TimedCase {
        const char* name;
        std::vector<Piece> pieces;
        std::vector<int> keys;
        KeyDecoder::Charset cs = KeyDecoder::Charset::utf8;
    };
    const int wait = KeyDecoder::string_patience_ms;
    const int key_wait = KeyDecoder::key_patience_ms;
    const TimedCase cases[] = {
        {"dcs with a 60 ms gap", {{0, "\x1bPabc"}, {60, "def\x1b\\"}}, {key::unknown}},
        {"osc with a 100 ms gap", {{0, "\x1b]0;ti"}, {100, "tle\x07"}}, {key::unknown}},
        {"osc gaps of a second", {{0, "\x1b]"}, {1000, "0;"}, {2000, "x"}, {2900, "\x07q"}}, {key::unknown, 'q'}},
        {"sos, pm, apc", {{0, "\x1bXa"}, {200, "\x1b\\\x1b^b"}, {400, "\x1b\\\x1b_c"}, {600, "\x07"}},
         {key::unknown, key::unknown, key::unknown}},
        {"string terminator split by a gap", {{0, "\x1b]0;t\x1b"}, {80, "\\x"}}, {key::unknown, 'x'}},
        {"eight-bit dcs", {{0, "\xC2\x90" "abc"}, {60, "def\xC2\x9C"}}, {key::unknown}},
        {"eight-bit osc on latin-1", {{0, "\x9D" "0;a"}, {60, "bc\x9C" "z"}}, {key::unknown, 'z'},
         KeyDecoder::Charset::latin1},
        // Bounded: a string left open that long is given up, and what follows is typed.
        {"given up after the wait", {{0, "\x1bPabc"}, {wait, "def"}}, {key::unknown, 'd', 'e', 'f'}},
        {"open at the end", {{0, "\x1b]0;abc"}}, {key::unknown}},
        // Keys keep the short wait.
        {"lone escape", {{0, "\x1b"}, {key_wait, "a"}}, {key::escape, 'a'}},
        {"escape then a bracket in time", {{0, "\x1b"}, {30, "[A"}}, {key::up}},
        {"cut sequence", {{0, "\x1b[1;"}, {key_wait, "A"}}, {key::unknown, 'A'}},
    };
    for (const TimedCase& c : cases) EXPECT_EQ(decode_timed(c.pieces, c.cs), c.keys) << c.name;

    KeyDecoder d;
    EXPECT_EQ(d.patience_ms(), KeyDecoder::key_patience_ms);
    d.feed("\x1b");
    EXPECT_EQ(d.patience_ms(), KeyDecoder::key_patience_ms);
    d.feed("]");
    EXPECT_GE(d.patience_ms(), 1000) << "seconds once a string has begun";
    d.settle(wait - 1);
    EXPECT_TRUE(d.incomplete());
    d.settle(wait);
    EXPECT_FALSE(d.incomplete());
    EXPECT_EQ(d.patience_ms(), KeyDecoder::key_patience_ms);
}

// A key whose bytes a slow link (ssh over a poor line, a serial console) splits
// by up to 200 ms still arrives as that key, whichever byte the gap follows; a
// string whose introducer is split from its Escape is still a string. A lone
// Escape is still the Escape key within half a second.
TEST(KeyDecode, KeysSplitOnASlowLinkArriveWhole) {
    for (int gap : {60, 200}) {
        SCOPED_TRACE(gap);
        const struct {
            const char* name;
            std::vector<Piece> pieces;
            std::vector<int> keys;
        } cases[] = {
            {"arrow, each byte apart", {{0, "\x1b"}, {gap, "["}, {2 * gap, "A"}}, {key::up}},
            {"ss3 arrow", {{0, "\x1b"}, {gap, "O"}, {2 * gap, "B"}}, {key::down}},
            {"ss3 function key", {{0, "\x1bO"}, {gap, "P"}}, {F(1)}},
            {"function key", {{0, "\x1b"}, {gap, "[1"}, {2 * gap, "5"}, {3 * gap, "~"}}, {F(5)}},
            {"linux console function key", {{0, "\x1b["}, {gap, "["}, {2 * gap, "B"}}, {F(2)}},
            {"a string after its escape", {{0, "\x1b"}, {gap, "]0;t"}, {2 * gap, "\x07"}}, {key::unknown}},
            {"a character cut in two", {{0, "J\xC3"}, {gap, "\xA9"}}, {'J', 0x82}},
        };
        for (const auto& c : cases) EXPECT_EQ(decode_timed(c.pieces), c.keys) << c.name;
    }
    EXPECT_GT(KeyDecoder::key_patience_ms, 200 + 50) << "room for a late byte on a busy machine";
    EXPECT_LE(KeyDecoder::key_patience_ms, 400) << "Escape clears the line within half a second";
    EXPECT_EQ(decode_timed({{0, "J\x1b"}, {KeyDecoder::key_patience_ms, "[A"}}),
              (std::vector<int>{'J', key::escape, '[', 'A'}));
}

TEST(KeyDecode, EscapeAloneIsTheEscapeKey) {
    run({
        {"alone", "\x1b", {key::escape}},
        {"twice", "\x1b\x1b", {key::escape, key::escape}},
        {"before a sequence", "\x1b\x1b[B", {key::escape, key::down}},
    });

    KeyDecoder d;
    d.feed("\x1b");
    EXPECT_TRUE(d.incomplete());
    EXPECT_FALSE(d.ready());  // it may still become a sequence
    d.end_of_burst();
    EXPECT_FALSE(d.incomplete());
    ASSERT_TRUE(d.ready());
    EXPECT_EQ(d.take(), key::escape);
    EXPECT_FALSE(d.ready());
}

TEST(KeyDecode, SequencesSplitAcrossReads) {
    KeyDecoder d;
    std::vector<int> got;
    for (std::string part : {"\x1b", "[", "1;5", "D", "\xE2", "\x95", "\x94", "\x1bO", "P"}) {
        d.feed(part);
        while (d.ready()) got.push_back(d.take());
    }
    EXPECT_FALSE(d.incomplete());
    EXPECT_EQ(got, (std::vector<int>{key::left, 0xC9, F(1)}));
}

TEST(KeyDecode, Latin1Terminal) {
    run({
        {"e acute", "\xE9", {0x82}},
        {"no-break space", "\xA0", {0xFF}},
        {"pound", "\xA3", {0x9C}},
        {"not in the code page", "\xD7", {key::foreign}},
        {"c1 control", "\x85", {key::unknown}},
        {"arrow still decoded", "\x1b[A", {key::up}},
    },
        KeyDecoder::Charset::latin1);
}

}  // namespace

// Keyboards that hand over characters (the Windows console) follow the same rules
// as a UTF-8 terminal typing that character.
TEST(KeyOfChar, AgreesWithTheUtf8DecoderForEveryCharacter) {
    for (char32_t cp = 0; cp < 0x10000; ++cp) {
        if (cp == 0x1B || (cp >= 0xD800 && cp <= 0xDFFF)) continue;  // Escape starts a sequence; halves
        std::vector<int> keys = decode(platform::cp437::utf8(cp));
        ASSERT_EQ(keys.size(), 1u) << std::hex << static_cast<unsigned>(cp);
        EXPECT_EQ(platform::key_of_char(cp), keys[0]) << std::hex << static_cast<unsigned>(cp);
    }
    const std::pair<char32_t, int> cases[] = {
        {U'\r', key::enter}, {U'\n', key::enter}, {U'\b', key::backspace}, {U'é', 0x82},
        {U'ß', 0xE1},        {U'◘', key::foreign}, {U'€', key::foreign},   {U'😀', key::foreign},
        {U'Ł', key::foreign}, {0x200F, key::foreign}, {0xFFFD, key::foreign}, {0x85, key::unknown},
    };
    for (auto [cp, want] : cases) EXPECT_EQ(platform::key_of_char(cp), want) << std::hex << static_cast<unsigned>(cp);
}
