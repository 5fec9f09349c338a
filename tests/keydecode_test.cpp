// Key decoding from terminal bytes: typed characters, the escape sequences of
// common terminals, a lone Escape, and garbage that must never leak as text.
#include <gtest/gtest.h>

#include <string>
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
        {"not in the code page", "\xE4\xB8\xAD", {key::unknown}},
        {"emoji", "\xF0\x9F\x98\x80", {key::unknown}},
        // Glyphs of the control range would arrive as control keys.
        {"smiling face", "\xE2\x98\xBA", {key::unknown}},
        {"left arrow glyph", "\xE2\x86\x90", {key::unknown}},
        {"house glyph", "\xE2\x8C\x82", {key::unknown}},
    });
}

TEST(KeyDecode, BrokenUtf8IsOneUnknownKeyEach) {
    run({
        {"cut by a letter", "\xC3" "a", {key::unknown, 'a'}},
        {"cut by escape", "\xE2\x95\x1b[A", {key::unknown, key::up}},
        {"stray continuations", "\x80\x81\x82x", {key::unknown, 'x'}},
        {"invalid lead", "\xFF", {key::unknown}},
        {"overlong slash", "\xC0\xAF", {key::unknown}},
        {"overlong three bytes", "\xE0\x80\xAF", {key::unknown}},
        {"surrogate", "\xED\xA0\x80", {key::unknown}},
        {"past the last code point", "\xF4\x90\x80\x80", {key::unknown}},
        {"cut at the end", "\xE2\x95", {key::unknown}},
    });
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
        {"not in the code page", "\xD7", {key::unknown}},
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
        {U'ß', 0xE1},        {U'◘', key::unknown}, {U'€', key::unknown},   {U'😀', key::unknown},
    };
    for (auto [cp, want] : cases) EXPECT_EQ(platform::key_of_char(cp), want) << std::hex << static_cast<unsigned>(cp);
}
