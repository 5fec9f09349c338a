// Key values as the keyboard hands them over: 0 to 255 are code page 437 bytes
// (Enter is 13, Backspace 8, Escape 27); keys that send no character are 256 and up.
#pragma once

namespace key {

inline constexpr int enter = 13;
inline constexpr int backspace = 8;
inline constexpr int escape = 27;
inline constexpr int ctrl_d = 4;

inline constexpr int special = 0x100;
inline constexpr int up = special + 1;
inline constexpr int down = special + 2;
inline constexpr int left = special + 3;
inline constexpr int right = special + 4;
inline constexpr int home = special + 5;
inline constexpr int end = special + 6;
inline constexpr int page_up = special + 7;
inline constexpr int page_down = special + 8;
inline constexpr int insert = special + 9;
inline constexpr int del = special + 10;
inline constexpr int f1 = special + 0x20;  // f1 .. f12 follow in order
inline constexpr int unknown = special + 0xff;  // a sequence we do not know
// A typed character the PC character set has no byte for (or bytes that make no
// character): not a key to ignore, since a reply must not lose what was typed.
inline constexpr int foreign = special + 0xfe;

// The keyboard is gone: the terminal closed or standard input ended.
inline constexpr int eof = -1;

inline constexpr bool is_char(int k) { return k >= 0 && k < special; }

}  // namespace key
