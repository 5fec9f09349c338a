// Printing: the report goes into a print page (its code page 437 glyphs in the
// page's monospace font) and the browser's print dialog opens on it; a text in
// pages (a full reading, form feeds between its readings) is laid out by the
// page's print style sheet, a page each. The program waits until the dialog is
// done, then the page takes the keyboard back.
#include <emscripten.h>

#include "platform/file.h"
#include "platform/system.h"
#include "platform/web/web.h"

namespace platform::web {

namespace {

// clang-format off
EM_ASYNC_JS(int, page_print, (const char* text, int length), {
    return await Module.page.print(UTF8ToString(text, length)) ? 1 : 0;
});
// clang-format on

constexpr std::size_t print_limit = std::size_t{1} << 20;  // a report is a few KB

}  // namespace

PrintResult print(const std::string& path) {
    ReadResult in = read_file(path.c_str(), print_limit);
    if (!in.status) return PrintResult{true, 1, "Cannot read " + path + ": " + in.status.message + "\n"};
    const std::string& bytes = in.data;
    // Line breaks and page breaks as the page knows them; every other byte is its
    // glyph, as the console shows it.
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto b = static_cast<std::uint8_t>(bytes[i]);
        if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        if (b == '\n' || b == '\t' || b == '\f') text += static_cast<char>(b);
        else text += glyph(b);
    }
    // The dialog could not be opened: as a print command that cannot be run.
    if (page_print(text.data(), static_cast<int>(text.size())) == 0) return PrintResult{false, 0, ""};
    return PrintResult{true, 0, ""};
}

}  // namespace platform::web

namespace platform {

// The page's print dialog, as the consultation's P has it.
PrintResult print_plain(const std::string&, const std::string& path) { return web::print(path); }

}  // namespace platform
