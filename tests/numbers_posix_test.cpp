// The report and the log where Unix itself is part of the case: a file size limit,
// two processes appending at once, a folder without write permission, FIFOs,
// sockets, symbolic and hard links in the files' place, flock and POSIX record
// locks held by another program, and the modes of the files made.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "numbers/numbers.h"
#include "numbers_fixture.h"
#include "platform/file.h"
#include "report/files.h"

TEST_F(NumbersTest, FullDiskKeepsTheLogWholeAndSaysSo) {
    std::ofstream("numerology.txt", std::ios::binary) << "earlier entry\r\n";
    term.type("RAM\nN\n05-03-1980\nN\n ");
    std::vector<std::string> told;
    term.on_present = [&](const platform::TextScreen& s) {
        std::string r = s.row_text(25);
        if (r[0] == 'C' && (told.empty() || told.back() != r)) told.push_back(r);
    };
    {
        FileSizeLimit limit(60);
        name();
        number();
        fpp.close();
    }
    EXPECT_EQ(slurp("numerology.txt"), "earlier entry\r\n");  // no half entry
    EXPECT_EQ(slurp("Data.txt").size(), 60u);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].substr(0, 41), "Cannot write Data.txt: File too large    ");
    EXPECT_EQ(told[1].substr(0, 47), "Cannot write numerology.txt: File too large    ");
}

