// What a real machine must provide beneath the console: showing the text screen,
// the keyboard, time, the speaker and the printer. One implementation drives the
// user's terminal; a headless one serves the tests.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "platform/textscreen.h"

namespace platform {

// Thrown from a blocking call when the program has to stop: the keyboard is gone
// (signal 0) or a terminating signal arrived. The driver catches it, closes the
// files and restores the terminal.
struct Quit {
    int signal = 0;
};

// What a screen can hand the user to keep: the reprint of a report, or a full
// reading.
enum class Offer { reprint, reading };

struct PrintResult {
    bool started = false;  // false: the command could not be run at all
    int status = 0;        // exit status when it ran
    // What it wrote to its standard output and error, as UTF-8 text: each system
    // reads it in its own character set.
    std::string output;
    bool cancelled = false;  // the operator stopped it (Ctrl-C)
};

// Why a printing did not go well, in the words of a message ("cannot run
// \"lp\""), or nothing when it did. `command` is the print command as it may be
// shown; empty, the system's own way to the default printer was asked.
inline std::string print_failure(const PrintResult& r, const std::string& command) {
    if (r.cancelled) return "the printing was cancelled";
    if (!r.started) return command.empty() ? "the default printer cannot be reached" : "cannot run \"" + command + "\"";
    if (r.status == 0) return "";
    if (command.empty()) return "the printing ended with status " + std::to_string(r.status);
    return "\"" + command + "\" ended with status " + std::to_string(r.status);
}

class Backend {
public:
    virtual ~Backend() = default;

    // Bring the user's view up to date with the screen.
    virtual void present(const TextScreen& screen) = 0;

    // Next key, waiting as long as it takes; key::eof when the keyboard is gone.
    virtual int read_key() = 0;
    // Whether a key is waiting; it is not taken.
    virtual bool key_waiting() = 0;

    virtual void pause(int ms) = 0;
    // Speaker tone in hertz until changed; 0 turns it off.
    virtual void tone(int hz) = 0;

    // Time of day, seconds since the epoch.
    virtual std::time_t now() = 0;

    // Hand a file to the print command.
    virtual PrintResult print(const std::string& path) = 0;

    // Offers `bytes` as a file named `name` to take away, beside the screen, until
    // the next offer of its kind; empty bytes withdraw it. Only a system with a
    // place for that (the page's download buttons) keeps it; a console has the
    // pager, the printer and -o for it.
    virtual void offer(Offer, const std::string& /*name*/, std::string_view /*bytes*/) {}
};

}  // namespace platform
