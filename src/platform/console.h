// The console as the screens see it: one text screen, two output paths, the
// keyboard, a line-buffered standard input, pauses, the speaker, the clock, the
// random generator and the printer. Every call goes to the installed backend.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/keys.h"
#include "platform/textscreen.h"

// The C99 printf of the Windows build (it defines __USE_MINGW_ANSI_STDIO) is
// checked as such, not as the old system runtime's.
#if defined(__MINGW32__) && !defined(__clang__)
#define CON_PRINTF(f, a) __attribute__((format(gnu_printf, f, a)))
#else
#define CON_PRINTF(f, a) __attribute__((format(printf, f, a)))
#endif

namespace con {

// Select the backend (the terminal, or a headless one in tests). Resets the screen
// and standard input.
void install(platform::Backend& backend);
platform::TextScreen& screen();

// Text modes: 0 (40 columns) and 2 (80 columns). Clears and shows the cursor.
void textmode(int mode);
void cursor(bool visible);

void gotoxy(int col, int row);
void textattr(int attr);
int attr();
void clrscr();

// Standard output path: the cells keep their attribute.
void out(std::string_view s);
void outf(const char* fmt, ...) CON_PRINTF(1, 2);
// Console output path: the current attribute is stored with each character.
void cput(std::string_view s);
void cputf(const char* fmt, ...) CON_PRINTF(1, 2);

// One key without echo, waiting for it; a key-pressed test that leaves it waiting.
int getkey();
bool keyhit();

void pause(int ms);
void tone(int hz);
void tone_off();

std::time_t now();

// Random numbers: the same sequence at every start until seeded.
int rand();           // 0 .. 32767
int random(int n);    // 0 .. n - 1
void seed(unsigned s);
void randomize();     // seed from the time of day

// Standard input, filled a line at a time by the line editor, which echoes
// through the standard output path at the cursor.
int read_char();                              // "%c": the next character
bool read_int(short& v);                      // "%d": false when no number starts
int read_date(short& d, short& m, short& y);  // "%2d-%2d-%4d": fields assigned
std::string read_line(int max_len);           // a whole line, without its line break
void discard_input();                         // drop what is left of the current line

// The print command, run on the report file. Keys typed while it ran are dropped.
platform::PrintResult print_file(const std::string& path);

// A file beside the screen for the user to keep, where the system has a place for
// one (see Backend::offer); empty bytes withdraw it.
void offer(platform::Offer kind, const std::string& name, std::string_view bytes);

}  // namespace con