TEST_F(NumbersTest, TwoProgramsAppendingNeverMixTheirEntries) {
    const int entries = 300;
    pid_t children[2];
    for (int who = 0; who < 2; ++who) {
        children[who] = fork();
        if (children[who] == 0) {
            for (int i = 0; i < entries; ++i) {
                report::Log log;
                log.printf("\nDATE : entry %d of %c\nNAME : %s", i, 'A' + who, std::string(200, 'A' + who).c_str());
                log.printf("\nDOB  : 1/1/2000\n\t\t\t--------------\n");
                log.commit();
            }
            _exit(0);
        }
    }
    for (pid_t c : children) {
        int status = 0;
        waitpid(c, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    expect_whole_entries(slurp("numerology.txt"), entries);
}

namespace {

// Runs `body` as the unprivileged user "nobody" when the tests run as root (as in
// CI), since permissions do not bind the superuser; otherwise runs it here. The
// child's failures print as usual and fail the test through its exit status.
void as_unprivileged(const std::filesystem::path& dir, const std::function<void()>& body) {
    if (geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t nobody = 65534;
    ASSERT_EQ(chown(dir.c_str(), nobody, nobody), 0);
    std::fflush(stdout);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool dropped = setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0 && geteuid() == nobody;
        EXPECT_TRUE(dropped);
        if (dropped) body();
        std::fflush(stdout);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    EXPECT_TRUE(passed) << "the run as nobody failed (wait status " << status << ")";
}

}  // namespace

TEST_F(NumbersTest, ReadOnlyFolderIsToldAndTheNextCustomerTriesAgain) {
    // The folder by the path "." alone: its parents may be closed to the user.
    as_unprivileged(dir_, [this] {
        std::filesystem::permissions(".", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        term.type("RAM\nN\n05-03-1980\nN\n ");
        std::vector<std::string> told;
        term.on_present = [&](const platform::TextScreen& s) {
            std::string r = s.row_text(25);
            if (r[0] == 'C' && (told.empty() || told.back() != r)) told.push_back(r);
        };
        name();
        number();
        fpp.close();
        // Both problems are kept, the report's first.
        ASSERT_EQ(told.size(), 2u);
        EXPECT_EQ(told[0].substr(0, 41), "Cannot open Data.txt: Permission denied  ");
        EXPECT_EQ(told[1].substr(0, 41), "Cannot open numerology.txt: Permission de");
        std::filesystem::permissions(".", std::filesystem::perms::owner_all);
        term.type("SITA\nN\n05-03-1980\nN\n ");
        name();
        number();
        fpp.close();
        EXPECT_NE(slurp("numerology.txt").find("NAME : SITA"), std::string::npos);
        EXPECT_NE(slurp("Data.txt").find("NAME : SITA"), std::string::npos);
    });
}

namespace {

// Puts something that is not a regular file, or a symbolic link, at `path`.
// Returns a descriptor to keep open while the test runs (a FIFO's reader, a
// socket), or -1.
enum class Hostile { folder, fifo, fifo_with_reader, socket, link_to_file, dangling_link, link_to_folder, hard_link };

int make_hostile(const char* path, Hostile kind) {
    switch (kind) {
        case Hostile::folder: std::filesystem::create_directory(path); return -1;
        case Hostile::fifo: mkfifo(path, 0644); return -1;
        case Hostile::fifo_with_reader: mkfifo(path, 0644); return open(path, O_RDONLY | O_NONBLOCK);
        case Hostile::socket: {
            int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            std::strncpy(a.sun_path, path, sizeof a.sun_path - 1);
            bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
            listen(fd, 1);
            return fd;
        }
        case Hostile::link_to_file:
            std::ofstream("target", std::ios::binary) << "someone else's file\n";
            std::filesystem::create_symlink("target", path);
            return -1;
        case Hostile::dangling_link: std::filesystem::create_symlink("elsewhere/new.txt", path); return -1;
        case Hostile::link_to_folder:
            std::filesystem::create_directory("elsewhere");
            std::filesystem::create_symlink("elsewhere", path);
            return -1;
        case Hostile::hard_link:  // a backup made with hard links, a report kept with ln
            std::ofstream("kept", std::ios::binary) << "someone else's file\n";
            std::filesystem::create_hard_link("kept", path);
            return -1;
    }
    return -1;
}

}  // namespace

TEST_F(NumbersTest, OnlyRegularFilesAreWrittenAndLinksAreNeverFollowed) {
    struct Case {
        Hostile kind;
        const char* why;
    };
    const Case cases[] = {
        {Hostile::folder, "Is a directory"},           {Hostile::fifo, "Not a regular file"},
        {Hostile::fifo_with_reader, "Not a regular file"}, {Hostile::socket, "Not a regular file"},
        {Hostile::link_to_file, "Is a symbolic link"}, {Hostile::dangling_link, "Is a symbolic link"},
        {Hostile::link_to_folder, "Is a symbolic link"}, {Hostile::hard_link, "Has more than one hard link"},
    };
    for (const char* path : {report::report_path, report::log_path}) {
        const bool is_report = path == std::string(report::report_path);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(path) + ": " + c.why + " " + std::to_string(static_cast<int>(c.kind)));
            for (const auto& e : std::filesystem::directory_iterator(dir_)) std::filesystem::remove_all(e.path());
            (void)report::take_problem(SIZE_MAX);
            con::install(term = platform::Headless());
            int keep = make_hostile(path, c.kind);
            std::vector<std::string> told;
            term.on_present = [&](const platform::TextScreen& s) {
                std::string r = s.row_text(25);
                if (r[0] != ' ' && (told.empty() || told.back() != r)) told.push_back(r);
            };
            term.type("RAM\nN\n05-03-1980\nN\n ");
            alarm(10);  // a blocking open would hang here for good
            name();
            number();
            alarm(0);
            fpp.close();
            ASSERT_FALSE(told.empty());
            EXPECT_EQ(told[0].substr(0, 79), (std::string("Cannot open ") + path + ": " + c.why).append(79, ' ').substr(0, 79));
            EXPECT_EQ(fpp.complete(), !is_report);
            // The other file is written as usual.
            if (is_report) {
                EXPECT_NE(slurp("numerology.txt").find("NAME : RAM"), std::string::npos);
            } else {
                EXPECT_NE(slurp("Data.txt").find("Unfavourable Number : 2."), std::string::npos);
            }
            // Nothing reached through the link, and nothing created elsewhere.
            if (c.kind == Hostile::link_to_file) {
                EXPECT_EQ(slurp("target"), "someone else's file\n");
            }
            if (c.kind == Hostile::dangling_link) {
                EXPECT_FALSE(std::filesystem::exists("elsewhere"));
            }
            if (c.kind == Hostile::link_to_folder) {
                EXPECT_TRUE(std::filesystem::is_empty("elsewhere"));
            }
            if (c.kind == Hostile::hard_link) {
                EXPECT_EQ(slurp("kept"), "someone else's file\n");
            }
            if (c.kind == Hostile::fifo_with_reader) {
                char buf[16];
                EXPECT_LE(read(keep, buf, sizeof buf), 0);
            }
            if (keep >= 0) close(keep);
        }
    }
}

TEST_F(NumbersTest, ReportHeldByAnotherConsultationIsLeftAloneAndTheLogStillWritten) {
    std::ofstream("Data.txt", std::ios::binary) << "the other customer's report\r\n";
    int other = open("Data.txt", O_WRONLY);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    term.type("RAM\nN\n05-03-1980\nN\n ");
    name();
    EXPECT_EQ(row(25).substr(0, 79),
              std::string("Data.txt is in use by another consultation in this folder").append(79, ' ').substr(0, 79));
    EXPECT_EQ(attr_at(1, 25), 0x0C);
    number();
    EXPECT_FALSE(fpp.complete());
    fpp.close();
    EXPECT_EQ(slurp("Data.txt"), "the other customer's report\r\n");
    EXPECT_NE(slurp("numerology.txt").find("NAME : RAM\r\nDOB  : 5/3/1980"), std::string::npos);

    // Once the other one lets go, the next customer has the report again.
    close(other);
    term.type("SITA\nN\n");
    name();
    EXPECT_TRUE(fpp.complete());
    fpp.close();
    EXPECT_NE(slurp("Data.txt").find("NAME : SITA"), std::string::npos);
}

TEST_F(NumbersTest, ReportIsLockedFromNameEntryOnAndNeverEmptiedByASecondOpen) {
    term.type("RAM\nN\n");
    name();
    int other = open("Data.txt", O_RDONLY);
    EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), -1);
    platform::File second;
    EXPECT_EQ(platform::open_report("Data.txt", second).kind, platform::FileStatus::in_use);
    EXPECT_FALSE(second.is_open());
    fpp.close();
    EXPECT_NE(slurp("Data.txt").find("NAME : RAM"), std::string::npos);  // the second open emptied nothing
    EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    close(other);
}

