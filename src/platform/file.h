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
    };
    Kind kind = ok;
    // Empty when ok; otherwise one short line in the manner of strerror, starting
    // with a capital and without a full stop ("Permission denied", "Is a directory").
    // For `link` it is "Is a symbolic link", for `not_regular` "Not a regular file"
    // unless the system gave a more precise text, such as "Is a directory".
    std::string message;
    // The file was opened; the failure came when writing or closing it.
    bool at_write = false;

    explicit operator bool() const { return kind == ok; }
    static FileStatus fine() { return {}; }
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

private:
    friend FileStatus open_report(const char* path, File& out);
    static constexpr std::intptr_t closed = -1;
    std::intptr_t handle_ = closed;  // the system's descriptor or handle
};

// Opens `path` for writing the report of one customer:
// - creates it if missing (readable by everyone, writable by the owner);
// - never follows a symbolic link, not even a dangling one: such a name is refused
//   with `link` and nothing is created elsewhere;
// - never blocks on opening (a FIFO without a reader, a device) and refuses
//   whatever is not a regular file with `not_regular`, having changed nothing;
// - takes an exclusive lock without waiting; if another consultation holds it,
//   returns `in_use` and the file is left exactly as it is;
// - only then empties the file, so a held report is never emptied by a second one.
// The lock is held until `out` is closed. It keeps other consultations from
// writing the report; it does not keep anyone from reading it by name (the pager
// below, the print command), so a system whose locks bar reading must use a
// sharing rule that allows reading instead. The handle is not inherited by child
// processes. On failure `out` is left closed.
FileStatus open_report(const char* path, File& out);

// Checks that the log at `path` can be appended to, creating it if missing, with
// the same refusals as open_report (link, not_regular); nothing is written.
FileStatus check_log(const char* path);

// Appends `entry` to the log at `path` (created if missing) in one write, under an
// exclusive lock taken for the append alone, so entries of two programs sharing the
// folder never interleave. If the write fails (full disk, file-size limit) the file
// is cut back to its length before the append, so no half entry is left. The lock
// is waited for a short while at most (a second or two); if it stays held the entry
// is still appended in its one write, but without the cut-back. Refuses links and
// what is not a regular file as open_report does.
FileStatus append_entry(const char* path, std::string_view entry);

// The outcome of read_file.
struct ReadResult {
    FileStatus status;
    std::string data;    // what was read, at most the limit
    bool cut = false;    // the file holds more than the limit
};

// Reads at most `limit` bytes of the regular file `path`, without following a
// symbolic link and without blocking on a FIFO or device (refused as for
// open_report). Reads by name, so it works while this program holds the report's
// lock through another handle.
ReadResult read_file(const char* path, std::size_t limit);

// The local time of `t` broken down, in the time zone of the system's settings.
// False when the system cannot convert it.
bool local_time(std::time_t t, std::tm& out);

}  // namespace platform
