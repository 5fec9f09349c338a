// The few file operations the report, the log and the pager need from the system.
// Bytes go to and come from the disk exactly as given: no text-mode translation of
// line breaks, ever. Nothing here throws or blocks on a file that is not a regular
// one; every failure comes back as a value with a short message for the operator.
// Each system's backend folder has one files.cpp that implements it; the
// handle's ownership (moving, closing at the end) is shared, in file.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace platform {

// The outcome of a file operation.
struct FileStatus {
    enum Kind {
        ok,
        failed,       // the system refused: `message` says why
        link,         // the name is a symbolic link, which is never followed
        not_regular,  // a folder, FIFO, device or socket: only regular files are used
        in_use,       // another program holds the file's lock
        hard_link,    // the file has other names: writing it would change theirs too
    };
    Kind kind = ok;
    // Empty when ok; otherwise one short line in the system's own words for the
    // failure, starting with a capital and without a full stop ("Permission denied"
    // on Unix, "Access is denied" on Windows). The refusals of our own (`link`,
    // `not_regular`, `hard_link`) are worded by each backend in the same manner.
    std::string message;
    // The file was opened; the failure came when writing or closing it.
    bool at_write = false;

    explicit operator bool() const { return kind == ok; }
    static FileStatus fine() { return {}; }
};

// The outcome of reading a file.
struct ReadResult {
    FileStatus status;
    std::string data;    // what was read, at most the limit
    bool cut = false;    // the file holds more than the limit
};

// An open file. Closing it (explicitly or by the destructor) releases any lock.
class File {
public:
    File() = default;
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool is_open() const { return handle_ != closed; }

    // Writes all of `data` at the current position, resuming after short writes
    // and interrupted calls. A write past the file-size limit or a full disk is an
    // error return, never a signal that ends the program.
    FileStatus write_all(std::string_view data);

    // Closes the file and releases its lock. Reports a failure the system gives at
    // close (a delayed write error); the file is closed either way. Closing a file
    // that is not open is fine and does nothing.
    FileStatus close();

    // Where `path` leads now, compared with this open file: to this very file
    // (same device and inode, or volume and file index), to nothing, or to
    // something else (another file, a symbolic link, a folder). A link is never
    // followed.
    enum class Named { this_file, nothing, other };
    Named named_by(const char* path) const;

    // Reads the file through this handle from its start, at most `limit` bytes;
    // `cut` when it holds more. Files opened by open_report can be read so.
    ReadResult read_all(std::size_t limit) const;

    // Reads at most `size` bytes from the current position on into `buf`; `got`
    // is 0 at the end of the file. For files opened by open_reading.
    FileStatus read_some(char* buf, std::size_t size, std::size_t& got);

private:
    friend FileStatus open_report(const char* path, File& out);
    friend FileStatus open_reading(const char* path, File& out);
    static constexpr std::intptr_t closed = -1;
    std::intptr_t handle_ = closed;  // the system's descriptor or handle
};

// Opens `path` for writing (and reading back) the report of one customer:
// - creates it if missing (readable by everyone, writable by the owner);
// - never follows a symbolic link, not even a dangling one: such a name is refused
//   with `link` and nothing is created elsewhere;
// - never blocks on opening (a FIFO without a reader, a device) and refuses
//   whatever is not a regular file with `not_regular`, having changed nothing;
// - refuses a file with more than one name (a hard link) with `hard_link`;
// - takes an exclusive lock without waiting; if another program holds one (on
//   Unix a flock or a POSIX record lock, fcntl or lockf), returns `in_use` and the
//   file is left exactly as it is;
// - only then empties the file, so a held report is never emptied by a second one.
// The lock is held until `out` is closed. It keeps other consultations from
// writing the report; it does not keep anyone from reading it by name, so a
// system whose locks bar reading must use a sharing rule that allows reading
// instead. The handle is not inherited by child
// processes. On failure `out` is left closed.
FileStatus open_report(const char* path, File& out);

// Checks that the log at `path` can be appended to, creating it if missing, with
// the same refusals as open_report (link, not_regular, hard_link); nothing is
// written.
FileStatus check_log(const char* path);

// Appends `entry` to the log at `path` (created if missing) in one write, under an
// exclusive lock taken for the append alone, so entries of two programs sharing the
// folder never interleave. If the write fails (full disk, file-size limit) the file
// is cut back to its length before the append, so no half entry is left. The lock
// is waited for a short while at most (a second or two); if it stays held the entry
// is still appended in its one write, but without the cut-back. Refuses links,
// hard links and what is not a regular file as open_report does.
FileStatus append_entry(const char* path, std::string_view entry);

// Reads at most `limit` bytes of the regular file `path`, without following a
// symbolic link and without blocking on a FIFO or device (refused as for
// open_report). Reads by name, so it works while this program holds the report's
// lock through another handle.
ReadResult read_file(const char* path, std::size_t limit);

// A copy of some bytes that no one else can replace or change while it exists: a
// file `name` in a new folder of its own, in the system's place for temporary
// files, that other users cannot enter (on Windows the copy is also held open so
// that it cannot be renamed, removed or written). Removed with its folder when
// destroyed or made again.
class PrivateCopy {
public:
    PrivateCopy() = default;
    ~PrivateCopy();
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;

    FileStatus make(const char* name, std::string_view data);
    void remove();
    // Empty until made.
    const std::string& path() const { return path_; }

private:
    std::string folder_, path_;
    std::intptr_t hold_ = -1;  // the system's handle that keeps it as it is, if any
};

// Opens the regular file `path` for reading a piece at a time, refused as
// read_file refuses (a link, a FIFO or device, a folder). On failure `out` is
// left closed.
FileStatus open_reading(const char* path, File& out);

// The local time of `t` broken down, in the time zone of the system's settings.
// False when the system cannot convert it.
bool local_time(std::time_t t, std::tm& out);

}  // namespace platform
