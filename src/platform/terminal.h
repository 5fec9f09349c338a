// The backend on the user's own terminal: the PC text screen drawn with the
// terminal's own terminfo strings (read through ncurses), changed cells only,
// keys read and decoded from standard input, pauses against a monotonic clock, the
// PC speaker through the Linux input device when there is one, and the print
// command run without a shell. One terminal is open at a time.
#pragma once

#include <memory>
#include <string>

#include "platform/system.h"

namespace platform {

class Terminal : public System {
public:
    // Takes over the terminal. When standard input or output is not a terminal,
    // or the terminal cannot be driven, it prints one line on standard error and
    // returns nullptr; the caller then exits with status 1.
    static std::unique_ptr<Terminal> open(std::string print_command);

    ~Terminal() override;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Gives the terminal back as it was found: modes, cursor, colours, main screen,
    // speaker off. Safe to call more than once.
    void close() override;

    void present(const TextScreen& screen) override;
    int read_key() override;
    bool key_waiting() override;
    void pause(int ms) override;
    void tone(int hz) override;
    std::time_t now() override;
    PrintResult print(const std::string& path) override;

    struct Impl;

private:
    explicit Terminal(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
