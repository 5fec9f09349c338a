// The file interface on Unix: descriptors opened without following links or
// blocking, regular files with one name only, locked for the report and for each
// log append with both kinds of lock other programs take: flock, and a POSIX record
// lock (fcntl, lockf), which flock alone does not see.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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

// Opens `path` and makes sure it is a regular file, and one with no other name when
// it is opened for writing: a write through a hard link would change the other
// name's content too. Then blocking is turned back on so writes behave as on any
// file. Returns -1 with `status` set on failure.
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
    if ((flags & O_ACCMODE) != O_RDONLY && st.st_nlink > 1) {
        status = {FileStatus::hard_link, "Has more than one hard link"};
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

// A write lock on the whole file, as fcntl takes it.
struct flock whole_file() {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return fl;
}

// One try at both locks, without waiting: 0, or the errno (EWOULDBLOCK when
// another program holds either). The record lock is an open file description lock:
// it belongs to this descriptor as the flock does, so closing some other descriptor
// of the file (a read of the log, say) does not let it go.
int lock_once(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return errno;
    struct flock fl = whole_file();
#ifdef F_OFD_SETLK
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return 0;
    int err = errno;
    if (err != EINVAL) {
        (void)::flock(fd, LOCK_UN);
        return err == EACCES || err == EAGAIN ? EWOULDBLOCK : err;
    }
    fl = whole_file();
#endif
    // Without such locks (an old kernel, the browser's file system) a record lock
    // held by another program is still seen, though not taken.
    if (::fcntl(fd, F_GETLK, &fl) == 0 && fl.l_type != F_UNLCK) {
        (void)::flock(fd, LOCK_UN);
        return EWOULDBLOCK;
    }
    return 0;
}

// Tries the locks without waiting, a few times over about `tries` x 50 ms.
bool lock_within(int fd, int tries) {
    for (int i = 0;; ++i) {
        int err = lock_once(fd);
        if (err == 0) return true;
        if (err == EINTR) continue;
        errno = err;
        if (err != EWOULDBLOCK || i + 1 >= tries) return false;
        struct timespec ts = {0, 50 * 1000 * 1000};
        ::nanosleep(&ts, nullptr);
    }
}

// Reads from `fd` at offset 0 on, at most `limit` bytes; `cut` when there is more.
ReadResult read_from(int fd, std::size_t limit) {
    ReadResult r;
    // One byte past the limit tells whether the file goes on.
    r.data.resize(limit + 1);
    std::size_t got = 0;
    while (got < r.data.size()) {
        ssize_t n = ::pread(fd, r.data.data() + got, r.data.size() - got, static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR) continue;
            r.status = from_errno(errno);
            break;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    r.cut = got > limit;
    r.data.resize(r.cut ? limit : got);
    return r;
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

File::Named File::named_by(const char* path) const {
    struct stat ours, there;
    if (!is_open() || ::fstat(static_cast<int>(handle_), &ours) != 0) return Named::other;
    if (::lstat(path, &there) != 0) return errno == ENOENT ? Named::nothing : Named::other;
    bool same = S_ISREG(there.st_mode) && there.st_dev == ours.st_dev && there.st_ino == ours.st_ino;
    return same ? Named::this_file : Named::other;
}

ReadResult File::read_all(std::size_t limit) const {
    if (!is_open()) return {from_errno(EBADF), {}, false};
    return read_from(static_cast<int>(handle_), limit);
}

FileStatus open_report(const char* path, File& out) {
    (void)out.close();
    FileStatus status;
    int fd = open_regular(path, O_RDWR | O_CREAT, status);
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
    if (!status && before >= 0 && ::ftruncate(fd, before) != 0) {
        // The cut failed as well: the write's failure is the one told.
    }
    if (::close(fd) != 0 && errno != EINTR && status) status = from_errno(errno);
    status.at_write = !status;
    return status;
}

FileStatus open_reading(const char* path, File& out) {
    (void)out.close();
    FileStatus status;
    int fd = open_regular(path, O_RDONLY, status);
    if (fd >= 0) out.handle_ = fd;
    return status;
}

FileStatus File::read_some(char* buf, std::size_t size, std::size_t& got) {
    got = 0;
    if (!is_open()) return from_errno(EBADF);
    for (;;) {
        ssize_t n = ::read(static_cast<int>(handle_), buf, size);
        if (n >= 0) {
            got = static_cast<std::size_t>(n);
            return FileStatus::fine();
        }
        if (errno != EINTR) return from_errno(errno);
    }
}

ReadResult read_file(const char* path, std::size_t limit) {
    FileStatus status;
    int fd = open_regular(path, O_RDONLY, status);
    if (fd < 0) return {status, {}, false};
    ReadResult r = read_from(fd, limit);
    ::close(fd);
    return r;
}

PrivateCopy::~PrivateCopy() { remove(); }

void PrivateCopy::remove() {
    hold_ = -1;  // nothing is held open on Unix: the folder's mode keeps others out
    if (!path_.empty()) (void)::unlink(path_.c_str());
    if (!folder_.empty()) (void)::rmdir(folder_.c_str());
    path_.clear();
    folder_.clear();
}

// mkdtemp makes the folder for this user alone (0700), and in a folder for
// temporary files that is shared, the sticky bit keeps others from renaming it.
FileStatus PrivateCopy::make(const char* name, std::string_view data) {
    remove();
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/numerology-XXXXXX";
    if (!::mkdtemp(folder.data())) return from_errno(errno);
    folder_ = folder;
    std::string path = folder + "/" + name;
    int fd;
    do fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        FileStatus st = from_errno(errno);
        remove();
        return st;
    }
    path_ = path;
    FileStatus st = write_fd(fd, data);
    if (::close(fd) != 0 && errno != EINTR && st) st = from_errno(errno);
    if (!st) remove();
    return st;
}

bool local_time(std::time_t t, std::tm& out) { return ::localtime_r(&t, &out) != nullptr; }

}  // namespace platform
