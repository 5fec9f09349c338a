// Code page 437, the PC character set: the glyph the PC shows for every byte
// (control bytes included), the way back from a typed Unicode character, and a
// printable ASCII stand-in for terminals whose character set lacks the glyph.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::cp437 {

// The glyph of a byte as a Unicode code point; byte 0 shows as a blank.
char32_t to_unicode(std::uint8_t byte);

// The byte whose glyph this is, or -1. ASCII code points stand for themselves, and
// a few look-alikes are taken too (Greek beta for the sharp s, the micro sign for mu).
int from_unicode(char32_t cp);

// A printable ASCII character that reads like the glyph: frames become + - |,
// accented letters their plain letter, the rest a close sign or '?'.
char to_ascii(std::uint8_t byte);

// The arms of a frame glyph, so that frames can be drawn with another line set.
inline constexpr unsigned arm_up = 1;
inline constexpr unsigned arm_down = 2;
inline constexpr unsigned arm_left = 4;
inline constexpr unsigned arm_right = 8;
// 0 for a byte that is not a frame glyph.
unsigned box_arms(std::uint8_t byte);

// A code point encoded as UTF-8 (invalid ones as U+FFFD).
std::string utf8(char32_t cp);
// The bytes of a UTF-8 character that begins with `lead` (0: no character begins
// with it), with the bits of the code point it carries in `bits`.
int utf8_length(std::uint8_t lead, char32_t& bits);
// The well-formed UTF-8 character at `at` in s: its length, with the code point
// in cp; 0 for a byte that starts none (overlong forms, surrogates, a cut or bad
// sequence).
std::size_t utf8_char(std::string_view s, std::size_t at, char32_t& cp);

}  // namespace platform::cp437
