// The file interface on Windows: handles opened in binary (there is no other way
// with CreateFileW), on the name itself rather than what a symbolic link or other
// reparse point leads to, disk files only. The report and each log append are
// locked with LockFileEx on one byte far past any content: Windows locks bar
// reading the locked bytes, and the pager and the printer must still read the
// report while a consultation holds it.
#include <windows.h>

#include <string>
#include <utility>

#include "platform/file.h"
#include "platform/windows/wide.h"

namespace platform {

namespace {

// The lock byte, far beyond the end of any report or log.
constexpr DWORD lock_offset_high = 0x7FFFFFFF;
constexpr DWORD lock_offset_low = 0xFFFFFFF0;

HANDLE as_handle(std::intptr_t h) { return reinterpret_cast<HANDLE>(h); }

// The words a Unix user would read for the same failure, so that the bottom-line
// message is the same on both systems; the system's own text for the rest.
FileStatus from_error(DWORD err) {
    const char* text = nullptr;
    switch (err) {
    case ERROR_ACCESS_DENIED: case ERROR_WRITE_PROTECT: case ERROR_NETWORK_ACCESS_DENIED:
        text = err == ERROR_WRITE_PROTECT ? "Read-only file system" : "Permission denied";
        break;
    case ERROR_DISK_FULL: case ERROR_HANDLE_DISK_FULL: text = "No space left on device"; break;
    case ERROR_FILE_NOT_FOUND: case ERROR_PATH_NOT_FOUND: text = "No such file or directory"; break;
    case ERROR_SHARING_VIOLATION: case ERROR_LOCK_VIOLATION: text = "In use by another program"; break;
    case ERROR_INVALID_NAME: text = "Invalid argument"; break;
    case ERROR_FILENAME_EXCED_RANGE: text = "File name too long"; break;
    case ERROR_TOO_MANY_OPEN_FILES: text = "Too many open files"; break;
    default: break;
    }
    if (text) return {FileStatus::failed, text};
    char buf[256];
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, err,
                             MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), buf, sizeof buf, nullptr);
    std::string m(buf, n);
    while (!m.empty() && (m.back() == '\n' || m.back() == '\r' || m.back() == '.' || m.back() == ' ')) m.pop_back();
    if (m.empty()) m = "Error " + std::to_string(err);
    return {FileStatus::failed, m};
}

FileStatus is_a_link() { return {FileStatus::link, "Is a symbolic link"}; }
FileStatus is_a_directory() { return {FileStatus::not_regular, "Is a directory"}; }

// Why an open failed: the attributes of the name pick the clearest words.
FileStatus open_failure(const std::wstring& path, DWORD err) {
    DWORD attrs = GetFileAttributesW(path.c_str());
    if (attrs != INVALID_FILE_ATTRIBUTES) {
        if (attrs & FILE_ATTRIBUTE_REPARSE_POINT) return is_a_link();
        if (attrs & FILE_ATTRIBUTE_DIRECTORY) return is_a_directory();
    }
    return from_error(err);
}

// Opens the name itself (a reparse point is not followed) and makes sure it is a
// plain disk file. Readers and writers of other handles are let in; the lock byte
// keeps consultations apart. Returns INVALID_HANDLE_VALUE with `status` set.
HANDLE open_regular(const char* name, DWORD access, DWORD disposition, FileStatus& status) {
    std::wstring path = windows::widen(name);
    HANDLE h = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        status = open_failure(path, GetLastError());
        return h;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(h) != FILE_TYPE_DISK) {
        status = {FileStatus::not_regular, "Not a regular file"};
    } else if (!GetFileInformationByHandle(h, &info)) {
        status = from_error(GetLastError());
    } else if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        status = is_a_link();
    } else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        status = is_a_directory();
    } else {
        status = FileStatus::fine();
        return h;
    }
    CloseHandle(h);
    return INVALID_HANDLE_VALUE;
}

FileStatus write_handle(HANDLE h, std::string_view data, OVERLAPPED* at = nullptr) {
    std::size_t done = 0;
    while (done < data.size()) {
        std::size_t left = data.size() - done;
        DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
        DWORD n = 0;
        if (!WriteFile(h, data.data() + done, chunk, &n, at)) return from_error(GetLastError());
        if (n == 0) return from_error(ERROR_DISK_FULL);
        done += n;
        at = nullptr;  // the rest follows where the first part ended
    }
    return FileStatus::fine();
}

