// The speaker: Beep plays for as long as it is told and returns only then, so it
// runs on a worker thread in short pieces; a change of tone takes effect at the
// end of the piece under way and never holds up the screen or the keyboard.
// Under wine Beep rings the terminal's bell instead of playing a tone, so there
// the worker keeps time without sound.
#include "platform/windows/winconsole.h"

namespace platform::windows {

namespace {

constexpr DWORD piece_ms = 40;

bool under_wine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace

Speaker::Speaker() : silent_(under_wine()), worker_([this] { run(); }) {}

Speaker::~Speaker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        hz_ = 0;
    }
    changed_.notify_all();
    worker_.join();
}

void Speaker::set(int hz) {
    if (hz < 0) hz = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (hz == hz_) return;
        hz_ = hz;
    }
    changed_.notify_all();
}

void Speaker::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stop_ || hz_ > 0; });
        if (stop_) return;
        int hz = hz_;
        lock.unlock();
        // Beep takes 37 Hz to 32767 Hz; a tone outside is no sound, only time.
        if (!silent_ && hz >= 37 && hz <= 32767) Beep(static_cast<DWORD>(hz), piece_ms);
        else Sleep(piece_ms);
        lock.lock();
    }
}

}  // namespace platform::windows
