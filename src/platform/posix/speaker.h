// The PC speaker, through the Linux input device that plays tones, when there is
// one; without it tones are kept track of but make no sound.
#pragma once

namespace platform::posix {

class Speaker {
public:
    void open();   // finds the device
    void close();  // silent and closed
    // A tone in hertz until changed; 0 is silence.
    void set(int hz);
    int hz() const { return hz_; }

    // Silence from a signal handler: async-signal-safe.
    static void silence_from_handler();

private:
    int hz_ = 0;
};

}  // namespace platform::posix
