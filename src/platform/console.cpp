// The console state lives here: the screen, standard input, the generator and the
// backend they talk to. Output is shown before every wait so animations appear
// step by step.
#include "platform/console.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/format.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "platform/stdinput.h"

namespace con {

namespace {

struct State {
    platform::Backend* backend = nullptr;
    platform::TextScreen screen;
    platform::Random random;
    std::unique_ptr<platform::StdInput> input;
};

State& state() {
    static State s;
    return s;
}

platform::Backend& backend() { return *state().backend; }

void present() { backend().present(state().screen); }

int wait_key() {
    present();
    return backend().read_key();
}

}  // namespace

void install(platform::Backend& b) {
    State& s = state();
    s.backend = &b;
    s.screen = platform::TextScreen();
    s.random = platform::Random();
    s.input = std::make_unique<platform::StdInput>(s.screen, wait_key);
}

platform::TextScreen& screen() { return state().screen; }

void textmode(int mode) { state().screen.set_mode(mode); }
void cursor(bool visible) { state().screen.set_cursor_visible(visible); }
void gotoxy(int col, int row) { state().screen.gotoxy(col, row); }
void textattr(int a) { state().screen.set_attr(static_cast<std::uint8_t>(a)); }
int attr() { return state().screen.attr(); }
void clrscr() { state().screen.clear(); }

void out(std::string_view s) { state().screen.write(s, false); }
void cput(std::string_view s) { state().screen.write(s, true); }

void outf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    out(platform::vformat(fmt, ap));
    va_end(ap);
}

void cputf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    cput(platform::vformat(fmt, ap));
    va_end(ap);
}

int getkey() {
    int k = wait_key();
    if (k == key::eof) throw platform::Quit{0};
    return k;
}

bool keyhit() { return backend().key_waiting(); }

void pause(int ms) {
    present();
    backend().pause(ms);
}

void tone(int hz) { backend().tone(hz); }
void tone_off() { backend().tone(0); }

std::time_t now() { return backend().now(); }

int rand() { return state().random.next(); }
int random(int n) { return state().random.below(n); }
void seed(unsigned s) { state().random.seed(s); }
void randomize() { seed(static_cast<unsigned>(now())); }

int read_char() { return state().input->read_char(); }
bool read_int(short& v) { return state().input->read_int(v); }
int read_date(short& d, short& m, short& y) { return state().input->read_date(d, m, y); }
std::string read_line(int max_len) { return state().input->read_line(max_len); }
void discard_input() { state().input->discard(); }

// Keys typed while the command ran were meant for it, or typed at a screen that
// showed no question: none of them may answer the next one.
platform::PrintResult print_file(const std::string& path) {
    present();
    platform::PrintResult r = backend().print(path);
    while (backend().key_waiting())
        if (backend().read_key() == key::eof) break;
    return r;
}

void offer(platform::Offer kind, const std::string& name, std::string_view bytes) { backend().offer(kind, name, bytes); }

}  // namespace con