// Customers' names and dates of birth: new files are the owner's alone whatever
// the umask allows; a file that is already there keeps the mode it was given.
TEST_F(NumbersTest, NewCustomerFilesAreTheOwnersAloneAndOldOnesKeepTheirMode) {
    auto mode = [](const char* path) {
        struct stat st {};
        EXPECT_EQ(stat(path, &st), 0) << path;
        return st.st_mode & 07777;
    };
    mode_t old_mask = umask(022);
    for (bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "files already there, 0644" : "new files");
        std::filesystem::remove("Data.txt");
        std::filesystem::remove("numerology.txt");
        if (existing) {
            for (const char* f : {"Data.txt", "numerology.txt"}) {
                std::ofstream(f) << "";
                chmod(f, 0644);
            }
        }
        term.type("RAM\nN\n05-03-1980\nN\n ");
        name();
        number();
        fpp.close();
        EXPECT_EQ(mode("Data.txt"), existing ? 0644u : 0600u);
        EXPECT_EQ(mode("numerology.txt"), existing ? 0644u : 0600u);
    }
    umask(old_mask);
}

TEST_F(NumbersTest, ALogProblemNeverHidesAReportProblem) {
    // The log is checked first, but the report's problem is the one to see first.
    std::filesystem::create_directory("numerology.txt");
    mkfifo("Data.txt", 0644);
    std::vector<std::string> told;
    term.on_present = [&](const platform::TextScreen& s) {
        std::string r = s.row_text(25);
        if (r[0] != ' ' && (told.empty() || told.back() != r)) told.push_back(r);
    };
    term.type("RAM\nN\n05-03-1980\nN\n ");
    alarm(10);
    name();
    number();
    alarm(0);
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told[0].substr(0, 41), "Cannot open Data.txt: Not a regular file ");
    EXPECT_EQ(told[1].substr(0, 43), "Cannot open numerology.txt: Is a directory ");
}

