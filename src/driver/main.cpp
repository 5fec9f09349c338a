// Program entry: the system's console beneath the console, the consultation on top.
#include <cstdio>
#include <exception>
#include <string>

#include "driver/driver.h"
#include "platform/console.h"
#include "platform/system.h"
#include "settings.h"

int main() {
    auto terminal = platform::open_system(settings::print_command);
    if (!terminal) return 1;
    con::install(*terminal);
    int status = 0;
    std::string failure;
    try {
        consultation();
    } catch (const platform::Quit& q) {
        status = q.signal ? 128 + q.signal : 0;
    } catch (const std::exception& e) {
        failure = e.what();
        status = 70;
    }
    close_files();
    terminal->close();
    // Said after the terminal is back, so it stays readable.
    if (!failure.empty()) std::fprintf(stderr, "numerology: %s\n", failure.c_str());
    return status;
}