// Tries the lock byte without waiting, a few times over about `tries` x 50 ms.
bool lock_within(HANDLE h, int tries, DWORD& err) {
    for (int i = 0;; ++i) {
        OVERLAPPED ov{};
        ov.Offset = lock_offset_low;
        ov.OffsetHigh = lock_offset_high;
        if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov)) return true;
        err = GetLastError();
        if ((err != ERROR_LOCK_VIOLATION && err != ERROR_IO_PENDING) || i + 1 >= tries) return false;
        Sleep(50);
    }
}

bool cut_to(HANDLE h, LARGE_INTEGER size) {
    return SetFilePointerEx(h, size, nullptr, FILE_BEGIN) && SetEndOfFile(h);
}

}  // namespace

FileStatus File::write_all(std::string_view data) {
    if (!is_open()) return from_error(ERROR_INVALID_HANDLE);
    FileStatus st = write_handle(as_handle(handle_), data);
    st.at_write = !st;
    return st;
}

FileStatus File::close() {
    if (!is_open()) return FileStatus::fine();
    HANDLE h = as_handle(std::exchange(handle_, closed));
    if (!CloseHandle(h)) {
        FileStatus st = from_error(GetLastError());
        st.at_write = true;
        return st;
    }
    return FileStatus::fine();
}

FileStatus open_report(const char* path, File& out) {
    (void)out.close();
    FileStatus status;
    HANDLE h = open_regular(path, GENERIC_WRITE, OPEN_ALWAYS, status);
    if (h == INVALID_HANDLE_VALUE) return status;
    DWORD err = 0;
    if (!lock_within(h, 1, err)) {
        CloseHandle(h);
        if (err == ERROR_LOCK_VIOLATION) return {FileStatus::in_use, "In use by another program"};
        return from_error(err);
    }
    if (!cut_to(h, LARGE_INTEGER{})) {
        err = GetLastError();
        CloseHandle(h);
        return from_error(err);
    }
    out.handle_ = reinterpret_cast<std::intptr_t>(h);
    return FileStatus::fine();
}

FileStatus check_log(const char* path) {
    FileStatus status;
    HANDLE h = open_regular(path, FILE_APPEND_DATA, OPEN_ALWAYS, status);
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    return status;
}

FileStatus append_entry(const char* path, std::string_view entry) {
    FileStatus status;
    HANDLE h = open_regular(path, GENERIC_WRITE, OPEN_ALWAYS, status);
    if (h == INVALID_HANDLE_VALUE) return status;
    DWORD err = 0;
    bool locked = lock_within(h, 40, err);
    LARGE_INTEGER before{};
    bool sized = locked && GetFileSizeEx(h, &before);
    // Both offsets all ones: the write goes to the end of the file as it is then,
    // in one piece, even without the lock.
    OVERLAPPED at_end{};
    at_end.Offset = 0xFFFFFFFF;
    at_end.OffsetHigh = 0xFFFFFFFF;
    status = write_handle(h, entry, &at_end);
    if (!status && sized) (void)cut_to(h, before);
    if (!CloseHandle(h) && status) status = from_error(GetLastError());
    status.at_write = !status;
    return status;
}

ReadResult read_file(const char* path, std::size_t limit) {
    ReadResult r;
    HANDLE h = open_regular(path, GENERIC_READ, OPEN_EXISTING, r.status);
    if (h == INVALID_HANDLE_VALUE) return r;
    // One byte past the limit tells whether the file goes on.
    r.data.resize(limit + 1);
    std::size_t got = 0;
    while (got < r.data.size()) {
        std::size_t left = r.data.size() - got;
        DWORD n = 0;
        if (!ReadFile(h, r.data.data() + got, left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left), &n, nullptr)) {
            r.status = from_error(GetLastError());
            break;
        }
        if (n == 0) break;
        got += n;
    }
    CloseHandle(h);
    r.cut = got > limit;
    r.data.resize(r.cut ? limit : got);
    return r;
}

bool local_time(std::time_t t, std::tm& out) { return localtime_s(&out, &t) == 0; }

}  // namespace platform