namespace {

enum class LockKind { flock_lock, fcntl_lock, lockf_lock };

// Takes a write lock of `kind` on `path` without waiting, in this process.
bool take_lock(const char* path, LockKind kind) {
    int fd = open(path, O_RDWR);
    if (fd < 0) return false;
    switch (kind) {
    case LockKind::flock_lock: return flock(fd, LOCK_EX | LOCK_NB) == 0;
    case LockKind::fcntl_lock: {
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        return fcntl(fd, F_SETLK, &fl) == 0;
    }
    case LockKind::lockf_lock: return lockf(fd, F_TLOCK, 0) == 0;
    }
    return false;
}

// Another program that holds a lock of one kind on `path` until told to let go.
class OtherLocker {
public:
    using Kind = LockKind;
    OtherLocker(const char* path, Kind kind) {
        int ready[2], go[2];
        if (pipe(ready) != 0 || pipe(go) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            close(go[1]);
            char c = take_lock(path, kind) ? 'y' : 'n';
            (void)!write(ready[1], &c, 1);
            (void)!read(go[0], &c, 1);
            _exit(0);
        }
        close(ready[1]);
        close(go[0]);
        char c = 'n';
        locked_ = read(ready[0], &c, 1) == 1 && c == 'y';
        close(ready[0]);
        go_ = go[1];
    }
    ~OtherLocker() {
        if (go_ >= 0) close(go_);  // the child reads the end of the pipe and goes
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    bool locked() const { return locked_; }

private:
    pid_t pid_ = -1;
    int go_ = -1;
    bool locked_ = false;
};

// Whether another program can take a lock of `kind` on `path` now.
bool other_could_lock(const char* path, LockKind kind) {
    pid_t pid = fork();
    if (pid == 0) _exit(take_lock(path, kind) ? 0 : 1);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// Whatever kind of lock another program takes on the report, flock or a POSIX
// record lock, the consultation leaves the file alone; and the report it holds is
// locked for each kind, so such a program sees it in use.
TEST_F(NumbersTest, EveryKindOfLockIsRespectedBothWays) {
    for (LockKind kind : {LockKind::flock_lock, LockKind::fcntl_lock, LockKind::lockf_lock}) {
        SCOPED_TRACE(static_cast<int>(kind));
        std::ofstream("Data.txt", std::ios::binary) << "the other program's report\r\n";
        {
            OtherLocker other("Data.txt", kind);
            ASSERT_TRUE(other.locked());
            platform::File f;
            EXPECT_EQ(platform::open_report("Data.txt", f).kind, platform::FileStatus::in_use);
            EXPECT_FALSE(f.is_open());
            EXPECT_EQ(slurp("Data.txt"), "the other program's report\r\n");
        }
        platform::File f;
        ASSERT_TRUE(platform::open_report("Data.txt", f));
        EXPECT_FALSE(other_could_lock("Data.txt", kind));
        // A read of the file by name in this program does not let the lock go.
        (void)platform::read_file("Data.txt", 100);
        EXPECT_FALSE(other_could_lock("Data.txt", kind));
        ASSERT_TRUE(f.close());
        EXPECT_TRUE(other_could_lock("Data.txt", kind));
    }
}
