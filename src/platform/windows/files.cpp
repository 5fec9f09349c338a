// The file interface on Windows: handles opened in binary (there is no other way
// with CreateFileW), on the name itself rather than what a symbolic link or other
// reparse point leads to, disk files only, failures in the system's own words.
// The report and each log append are locked with LockFileEx on one byte far past
// any content: Windows locks bar reading the locked bytes, and the report must
// still be readable while a consultation holds it.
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

#ifndef ERROR_DIRECTORY_NOT_SUPPORTED
#define ERROR_DIRECTORY_NOT_SUPPORTED 336L
#endif

// The system's own words for a failure ("Access is denied"), without the full
// stop and line break FormatMessage ends them with: the caller frames them.
// Empty when the system has no text for it.
std::string system_text(DWORD err) {
    wchar_t buf[512];
    DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, err,
                             MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), buf, 512, nullptr);
    if (n == 0)
        n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, err, 0, buf, 512,
                           nullptr);
    std::string m = windows::narrow(std::wstring_view(buf, n));
    while (!m.empty() && (m.back() == '\n' || m.back() == '\r' || m.back() == '.' || m.back() == ' ')) m.pop_back();
    return m;
}

std::string system_words(DWORD err) {
    std::string m = system_text(err);
    return m.empty() ? "Error " + std::to_string(err) : m;
}

FileStatus from_error(DWORD err) { return {FileStatus::failed, system_words(err)}; }

FileStatus is_a_link() { return {FileStatus::link, "Is a symbolic link"}; }
// What Windows itself says when a folder is asked for what only a file can do; a
// system without that text (wine) has its words for what opening one as a file
// meets, a denied access.
FileStatus is_a_directory() {
    std::string m = system_text(ERROR_DIRECTORY_NOT_SUPPORTED);
    return {FileStatus::not_regular, m.empty() ? system_words(ERROR_ACCESS_DENIED) : m};
}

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
// plain disk file, and, when it is opened for writing, one with no other name: a
// write through a hard link would change the other name's content too. Readers
// and writers of other handles are let in; the lock byte keeps consultations
// apart. Returns INVALID_HANDLE_VALUE with `status` set.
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
        status = {FileStatus::not_regular, "Not a disk file"};
    } else if (!GetFileInformationByHandle(h, &info)) {
        status = from_error(GetLastError());
    } else if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        status = is_a_link();
    } else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        status = is_a_directory();
    } else if (access != GENERIC_READ && info.nNumberOfLinks > 1) {
        status = {FileStatus::hard_link, "Has more than one hard link"};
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

// Reads `h` from its start (at given offsets when `positioned`, else from where
// it stands, a new handle's start), at most `limit` bytes; `cut` when there is more.
ReadResult read_from(HANDLE h, std::size_t limit, bool positioned) {
    ReadResult r;
    // One byte past the limit tells whether the file goes on.
    r.data.resize(limit + 1);
    std::size_t got = 0;
    while (got < r.data.size()) {
        std::size_t left = r.data.size() - got;
        DWORD n = 0;
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(got);
        at.OffsetHigh = static_cast<DWORD>(static_cast<unsigned long long>(got) >> 32);
        if (!ReadFile(h, r.data.data() + got, left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left), &n,
                      positioned ? &at : nullptr)) {
            DWORD err = GetLastError();
            if (err == ERROR_HANDLE_EOF) break;
            r.status = from_error(err);
            break;
        }
        if (n == 0) break;
        got += n;
    }
    r.cut = got > limit;
    r.data.resize(r.cut ? limit : got);
    return r;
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

// Whether the file of `h` has been removed while open: its name goes when the
// last handle is closed, but the file is no longer there to be opened.
static bool delete_pending(HANDLE h) {
    FILE_STANDARD_INFO info{};
    return GetFileInformationByHandleEx(h, FileStandardInfo, &info, sizeof info) && info.DeletePending;
}

File::Named File::named_by(const char* path) const {
    BY_HANDLE_FILE_INFORMATION ours{}, there{};
    if (!is_open() || !GetFileInformationByHandle(as_handle(handle_), &ours)) return Named::other;
    if (delete_pending(as_handle(handle_))) return Named::nothing;
    std::wstring name = windows::widen(path);
    // Only the attributes are asked for, of the name itself: a folder opens too.
    HANDLE h = CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        DWORD err = GetLastError();
        return err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND ? Named::nothing : Named::other;
    }
    bool same = GetFileInformationByHandle(h, &there) &&
                !(there.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) &&
                there.dwVolumeSerialNumber == ours.dwVolumeSerialNumber &&
                there.nFileIndexHigh == ours.nFileIndexHigh && there.nFileIndexLow == ours.nFileIndexLow;
    CloseHandle(h);
    return same ? Named::this_file : Named::other;
}

