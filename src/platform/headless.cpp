// The headless backend: scripted keys on a virtual clock that pauses advance, the
// screens it was shown, and the tones and print jobs it was asked for.
#include "platform/headless.h"

#include <fstream>
#include <sstream>

#include "platform/keys.h"

namespace platform {

void Headless::type(std::string_view s, long at_ms) {
    for (char c : s) press(c == '\n' ? key::enter : static_cast<unsigned char>(c), at_ms);
}

void Headless::press(int code, long at_ms) { keys.push_back({at_ms, code}); }

void Headless::present(const TextScreen& screen) {
    ++presents;
    if (on_present) on_present(screen);
}

int Headless::read_key() {
    ++key_reads;
    if (keys.empty()) return key::eof;
    Key k = keys.front();
    keys.pop_front();
    if (k.at_ms > clock_ms) clock_ms = k.at_ms;  // waiting for it takes time
    return k.code;
}

bool Headless::key_waiting() { return !keys.empty() && keys.front().at_ms <= clock_ms; }

void Headless::pause(int ms) {
    pauses.push_back(ms);
    if (ms > 0) clock_ms += ms;
}

void Headless::tone(int hz) { tones.push_back({clock_ms, hz}); }

PrintResult Headless::print(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    printed.push_back(content.str());
    clock_ms += print_ms;
    return print_result;
}

void Headless::offer(Offer kind, const std::string& name, std::string_view bytes) {
    offered[static_cast<int>(kind)] = bytes.empty() ? Offered{} : Offered{name, std::string(bytes)};
}

}  // namespace platform
