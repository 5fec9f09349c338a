// The customer report and the customer log. Both are text files whose line breaks
// are stored as CR LF. A file that cannot be opened or written never stops the
// consultation: the problem is kept as a message for the next screen, told by
// the end of that customer's consultation, and the file is tried again for the
// next customer.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"

#define REPORT_PRINTF(f, a) __attribute__((format(printf, f, a)))

namespace report {

inline constexpr const char* report_path = "Data.txt";
inline constexpr const char* log_path = "numerology.txt";

// The report stream of one customer: locked and emptied when opened, written piece
// by piece, and kept locked until closed, so no other consultation in the folder
// writes into it meanwhile. It keeps the bytes it wrote, so that this customer is
// shown and handed their own report whatever has become of the file meanwhile.
class Report {
public:
    void open();
    bool is_open() const { return file_.is_open(); }
    void write(std::string_view text);
    void printf(const char* fmt, ...) REPORT_PRINTF(2, 3);
    void close();
    // Every byte of this customer's report reached the file: it was opened and
    // locked, and no write failed. Still answers after close().
    bool complete() const { return complete_; }
    // The bytes written to the file for this customer, line breaks as stored.
    const std::string& bytes() const { return bytes_; }

    // What the report's name in the folder holds now, while the report is open.
    enum class Place {
        here,      // this report, as written
        removed,   // nothing
        replaced,  // another file, a link or something that is not a file
        changed,   // this file, but not the bytes written
    };
    Place place() const;

private:
    platform::File file_;
    bool complete_ = false;
    std::string bytes_;
};

// The customer log. Lines are gathered and handed to the file in a single append,
// so two programs sharing a folder never mix their entries, and a consultation cut
// short still leaves what was accepted.
class Log {
public:
    // Checks that the log can be opened for appending (created if missing).
    void open();
    void printf(const char* fmt, ...) REPORT_PRINTF(2, 3);
    // One append of everything gathered so far.
    void commit();
    bool pending() const { return !buf_.empty(); }

private:
    std::string buf_;
};

// The fixed English form "Wed Mar 10 14:07:09 2004\n" of a local time, whatever
// the locale.
std::string date_text(std::time_t t);

// CR LF for every line break.
std::string to_crlf(std::string_view text);

// File problems not shown yet, as one line of at most `room` columns (empty when
// there is none). Problems of the report come before those of the log; as many as
// fit are joined with "; ", and the rest wait for the next screen. One longer than
// the whole line is shown cut at a word, and its whole text is still untold.
std::string take_problem(std::size_t room = 79);
// Every problem not told whole yet, in full, the report's first; none is left.
// A customer's problems are told by the end of the consultation at the latest.
std::vector<std::string> untold_problems();
// The bottom-row line of a screen: `lead` (a state of that screen, not an event)
// first, then the problems not shown yet as far as they fit in `room`.
std::string problem_line(std::string_view lead = {}, std::size_t room = 79);

}  // namespace report
