// Console key events to key values: characters by the shared rules, Enter,
// Backspace and Escape by their virtual key whatever character they bring (wine
// sends Escape with none), Ctrl-Z as the end of input, Alt with a key as no key.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/windows/winconsole.h"

namespace {

// Builds console key records by hand and checks what key_of_event and orphaned_half make of them,
// so no real console is needed. By default the record is a press without modifiers. The caller
// owns `high`, which carries the first half of a surrogate pair from one call to the next and is
// zero when nothing waits. The table gives each event a fresh one, while the later tests pass the
// same one through a series of calls, where order matters.
KEY_EVENT_RECORD event(WORD vk, wchar_t ch, DWORD state = 0, BOOL down = TRUE) {
    KEY_EVENT_RECORD k{};
    k.bKeyDown = down;
    k.wRepeatCount = 1;
    k.wVirtualKeyCode = vk;
    k.uChar.UnicodeChar = ch;
    k.dwControlKeyState = state;
    return k;
}

TEST(WindowsKeys, EventsBecomeTheKeysOfTheUnixDecoder) {
    struct Case {
        const char* name;
        KEY_EVENT_RECORD k;
        // Zero means the event gives no key at all, as for a release or Shift alone; Alt with a
        // letter does give one, key::unknown.
        int key;
    } cases[] = {
        {"letter", event('A', L'a'), 'a'},
        {"capital", event('A', L'A', SHIFT_PRESSED), 'A'},
        {"digit", event('5', L'5'), '5'},
        {"Enter", event(VK_RETURN, L'\r'), key::enter},
        {"Ctrl-Enter sends a line feed", event(VK_RETURN, L'\n', LEFT_CTRL_PRESSED), key::enter},
        {"Backspace", event(VK_BACK, L'\b'), key::backspace},
        {"Ctrl-Backspace sends DEL", event(VK_BACK, 0x7F, LEFT_CTRL_PRESSED), key::backspace},
        {"Escape with its character", event(VK_ESCAPE, 0x1B), key::escape},
        {"Escape without one", event(VK_ESCAPE, 0), key::escape},
        {"Tab", event(VK_TAB, L'\t'), '\t'},
        {"Ctrl-D", event('D', 4, LEFT_CTRL_PRESSED), key::ctrl_d},
        {"Ctrl-Z ends input as Ctrl-D", event('Z', 26, LEFT_CTRL_PRESSED), key::ctrl_d},
        {"Ctrl-C stays Ctrl-C", event('C', 3, RIGHT_CTRL_PRESSED), 3},
        {"e acute", event(0, L'é'), 0x82},
        {"pound", event(0, L'£'), 0x9C},
        {"AltGr character the code page lacks", event('E', L'€', LEFT_CTRL_PRESSED | RIGHT_ALT_PRESSED), key::foreign},
        {"AltGr character in the code page", event('Q', L'@', LEFT_CTRL_PRESSED | RIGHT_ALT_PRESSED), '@'},
        {"Alt with a letter", event('X', L'x', LEFT_ALT_PRESSED), key::unknown},
        {"a glyph of the control range", event(0, L'◘'), key::foreign},
        {"a letter the code page lacks", event(0, L'Ł'), key::foreign},
        {"a right-to-left mark", event(0, 0x200F), key::foreign},
        {"a combining diaeresis", event(0, 0x0308), key::foreign},
        // What wine hands over for each byte of a letter split across reads.
        {"a replacement character", event(0, 0xFFFD), key::foreign},
        {"up", event(VK_UP, 0), key::up},
        {"keypad left", event(VK_LEFT, 0, 0), key::left},
        {"Home", event(VK_HOME, 0), key::home},
        {"Page Down", event(VK_NEXT, 0), key::page_down},
        {"Delete", event(VK_DELETE, 0), key::del},
        {"F1", event(VK_F1, 0), key::f1},
        {"F12", event(VK_F12, 0), key::f1 + 11},
        {"Shift alone", event(VK_SHIFT, 0, SHIFT_PRESSED), 0},
        {"Ctrl alone", event(VK_CONTROL, 0, LEFT_CTRL_PRESSED), 0},
        {"a release", event('A', L'a', 0, FALSE), 0},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so that no half left by one event can change the next result.
        wchar_t high = 0;
        EXPECT_EQ(platform::windows::key_of_event(c.k, high), c.key) << c.name;
    }
}

TEST(WindowsKeys, CharacterInTwoHalvesIsOneKey) {
    // U+1F600 arrives as 0xD83D, then 0xDE00. The first call returns 0 and keeps its half in
    // `high`; the second completes the pair, returns one key and clears `high`.
    wchar_t high = 0;
    EXPECT_EQ(platform::windows::key_of_event(event(0, 0xD83D), high), 0);
    EXPECT_EQ(platform::windows::key_of_event(event(0, 0xDE00), high), key::foreign) << "an emoji has no byte";
    EXPECT_EQ(high, 0);
    // Nothing waits now, so the same second half counts as a whole foreign key.
    EXPECT_EQ(platform::windows::key_of_event(event(0, 0xDE00), high), key::foreign) << "a lone second half";
    EXPECT_EQ(platform::windows::key_of_event(event('A', L'a'), high), 'a');
}

// A first half that no second half follows was still typed: it is one foreign
// key before the key that came instead.
TEST(WindowsKeys, FirstHalfAloneIsNotDropped) {
    using platform::windows::orphaned_half;
    wchar_t high = 0;
    EXPECT_FALSE(orphaned_half(event('A', L'a'), high)) << "nothing waits";
    EXPECT_EQ(platform::windows::key_of_event(event(0, 0xD83D), high), 0);
    // These three events must leave the waiting half in place: the check after them still finds
    // it. Shift may go down or a key come up between two halves, and the second half belongs to
    // key_of_event.
    EXPECT_FALSE(orphaned_half(event(VK_SHIFT, 0, SHIFT_PRESSED), high)) << "a key without a character";
    EXPECT_FALSE(orphaned_half(event('A', L'a', 0, FALSE), high)) << "a release";
    EXPECT_FALSE(orphaned_half(event(0, 0xDE00), high)) << "the second half";
    // Reports the lost half and clears `high`, but does not consume the letter, which still has to
    // go to key_of_event.
    EXPECT_TRUE(orphaned_half(event('A', L'a'), high));
    EXPECT_EQ(high, 0);
    EXPECT_EQ(platform::windows::key_of_event(event('A', L'a'), high), 'a');
    EXPECT_EQ(platform::windows::key_of_event(event(0, 0xD83D), high), 0);
    EXPECT_TRUE(orphaned_half(event(0, 0xD83D), high)) << "another first half";
}

}  // namespace
