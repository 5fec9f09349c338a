// The customer log read as it is, a piece at a time so that a log of any size
// takes the same memory: whole entries come out one by one; an entry cut short,
// or holding bytes the program never writes there, is skipped and counted.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace desk {

struct Entry {
    std::string_view when;  // the consultation's date text, without its line break
    std::string_view name;  // as the log holds it
    int day = 0, month = 0, year = 0;  // as typed
};

struct LogCounts {
    std::uint64_t entries = 0;  // whole entries
    std::uint64_t skipped = 0;  // entries cut short or with foreign bytes, and stray lines
};

// Reads entries from log bytes handed over piece by piece. An entry's lines may
// end in CR LF or LF alone.
class LogReader {
public:
    using Each = std::function<void(const Entry&)>;
    explicit LogReader(Each each) : each_(std::move(each)) {}
    void feed(std::string_view bytes);
    // The end of the log: an entry still open is cut short.
    void finish();
    const LogCounts& counts() const { return counts_; }

private:
    void line(std::string_view text);
    void torn();

    Each each_;
    LogCounts counts_;
    std::string partial_;  // a line not ended yet
    bool overlong_ = false;  // the current line is longer than any line of an entry
    int expect_ = 0;         // the line of an entry that comes next: 0 none, 1 name, 2 date of birth, 3 rule
    bool stray_ = false;     // inside lines that belong to no entry, counted once
    std::string when_, name_;
    int day_ = 0, month_ = 0, year_ = 0;
};

// Reads the log at `path` through a LogReader. A log that cannot be opened or
// read comes back as the failure; the entries read before a failure have been
// handed over.
platform::FileStatus read_log(const std::string& path, LogReader& reader);

// The log the desk reads: --log FILE, or the current folder's.
std::string log_path(const std::string& option);

// Names compared as a practitioner types them: capitals, runs of blanks as one,
// no blanks at either end.
std::string name_key(std::string_view name);

// What is said of the entries skipped, without the program's name.
std::string skipped_line(const std::string& path, std::uint64_t skipped);

// The date of birth as it is typed, DD-MM-YYYY.
std::string typed_date(int day, int month, int year);

}  // namespace desk
