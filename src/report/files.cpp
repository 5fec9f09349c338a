// The customer report (Data.txt) and the customer log: opening, writing with CR LF
// line breaks, and the one-line problem message kept when a write fails.
#include "report/files.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/format.h"
#include "platform/wrap.h"

namespace report {

namespace {

// Distinct problems not told whole yet, those of the report first: a log that
// fails must not hide that this customer's report is missing.
struct Problem {
    std::string text;
    bool cut = false;  // shown cut to a row already: what is left is its whole text
};
std::vector<Problem> report_problems, log_problems;

void keep(std::vector<Problem>& list, std::string text) {
    auto same = [&](const Problem& p) { return p.text == text; };
    if (std::find_if(list.begin(), list.end(), same) == list.end()) list.push_back({std::move(text)});
}

void note_problem(const char* what, const char* path, const platform::FileStatus& st) {
    keep(std::string_view(path) == report_path ? report_problems : log_problems,
         std::string("Cannot ") + what + " " + path + ": " + st.message);
}

}  // namespace

std::string to_crlf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

void Report::open() {
    close();
    bytes_.clear();
    platform::FileStatus st = platform::open_report(report_path, file_);
    complete_ = static_cast<bool>(st);
    if (st.kind == platform::FileStatus::in_use)
        keep(report_problems, std::string(report_path) + " is in use by another consultation in this folder");
    else if (!st)
        note_problem("open", report_path, st);
}

void Report::write(std::string_view text) {
    if (!file_.is_open()) return;
    std::string data = to_crlf(text);
    platform::FileStatus st = file_.write_all(data);
    if (st) bytes_ += data;
    if (!st && complete_) {  // one message per customer, not one per line
        complete_ = false;
        note_problem("write", report_path, st);
    }
}

Report::Place Report::place() const {
    switch (file_.named_by(report_path)) {
    case platform::File::Named::nothing: return Place::removed;
    case platform::File::Named::other: return Place::replaced;
    case platform::File::Named::this_file: break;
    }
    // Written over in place by a program that does not look at locks.
    platform::ReadResult now = file_.read_all(bytes_.size());
    return now.status && !now.cut && now.data == bytes_ ? Place::here : Place::changed;
}

void Report::printf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    write(platform::vformat(fmt, ap));
    va_end(ap);
}

void Report::close() {
    if (!file_.is_open()) return;
    platform::FileStatus st = file_.close();
    if (!st && complete_) {
        complete_ = false;
        note_problem("write", report_path, st);
    }
}

void Log::open() {
    platform::FileStatus st = platform::check_log(log_path);
    if (!st) note_problem("open", log_path, st);
}

void Log::printf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    buf_ += platform::vformat(fmt, ap);
    va_end(ap);
}

void Log::commit() {
    if (buf_.empty()) return;
    std::string data = to_crlf(buf_);
    buf_.clear();
    platform::FileStatus st = platform::append_entry(log_path, data);
    if (!st) note_problem(st.at_write ? "write" : "open", log_path, st);
}

std::string date_text(std::time_t t) {
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm tm{};
    if (!platform::local_time(t, tm)) return "??? ??? 00 00:00:00 0000\n";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %s %02d %02d:%02d:%02d %04d\n", days[tm.tm_wday % 7],
                  months[tm.tm_mon % 12], tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  tm.tm_year + 1900);
    return buf;
}

namespace {

// What take_problem does; a line that has a lead already leaves a problem too
// long for the rest of it for the next screen instead of cutting it.
std::string take(std::size_t room, bool may_cut) {
    std::string line;
    for (auto* list : {&report_problems, &log_problems}) {
        for (auto it = list->begin(); it != list->end();) {
            const std::string& next = it->text;
            std::size_t need = line.empty() ? next.size() : line.size() + 2 + next.size();
            if (need > room) {
                if (it->cut) {  // told whole at the end
                    ++it;
                    continue;
                }
                if (!line.empty() || !may_cut) return line;  // keeps the order: the rest on the next screen
                // Longer than a whole row: shown cut now, told whole at the end.
                it->cut = true;
                return platform::fit(next, room);
            }
            if (!line.empty()) line += "; ";
            line += next;
            it = list->erase(it);
        }
    }
    return line;
}

}  // namespace

std::string take_problem(std::size_t room) { return take(room, true); }

std::vector<std::string> untold_problems() {
    std::vector<std::string> all;
    for (auto* list : {&report_problems, &log_problems}) {
        for (Problem& p : *list) all.push_back(std::move(p.text));
        list->clear();
    }
    return all;
}

std::string problem_line(std::string_view lead, std::size_t room) {
    std::string line = platform::fit(lead, room);
    std::string rest = line.empty() ? take(room, true) : take(room - std::min(room, line.size() + 2), false);
    if (!line.empty() && !rest.empty()) line += "; ";
    return line + rest;
}

}  // namespace report
