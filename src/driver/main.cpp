// Program entry: the real terminal beneath the console, the consultation on top.
#include <cstdio>
#include <exception>

#include "driver/driver.h"
#include "platform/console.h"
#include "platform/terminal.h"
#include "settings.h"

int main() {
    auto terminal = platform::Terminal::open(settings::print_command);
    if (!terminal) return 1;
    con::install(*terminal);
    int status = 0;
    try {
        consultation();
    } catch (const platform::Quit& q) {
        status = q.signal ? 128 + q.signal : 0;
    } catch (const std::exception& e) {
        close_files();
        terminal->close();
        std::fprintf(stderr, "numerology: %s\n", e.what());
        return 70;
    }
    close_files();
    terminal->close();
    return status;
}
