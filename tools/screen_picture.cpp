#include "screen_picture.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <span>
#include <stdexcept>

#include "numbers/numbers.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/headless.h"
#include "platform/palette.h"

namespace picture {

namespace {

constexpr int cell_w = 9, cell_h = 16;

// Works in a fresh temporary folder, and goes back and removes it when done.
class ScratchFolder {
public:
    ScratchFolder() : back_(std::filesystem::current_path()) {
        std::random_device seed;
        std::mt19937_64 pick(seed());
        do path_ = std::filesystem::temp_directory_path() / ("numerology-picture-" + std::to_string(pick()));
        while (!std::filesystem::create_directory(path_));
        std::filesystem::current_path(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::current_path(back_, ec);
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::filesystem::path back_, path_;
};

std::string colour(int pc) {
    const platform::Rgb& c = platform::pc_palette[static_cast<std::size_t>(pc & 15)];
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The style of a frame glyph's lines: its arms, and whether the upright and the
// level ones are double (the box drawing block orders its double forms so).
struct Frame {
    unsigned arms;
    bool v_double, h_double;
};

Frame frame_of(std::uint8_t byte) {
    Frame f{platform::cp437::box_arms(byte), false, false};
    char32_t cp = platform::cp437::to_unicode(byte);
    if (cp == 0x2550) f.h_double = true;
    if (cp == 0x2551) f.v_double = true;
    if (cp >= 0x2552 && cp <= 0x256C) {
        int k = static_cast<int>(cp - 0x2552) % 3;
        f.h_double = k != 1;
        f.v_double = k != 0;
    }
    return f;
}

// The lines of a frame glyph in the cell at (x, y), on a background of colour
// `bg`. A double line is a broad stroke with a stroke of the background along its
// middle, so that corners, tees and crossings of double lines join as on the PC.
// A single line that meets a double one starts at its far line where the double
// one turns (a corner), at its near line where it runs straight on.
void frame_lines(std::string& out, const Frame& f, int x, int y, const std::string& bg) {
    using namespace platform::cp437;
    const double cx = x + 4.5, cy = y + 8.5, gap = 2, right = x + cell_w, bottom = y + cell_h;
    const bool left_arm = f.arms & arm_left, right_arm = f.arms & arm_right;
    const bool up_arm = f.arms & arm_up, down_arm = f.arms & arm_down;
    std::string broad, middle, single;
    auto seg = [](std::string& to, double x1, double y1, double x2, double y2) {
        to += "M" + num(x1) + " " + num(y1) + (y1 == y2 ? "H" + num(x2) : "V" + num(y2));
    };
    auto corner = [](std::string& to, double x1, double y1, double x2, double y2) {
        to += "M" + num(x1) + " " + num(y1) + "H" + num(x2) + "V" + num(y2);
    };
    // Where a single arm starts, given how many arms cross its way and whether doubly.
    auto start = [&](bool crossing_double, int crossing_arms, double sign) {
        if (!crossing_double || crossing_arms == 0) return 0.0;
        return crossing_arms == 1 ? -sign * gap : sign * gap;
    };
    const int h_arms = left_arm + right_arm, v_arms = up_arm + down_arm;
    if (f.h_double && f.v_double && h_arms == 1 && v_arms == 1) {
        // A corner of double lines, in one stroke so that it is mitred.
        corner(broad, left_arm ? x : right, cy, cx, up_arm ? y : bottom);
    } else {
        std::string& h = f.h_double ? broad : single;
        std::string& v = f.v_double ? broad : single;
        double from_left = f.h_double ? 0 : start(f.v_double, v_arms, -1);
        double from_right = f.h_double ? 0 : start(f.v_double, v_arms, 1);
        if (left_arm && right_arm) seg(h, x, cy, right, cy);
        else if (left_arm) seg(h, x, cy, cx - from_left, cy);
        else if (right_arm) seg(h, cx + from_right, cy, right, cy);
        double from_up = f.v_double ? 0 : start(f.h_double, h_arms, -1);
        double from_down = f.v_double ? 0 : start(f.h_double, h_arms, 1);
        if (up_arm && down_arm) seg(v, cx, y, cx, bottom);
        else if (up_arm) seg(v, cx, y, cx, cy - from_up);
        else if (down_arm) seg(v, cx, cy + from_down, cx, bottom);
    }
    middle = broad;
    if (!broad.empty())
        out += "<path class=\"b\" d=\"" + broad + "\"/><path class=\"m\" d=\"" + middle + "\" stroke=\"" + bg + "\"/>";
    if (!single.empty()) out += "<path d=\"" + single + "\"/>";
}

// Blocks and shades as rectangles; false for any other glyph.
bool block(std::string& out, std::uint8_t byte, int x, int y) {
    auto rect = [&](int rx, int ry, int w, int h, const char* extra = "") {
        out += "<rect x=\"" + std::to_string(rx) + "\" y=\"" + std::to_string(ry) + "\" width=\"" +
               std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"" + extra + "/>";
    };
    switch (byte) {
    case 0xB0: rect(x, y, cell_w, cell_h, " fill-opacity=\"0.25\""); return true;
    case 0xB1: rect(x, y, cell_w, cell_h, " fill-opacity=\"0.5\""); return true;
    case 0xB2: rect(x, y, cell_w, cell_h, " fill-opacity=\"0.75\""); return true;
    case 0xDB: rect(x, y, cell_w, cell_h); return true;
    case 0xDC: rect(x, y + cell_h / 2, cell_w, cell_h / 2); return true;
    case 0xDD: rect(x, y, cell_w / 2 + 1, cell_h); return true;
    case 0xDE: rect(x + cell_w / 2 + 1, y, cell_w - cell_w / 2 - 1, cell_h); return true;
    case 0xDF: rect(x, y, cell_w, cell_h / 2); return true;
    default: return false;
    }
}

void escaped(std::string& out, char32_t cp) {
    if (cp == '&') out += "&amp;";
    else if (cp == '<') out += "&lt;";
    else if (cp == '>') out += "&gt;";
    else out += platform::cp437::utf8(cp);
}

}  // namespace

platform::TextScreen summary_screen() {
    ScratchFolder folder;
    platform::Headless term;
    con::install(term);
    term.type("ASHA DEVI\nN\n05-03-1980\nN\n ");
    state = 1;
    name();
    number();
    fpp.close();
    platform::TextScreen shown = con::screen();
    bool drawn = false;
    for (int row = 1; row <= shown.height(); ++row)
        drawn = drawn || shown.row_text(row).find("Fate Number") != std::string::npos;
    if (!drawn) throw std::runtime_error("the summary did not come up");
    return shown;
}

std::string svg(const platform::TextScreen& screen) {
    const int cols = screen.width(), rows = screen.height();
    // The 40-column screens are 80 columns of double-width cells.
    const int scale = platform::TextScreen::max_cols / cols;
    const int w = cell_w * scale;
    std::string out;
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(80 * cell_w) + "\" height=\"" +
           std::to_string(rows * cell_h) + "\" viewBox=\"0 0 " + std::to_string(80 * cell_w) + " " +
           std::to_string(rows * cell_h) + "\">\n";
    out += "<title>numerology: a screen of the consultation</title>\n";
    out += "<style>text{font-family:'DejaVu Sans Mono','Menlo','Consolas','Liberation Mono',monospace;font-size:15px;"
           "white-space:pre}path{fill:none;stroke-width:1;stroke-linejoin:miter}.b{stroke-width:5}.m{stroke-width:3}</style>\n";
    out += "<rect width=\"100%\" height=\"100%\" fill=\"" + colour(0) + "\"/>\n";
    for (int row = 1; row <= rows; ++row) {
        const int y = (row - 1) * cell_h;
        // Backgrounds first, a run of cells of one colour at a time.
        for (int col = 1; col <= cols;) {
            int bg = (screen.cell(col, row).attr >> 4) & 7;
            int end = col;
            while (end <= cols && ((screen.cell(end, row).attr >> 4) & 7) == bg) ++end;
            if (bg != 0)
                out += "<rect x=\"" + std::to_string((col - 1) * w) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
                       std::to_string((end - col) * w) + "\" height=\"" + std::to_string(cell_h) + "\" fill=\"" +
                       colour(bg) + "\"/>\n";
            col = end;
        }
        // Then the glyphs, a run of one attribute at a time.
        for (int col = 1; col <= cols;) {
            const std::uint8_t attr = screen.cell(col, row).attr;
            int end = col;
            while (end <= cols && screen.cell(end, row).attr == attr) ++end;
            std::string text_x, text, shapes;
            for (int c = col; c < end; ++c) {
                const std::uint8_t ch = screen.cell(c, row).ch;
                const int x = (c - 1) * w;
                const char32_t cp = platform::cp437::to_unicode(ch);
                if (Frame f = frame_of(ch); f.arms) {
                    for (int half = 0; half < scale; ++half)
                        frame_lines(shapes, f, x + half * cell_w, y, colour((attr >> 4) & 7));
                } else if (block(shapes, ch, x, y)) {
                } else if (cp != ' ' && cp != 0xA0) {
                    if (!text_x.empty()) text_x += ' ';
                    text_x += std::to_string(x + (w - cell_w) / 2);
                    escaped(text, cp);
                }
            }
            if (!text.empty() || !shapes.empty()) {
                const std::string fg = colour(attr & 15);
                std::string group = "<g fill=\"" + fg + "\" stroke=\"" + fg + "\">";
                if (!shapes.empty()) group += shapes;
                if (!text.empty())
                    group += "<text x=\"" + text_x + "\" y=\"" + std::to_string(y + 12) + "\" stroke=\"none\">" +
                             text + "</text>";
                if (attr & 0x80)
                    group += "<animate attributeName=\"opacity\" values=\"1;0\" dur=\"" +
                             std::to_string(2 * platform::blink_half_period_ms) +
                             "ms\" calcMode=\"discrete\" repeatCount=\"indefinite\"/>";
                out += group + "</g>\n";
            }
            col = end;
        }
    }
    out += "</svg>\n";
    return out;
}

}  // namespace picture
