/*
 * Shortens text to one line or breaks it into several, counting one column per byte. The results
 * are strings of their own and outlive the text viewed.
 */
#include "platform/wrap.h"

namespace platform {

std::string fit(std::string_view text, std::size_t room) {
    if (text.size() <= room) return std::string(text);
    constexpr std::string_view dots = "...";
    if (room <= dots.size()) return std::string(dots.substr(0, room));
    // `room` is above 3 here, so this cannot wrap below zero: "hello brave world" in 12 keeps 9,
    // finds the blank at 5 and gives "hello...".
    std::size_t keep = room - dots.size();
    // The last blank at or before `keep` ends the last whole word that fits.
    std::size_t cut = text.rfind(' ', keep);
    // A cut at a leading blank would leave nothing but the dots.
    if (cut == std::string_view::npos || cut == 0) cut = keep;
    std::string_view head = text.substr(0, cut);
    while (!head.empty() && (head.back() == ' ' || head.back() == ',' || head.back() == ';')) head.remove_suffix(1);
    return std::string(head) + std::string(dots);
}

std::vector<std::string> wrap(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    if (width == 0) return lines;
    std::string line;
    std::size_t at = 0;
    auto end_line = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(std::move(line));
        line.clear();
    };
    while (at < text.size()) {
        if (text[at] == '\n') {
            end_line();
            ++at;
            continue;
        }
        if (text[at] == ' ') {
            // A blank that finds the line empty or full is dropped; after a full line the next
            // word starts a new one.
            if (!line.empty() && line.size() < width) line += ' ';
            ++at;
            continue;
        }
        std::size_t end = text.find_first_of(" \n", at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(at, end - at);
        at = end;
        if (!line.empty() && line.size() + word.size() > width) end_line();
        // The body runs only with `line` empty: width 4 turns "abcdefghij" into "abcd" and "efgh",
        // and "ij" stays for the line below.
        while (word.size() > width - line.size()) {  // longer than a whole line
            std::size_t take = width - line.size();
            line += word.substr(0, take);
            word.remove_prefix(take);
            end_line();
        }
        line += word;
    }
    // Empty text still gives one empty line; a line break at the very end adds none.
    if (!line.empty() || lines.empty()) end_line();
    return lines;
}

}  // namespace platform
