// Build-time helper of the browser edition, run under node: writes the page's
// colour sheet from the one PC palette and blink rate, the names of the
// program's two files for the page's scripts, and the list of code points the
// page's font is cut down to (every code page 437 glyph and the few marks of the
// page's own text). The page thus keeps no copy of any of them.
#include <cstdio>
#include <set>

#include "platform/cp437.h"
#include "platform/palette.h"
#include "report/files.h"

namespace {

// Punctuation the page's own lines may use beyond ASCII.
constexpr char32_t page_marks[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026};

bool write_css(const char* path) {
    std::FILE* f = std::fopen(path, "w");
    if (!f) return false;
    std::fprintf(f, "/* Made by the build from the PC palette. */\n:root {\n");
    for (std::size_t i = 0; i < platform::pc_palette.size(); ++i) {
        const auto& c = platform::pc_palette[i];
        std::fprintf(f, "  --pc%zu: #%02x%02x%02x;\n", i, c.r, c.g, c.b);
    }
    std::fprintf(f, "  --blink-half: %dms;\n}\n", platform::blink_half_period_ms);
    // Text colour by attribute's low nibble, background by bits 4 to 6.
    for (std::size_t i = 0; i < platform::pc_palette.size(); ++i) std::fprintf(f, ".f%zu { color: var(--pc%zu); }\n", i, i);
    for (std::size_t i = 0; i < 8; ++i) std::fprintf(f, ".g%zu { background-color: var(--pc%zu); }\n", i, i);
    return std::fclose(f) == 0;
}

// Loaded before the page's scripts, which name the files by these.
bool write_names(const char* path) {
    std::FILE* f = std::fopen(path, "w");
    if (!f) return false;
    std::fprintf(f, "// Made by the build from the program's own names of its files.\n"
                    "window.numerologyNames = Object.freeze({ report: '%s', log: '%s' });\n",
                 report::report_path, report::log_path);
    return std::fclose(f) == 0;
}

bool write_unicodes(const char* path) {
    std::set<char32_t> cps(std::begin(page_marks), std::end(page_marks));
    for (int b = 0; b < 256; ++b) cps.insert(platform::cp437::to_unicode(static_cast<std::uint8_t>(b)));
    std::FILE* f = std::fopen(path, "w");
    if (!f) return false;
    for (char32_t cp : cps) std::fprintf(f, "U+%04X\n", static_cast<unsigned>(cp));
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: page_assets COLOURS.css NAMES.js UNICODES.txt\n");
        return 2;
    }
    if (!write_css(argv[1]) || !write_names(argv[2]) || !write_unicodes(argv[3])) {
        std::perror("page_assets");
        return 1;
    }
    return 0;
}
