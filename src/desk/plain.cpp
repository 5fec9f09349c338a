// Filling words into printer lines.
#include "desk/plain.h"

namespace desk::plain {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

// A blank is noted in `gap` and written only when another word follows, so none trails; at the
// start `s` is still empty and no gap is noted. "  a \n b " gives "a b".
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

void fill(std::string& out, std::string_view lead, std::string_view text) {
    std::string words = squeeze(text);
    std::string line(lead);
    const std::string indent(lead.size(), ' ');
    bool empty = true;  // no word on the line yet
    std::size_t at = 0;
    while (at < words.size()) {
        std::size_t end = words.find(' ', at);
        if (end == std::string::npos) end = words.size();
        std::string_view word(words.data() + at, end - at);
        // The 1 is the blank before the word: after 70 columns a word of 7 makes 78 and stays, one
        // of 8 starts a new line. Without the `empty` test an overlong word would first put out a
        // line with no word on it.
        if (!empty && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line = indent;
            empty = true;
        }
        if (!empty) line += ' ';
        line += word;
        empty = false;
        at = end + 1;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // Also reached when the text has no words, which gives the lead alone without its trailing
    // blanks.
    out += line + "\n";
}

void heading(std::string& out, std::string_view title) {
    out += std::string(title) + "\n" + std::string(title.size(), '=') + "\n";
}

void centre(std::string& out, std::string_view text) {
    // A title of 10 gets (78 - 10) / 2 = 34 blanks. The test keeps the unsigned subtraction from
    // wrapping for a longer text.
    std::size_t pad = text.size() < width ? (width - text.size()) / 2 : 0;
    out += std::string(pad, ' ') + std::string(text) + "\n";
}

}  // namespace desk::plain
