// The browser session: the system the program runs on when it is a web page. It
// owns the parts (renderer, input and timing, speaker, printer), tells the page
// when the program (the consultation or the desk) has started and when it has
// ended, so the page can offer to start again, and hands it the files the desk
// offers for download. The files are already there: the module mounts their
// folder from IndexedDB before the program starts (files.pre.js).
#include <emscripten.h>

#include <ctime>
#include <memory>
#include <string>

#include "platform/keys.h"
#include "platform/system.h"
#include "platform/web/web.h"

namespace platform {

namespace {

EM_JS(int, page_attached, (), { return Module.page ? 1 : 0; });
// The page learns the glyphs from the same table the renderer draws with.
EM_JS(void, page_started, (const char* glyphs, int length), { Module.page.started(UTF8ToString(glyphs, length)); });

void started() {
    std::string glyphs;
    for (int b = 0; b < 256; ++b) glyphs += web::glyph(static_cast<std::uint8_t>(b));
    page_started(glyphs.data(), static_cast<int>(glyphs.size()));
}
EM_JS(void, page_ended, (), { Module.page.ended(); });
// clang-format off
EM_JS(void, page_offer, (int kind, const char* name, const char* bytes, int length), {
    Module.page.offer(kind === 0 ? 'reprint' : 'reading', UTF8ToString(name), HEAPU8.slice(bytes, bytes + length));
});
// clang-format on

class Browser : public System {
public:
    Browser() { started(); }
    ~Browser() override { close(); }

    void close() override {
        if (closed_) return;
        closed_ = true;
        web::tone(0);
        page_ended();
    }

    void present(const TextScreen& screen) override {
        if (!closed_) renderer_.present(screen);
    }
    int read_key() override { return closed_ ? key::eof : input_.read_key(); }
    bool key_waiting() override { return !closed_ && input_.key_waiting(); }
    void pause(int ms) override {
        if (!closed_) input_.pause(ms);
    }
    void tone(int hz) override {
        if (!closed_) web::tone(hz);
    }
    std::time_t now() override { return std::time(nullptr); }
    PrintResult print(const std::string& path) override { return web::print(path); }
    // The page's download buttons for the customer on the screen.
    void offer(Offer kind, const std::string& name, std::string_view bytes) override {
        if (!closed_)
            page_offer(kind == Offer::reprint ? 0 : 1, name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    }

private:
    web::Renderer renderer_;
    web::Input input_;
    bool closed_ = false;
};

}  // namespace

// Nobody types options to a web page; they follow the Unix spelling. A text the
// page hands over (the desk's full reading) may be opened on any system: CR LF,
// which every system's editors read, as in Data.txt.
Conventions conventions() {
    Conventions c;
    c.line_end = "\r\n";
    return c;
}

std::unique_ptr<System> open_system(const std::string&) {
    if (!page_attached()) {
        EM_ASM({ console.error("numerology: no page to draw on"); });
        return nullptr;
    }
    return std::make_unique<Browser>();
}

}  // namespace platform
