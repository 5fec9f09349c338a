// The file interface on Unix: descriptors opened without following links or
// blocking, regular files only, flock for the report and for each log append.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/file.h"

namespace platform {

namespace {

FileStatus from_errno(int err) {
    return {FileStatus::failed, std::strerror(err)};
}

// Open flags common to every file here. O_NONBLOCK keeps a FIFO or a device from
// holding the open; O_NOCTTY keeps a terminal device from becoming ours.
constexpr int base_flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

// Why an open failed. The open itself decided; the look at the name only picks
// the clearest words for what the system refused (ELOOP for a link, ENXIO for a
// FIFO without a reader or a socket).
FileStatus open_failure(const char* path, int err) {
    struct stat st;
    if (err != EISDIR && ::lstat(path, &st) == 0) {
        if (S_ISLNK(st.st_mode)) return {FileStatus::link, "Is a symbolic link"};
        if (!S_ISREG(st.st_mode)) return {FileStatus::not_regular, "Not a regular file"};
    }
    if (err == EISDIR) return {FileStatus::not_regular, std::strerror(err)};
    return from_errno(err);
}

// Opens `path` and makes sure it is a regular file; then blocking is turned back on
// so writes behave as on any file. Returns -1 with `status` set on failure.
int open_regular(const char* path, int flags, FileStatus& status) {
    int fd;
    do fd = ::open(path, flags | base_flags, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        status = open_failure(path, errno);
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        status = from_errno(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        status = {FileStatus::not_regular,
                  S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "Not a regular file"};
        ::close(fd);
        return -1;
    }
    int fl = ::fcntl(fd, F_GETFL);
    if (fl >= 0) (void)::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    status = FileStatus::fine();
    return fd;
}

FileStatus write_fd(int fd, std::string_view data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return from_errno(errno);
        }
        if (n == 0) return from_errno(ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    return FileStatus::fine();
}

// Tries the lock without waiting, a few times over about `tries` x 50 ms.
bool lock_within(int fd, int tries) {
    for (int i = 0;; ++i) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || i + 1 >= tries) return false;
        struct timespec ts = {0, 50 * 1000 * 1000};
        ::nanosleep(&ts, nullptr);
    }
}

}  // namespace

FileStatus File::write_all(std::string_view data) {
    if (!is_open()) return from_errno(EBADF);
    FileStatus st = write_fd(static_cast<int>(handle_), data);
    st.at_write = !st;
    return st;
}

FileStatus File::close() {
    if (!is_open()) return FileStatus::fine();
    int fd = static_cast<int>(std::exchange(handle_, closed));
    // After close fails with EINTR the descriptor is gone on Linux: never retry.
    if (::close(fd) != 0 && errno != EINTR) {
        FileStatus st = from_errno(errno);
        st.at_write = true;
        return st;
    }
    return FileStatus::fine();
}

FileStatus open_report(const char* path, File& out) {
    (void)out.close();
    FileStatus status;
    int fd = open_regular(path, O_WRONLY | O_CREAT, status);
    if (fd < 0) return status;
    if (!lock_within(fd, 1)) {
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return {FileStatus::in_use, "In use by another program"};
        return from_errno(err);
    }
    if (::ftruncate(fd, 0) != 0) {
        int err = errno;
        ::close(fd);
        return from_errno(err);
    }
    out.handle_ = fd;
    return FileStatus::fine();
}

FileStatus check_log(const char* path) {
    FileStatus status;
    int fd = open_regular(path, O_WRONLY | O_CREAT | O_APPEND, status);
    if (fd >= 0) ::close(fd);
    return status;
}

FileStatus append_entry(const char* path, std::string_view entry) {
    FileStatus status;
    int fd = open_regular(path, O_WRONLY | O_CREAT | O_APPEND, status);
    if (fd < 0) return status;
    // With O_APPEND the one write lands whole after whatever is there; the lock
    // keeps another program from appending between a failed write and the cut.
    bool locked = lock_within(fd, 40);
    off_t before = locked ? ::lseek(fd, 0, SEEK_END) : -1;
    status = write_fd(fd, entry);
    if (!status && before >= 0) (void)::ftruncate(fd, before);
    if (::close(fd) != 0 && errno != EINTR && status) status = from_errno(errno);
    status.at_write = !status;
    return status;
}

ReadResult read_file(const char* path, std::size_t limit) {
    ReadResult r;
    int fd = open_regular(path, O_RDONLY, r.status);
    if (fd < 0) return r;
    // One byte past the limit tells whether the file goes on.
    r.data.resize(limit + 1);
    std::size_t got = 0;
    while (got < r.data.size()) {
        ssize_t n = ::read(fd, r.data.data() + got, r.data.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.status = from_errno(errno);
            break;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    r.cut = got > limit;
    r.data.resize(r.cut ? limit : got);
    return r;
}

bool local_time(std::time_t t, std::tm& out) { return ::localtime_r(&t, &out) != nullptr; }

}  // namespace platform
