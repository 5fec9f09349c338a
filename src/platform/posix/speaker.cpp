// The speaker: the first input device that plays tones (the PC speaker driver
// offers one), driven with sound events. The device is kept where a signal
// handler can reach it, so a crash or a stop never leaves a tone sounding.
#include "platform/posix/speaker.h"

#include <fcntl.h>
#include <glob.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <string>
#include <vector>

namespace platform::posix {

namespace {

volatile sig_atomic_t speaker_fd = -1;

void speaker_write(int fd, int hz) {
    struct input_event ev {};
    ev.type = EV_SND;
    ev.code = SND_TONE;
    ev.value = hz;
    [[maybe_unused]] ssize_t n = write(fd, &ev, sizeof ev);
}

// The first input device that plays tones: the PC speaker.
int find_speaker() {
    std::vector<std::string> paths;
    for (const char* pattern : {"/dev/input/by-path/*-event-spkr", "/dev/input/event*"}) {
        glob_t g{};
        if (glob(pattern, 0, nullptr, &g) == 0)
            for (std::size_t i = 0; i < g.gl_pathc; ++i) paths.emplace_back(g.gl_pathv[i]);
        globfree(&g);
    }
    for (const std::string& p : paths) {
        int fd = ::open(p.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        unsigned long types[(EV_MAX + 1 + CHAR_BIT * sizeof(long) - 1) / (CHAR_BIT * sizeof(long))] = {};
        unsigned long sounds[(SND_MAX + 1 + CHAR_BIT * sizeof(long) - 1) / (CHAR_BIT * sizeof(long))] = {};
        auto has = [](const unsigned long* bits, int n) {
            return (bits[n / (CHAR_BIT * sizeof(long))] >> (n % (CHAR_BIT * sizeof(long)))) & 1UL;
        };
        if (ioctl(fd, EVIOCGBIT(0, sizeof types), types) >= 0 && has(types, EV_SND) &&
            ioctl(fd, EVIOCGBIT(EV_SND, sizeof sounds), sounds) >= 0 && has(sounds, SND_TONE))
            return fd;
        ::close(fd);
    }
    return -1;
}

}  // namespace

void Speaker::open() {
    if (speaker_fd < 0) speaker_fd = find_speaker();
}

void Speaker::close() {
    set(0);
    int fd = speaker_fd;
    speaker_fd = -1;
    if (fd >= 0) ::close(fd);
}

void Speaker::set(int hz) {
    if (hz < 0) hz = 0;
    if (hz == hz_) return;
    hz_ = hz;
    if (speaker_fd >= 0) speaker_write(speaker_fd, hz);
}

void Speaker::silence_from_handler() {
    int fd = speaker_fd;
    if (fd >= 0) speaker_write(fd, 0);
}

}  // namespace platform::posix