ReadResult File::read_all(std::size_t limit) const {
    if (!is_open()) return {from_error(ERROR_INVALID_HANDLE), {}, false};
    HANDLE h = as_handle(handle_);
    // Reads at given offsets move the file pointer: it is put back for the writes.
    LARGE_INTEGER zero{}, at{};
    SetFilePointerEx(h, zero, &at, FILE_CURRENT);
    ReadResult r = read_from(h, limit, true);
    SetFilePointerEx(h, at, nullptr, FILE_BEGIN);
    return r;
}

FileStatus open_report(const char* path, File& out) {
    (void)out.close();
    FileStatus status;
    HANDLE h = open_regular(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, status);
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

FileStatus open_reading(const char* path, File& out) {
    (void)out.close();
    FileStatus status;
    HANDLE h = open_regular(path, GENERIC_READ, OPEN_EXISTING, status);
    if (h != INVALID_HANDLE_VALUE) out.handle_ = reinterpret_cast<std::intptr_t>(h);
    return status;
}

FileStatus File::read_some(char* buf, std::size_t size, std::size_t& got) {
    got = 0;
    if (!is_open()) return from_error(ERROR_INVALID_HANDLE);
    DWORD n = 0;
    DWORD want = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (!ReadFile(as_handle(handle_), buf, want, &n, nullptr)) {
        DWORD err = GetLastError();
        if (err == ERROR_HANDLE_EOF || err == ERROR_BROKEN_PIPE) return FileStatus::fine();
        return from_error(err);
    }
    got = n;
    return FileStatus::fine();
}

ReadResult read_file(const char* path, std::size_t limit) {
    FileStatus status;
    HANDLE h = open_regular(path, GENERIC_READ, OPEN_EXISTING, status);
    if (h == INVALID_HANDLE_VALUE) return {status, {}, false};
    ReadResult r = read_from(h, limit, false);
    CloseHandle(h);
    return r;
}

PrivateCopy::~PrivateCopy() { remove(); }

void PrivateCopy::remove() {
    if (hold_ != -1) CloseHandle(as_handle(hold_));
    hold_ = -1;
    if (!path_.empty()) DeleteFileW(windows::widen(path_).c_str());
    if (!folder_.empty()) RemoveDirectoryW(windows::widen(folder_).c_str());
    path_.clear();
    folder_.clear();
}

// A new folder in this user's folder for temporary files, which other users
// cannot enter; the copy is then held open for reading alone, and shared for
// reading alone, so that while it is held no one can write, rename or remove it.
FileStatus PrivateCopy::make(const char* name, std::string_view data) {
    remove();
    wchar_t tmp[MAX_PATH + 1];
    DWORD n = GetTempPathW(MAX_PATH + 1, tmp);
    if (n == 0 || n > MAX_PATH) return from_error(GetLastError());
    static unsigned serial = 0;
    std::wstring folder;
    for (int tries = 0;; ++tries) {
        folder = std::wstring(tmp, n) + L"numerology-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                 std::to_wstring(GetTickCount()) + L"-" + std::to_wstring(serial++);
        if (CreateDirectoryW(folder.c_str(), nullptr)) break;
        DWORD err = GetLastError();
        if (err != ERROR_ALREADY_EXISTS || tries >= 100) return from_error(err);
    }
    folder_ = windows::narrow(folder);
    std::wstring path = folder + L"\\" + windows::widen(name);
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        FileStatus st = from_error(GetLastError());
        remove();
        return st;
    }
    path_ = windows::narrow(path);
    FileStatus st = write_handle(h, data);
    if (!CloseHandle(h) && st) st = from_error(GetLastError());
    if (st) {
        h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                        nullptr);
        if (h == INVALID_HANDLE_VALUE) st = from_error(GetLastError());
        else hold_ = reinterpret_cast<std::intptr_t>(h);
    }
    if (!st) remove();
    return st;
}

bool local_time(std::time_t t, std::tm& out) { return localtime_s(&out, &t) == 0; }

}  // namespace platform
