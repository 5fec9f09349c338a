// Filling words into printer lines.
#include "desk/plain.h"

#include <vector>

namespace desk::plain {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string squeeze(std::string_view text) {
    std::string s;
    bool gap = false;
    for (char c : text) {
        if (blank(c)) {
            gap = !s.empty();
            continue;
        }
        if (gap) s += ' ';
        gap = false;
        s += c;
    }
    return s;
}

namespace {

std::vector<std::string> fill_lines(const std::string& words, std::string_view lead, std::size_t room) {
    std::vector<std::string> lines;
    std::string line(lead);
    const std::string indent(lead.size(), ' ');
    bool empty = true;  // no word on the line yet
    std::size_t at = 0;
    while (at < words.size()) {
        std::size_t end = words.find(' ', at);
        if (end == std::string::npos) end = words.size();
        std::string_view word(words.data() + at, end - at);
        if (!empty && line.size() + 1 + word.size() > room) {
            lines.push_back(line);
            line = indent;
            empty = true;
        }
        if (!empty) line += ' ';
        line += word;
        empty = false;
        at = end + 1;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
    return lines;
}

bool widowed(const std::vector<std::string>& lines, std::size_t indent) {
    return lines.size() > 1 && lines.back().size() - indent <= widow;
}

}  // namespace

void fill(std::string& out, std::string_view lead, std::string_view text) {
    const std::string words = squeeze(text);
    std::vector<std::string> lines = fill_lines(words, lead, width);
    // Lines down to three quarters of the width still read as a full paragraph.
    for (std::size_t room = width - 1; widowed(lines, lead.size()) && room >= width * 3 / 4; --room) {
        std::vector<std::string> shorter = fill_lines(words, lead, room);
        if (shorter.size() == lines.size() && !widowed(shorter, lead.size())) lines = std::move(shorter);
    }
    for (const std::string& line : lines) out += line + "\n";
}

void heading(std::string& out, std::string_view title) {
    out += std::string(title) + "\n" + std::string(title.size(), '=') + "\n";
}

void centre(std::string& out, std::string_view text) {
    std::size_t pad = text.size() < width ? (width - text.size()) / 2 : 0;
    out += std::string(pad, ' ') + std::string(text) + "\n";
}

}  // namespace desk::plain
