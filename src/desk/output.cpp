// A subcommand's text delivered, and what is said when that fails.
#include "desk/output.h"

#include "platform/file.h"
#include "platform/printable.h"
#include "report/files.h"
#include "settings.h"

namespace desk {

// Fills `print` and `file` only; `log` is left for the caller to set before delivery. `status` is
// written just on the false paths, so a caller returns it at once and ignores it after true.
bool output_of(const Command& c, Io& io, const Args& args, Output& out, int& status) {
    out.print = args.has(print_option.name);
    if (args.has(output_option.name)) {
        out.file = args.value(output_option.name);
        // An empty name has to be refused here: deliver() takes an empty `file` to mean that no -o
        // was given and would send the text to standard output.
        if (out.file.empty()) {
            status = usage(c, io, "option '-o' needs a file name");
            return false;
        }
    }
    if (out.print && !out.file.empty()) {
        status = usage(c, io, "-o and --print do not go together");
        return false;
    }
    return true;
}

std::string glyph_text(std::string_view bytes, const Io& io) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        // Only a CR directly before an LF is dropped, so "a\r\nb" becomes "a\nb". A CR elsewhere,
        // or as the last byte, goes on to become a glyph.
        if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        if (b == '\n' || b == '\t' || (b >= 0x20 && b < 0x7F)) text += static_cast<char>(b);
        else text += io.glyph(b);
    }
    return text;
}

namespace {

// `path` names the file the log at `log` is, under whatever name.
bool same_file(const std::string& log, const std::string& path) {
    platform::File f;
    // A log that cannot be opened counts as a different file, so a folder without a log does not
    // stop the write.
    return platform::open_reading(log.c_str(), f) && f.named_by(path.c_str()) == platform::File::Named::this_file;
}

}  // namespace

std::string write_file(const std::string& path, std::string_view bytes, const std::string& log) {
    // Both logs are compared before open_report() is given `path`, so a refusal leaves the file as
    // it was. The default log is checked even when another one was read.
    for (const std::string& kept : {std::string(report::log_path), log})
        if (!kept.empty() && same_file(kept, path)) return "will not write over the customer log " + kept;
    platform::File file;
    platform::FileStatus st = platform::open_report(path.c_str(), file);
    if (st.kind == platform::FileStatus::in_use)
        return path + " is in use by another consultation in this folder";
    // The first failure is the one reported. The file is closed even after a failed write, and the
    // result of closing counts only if all went well until then, since a write may fail as late as
    // that.
    if (st) st = file.write_all(bytes);
    platform::FileStatus closed = file.close();
    if (st) st = closed;
    if (!st) return "cannot write " + path + ": " + st.message;
    return "";
}

namespace {

// io.print() answers in two ways: `problem` when the private copy could not be made, and `r` for
// how the command itself went. `problem` is looked at first, as without a copy there was nothing
// to print.
int print(const Command& c, Io& io, std::string_view bytes, const char* what, const char* copy_name) {
    std::string problem;
    platform::PrintResult r = io.print(copy_name, bytes, problem);
    if (!problem.empty())
        return fail(c, io, std::string("the ") + what + " was not printed: no private copy could be made (" + problem + ")");
    if (!r.output.empty()) {
        // The command's own words, in the user's character set: only what a
        // terminal would obey is kept out.
        std::string said = r.output;
        for (char& ch : said)
            if ((static_cast<unsigned char>(ch) < 0x20 && ch != '\n' && ch != '\t') || ch == 0x7F) ch = '?';
        if (said.back() != '\n') said += '\n';
        io.err(said);
    }
    // An empty reason means success. The command's own output has been shown by now in either
    // case.
    const std::string why = platform::print_failure(r, platform::printable(settings::print_command));
    if (why.empty()) return done;
    return fail(c, io, std::string("the ") + what + " was not printed: " + why);
}

}  // namespace

int deliver(const Command& c, Io& io, const Output& where, std::string_view bytes, const char* what,
            const char* copy_name) {
    if (where.print) return print(c, io, bytes, what, copy_name);
    if (!where.file.empty()) {
        std::string problem = write_file(where.file, bytes, where.log);
        return problem.empty() ? done : fail(c, io, problem);
    }
    bool ok;
    // Only a terminal gets glyphs and a closing line break; a pipe or a redirected file gets the
    // stored bytes unchanged.
    if (io.out_is_terminal()) {
        std::string text = glyph_text(bytes, io);
        if (!text.empty() && text.back() != '\n') text += '\n';  // as the pager ends: the prompt on a line of its own
        ok = io.show(text);
    } else {
        ok = io.out(bytes);
    }
    return ok ? done : fail(c, io, "cannot write to standard output");
}

}  // namespace desk
