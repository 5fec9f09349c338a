#include "report/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/console.h"
#include "platform/format.h"

namespace report {

namespace {

std::string problem_text;

void note_problem(const char* what, const char* path, int err) {
    std::string line = std::string("Cannot ") + what + " " + path + ": " + std::strerror(err);
    if (line.size() > 79) line.resize(79);  // one row, and never into the last cell
    if (problem_text.empty()) problem_text = line;  // the first cause is the useful one
}

// Writes all of `data`, resuming after short writes and interrupted calls.
bool write_all(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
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
    failed_ = false;
    fd_ = ::open(report_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) note_problem("open", report_path, errno);
}

void Report::write(std::string_view text) {
    if (fd_ < 0) return;
    if (!write_all(fd_, to_crlf(text)) && !failed_) {
        failed_ = true;
        note_problem("write", report_path, errno);
    }
}

void Report::printf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    write(platform::vformat(fmt, ap));
    va_end(ap);
}

void Report::close() {
    if (fd_ < 0) return;
    if (::close(fd_) != 0 && !failed_) note_problem("write", report_path, errno);
    fd_ = -1;
}

void Log::open() {
    int fd = ::open(log_path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        note_problem("open", log_path, errno);
        return;
    }
    ::close(fd);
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
    int fd = ::open(log_path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        note_problem("open", log_path, errno);
        return;
    }
    // One write call with O_APPEND: the entry lands whole after whatever is there.
    // If the disk is full, cut the file back so no half entry is left behind; the
    // lock keeps another consultation from appending between the write and the cut.
    (void)::flock(fd, LOCK_EX);
    off_t before = ::lseek(fd, 0, SEEK_END);
    bool ok = write_all(fd, data);
    int err = errno;
    if (!ok && before >= 0) (void)::ftruncate(fd, before);
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) note_problem("write", log_path, err);
}

std::string date_text(std::time_t t) {
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return "??? ??? 00 00:00:00 0000\n";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %s %02d %02d:%02d:%02d %04d\n", days[tm.tm_wday % 7],
                  months[tm.tm_mon % 12], tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  tm.tm_year + 1900);
    return buf;
}

std::string take_problem() {
    std::string p;
    p.swap(problem_text);
    return p;
}

void show_problem() {
    std::string p = take_problem();
    if (p.empty()) return;
    int keep_attr = con::attr();
    int col = con::screen().col(), row = con::screen().row();
    con::gotoxy(1, 25);
    con::textattr(0x0C);
    con::cput(p);
    con::textattr(keep_attr);
    con::gotoxy(col, row);
}

}  // namespace report
