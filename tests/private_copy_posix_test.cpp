// The private copy handed to the print command, where Unix itself is the case: the
// folders a copy may be made in (shared ones with and without the sticky bit,
// another user's), and the copies that killed programs leave behind.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "folder_fixture.h"
#include "platform/file.h"

namespace {

namespace fs = std::filesystem;

class PrivateCopyTest : public FolderTest {
protected:
    void SetUp() override {
        FolderTest::SetUp();
        const char* was = std::getenv("TMPDIR");
        if (was) old_tmpdir_ = was;
        had_tmpdir_ = was != nullptr;
        here_ = fs::current_path().string();
    }
    void TearDown() override {
        if (had_tmpdir_) setenv("TMPDIR", old_tmpdir_.c_str(), 1);
        else unsetenv("TMPDIR");
        FolderTest::TearDown();
    }
    // A folder of the test's own with the given mode.
    std::string folder(const std::string& name, fs::perms mode) {
        std::string path = here_ + "/" + name;
        fs::create_directories(path);
        fs::permissions(path, mode);
        return path;
    }

    std::string here_;

private:
    std::string old_tmpdir_;
    bool had_tmpdir_ = false;
};

constexpr fs::perms shared = fs::perms::all;  // rwx for everyone, no sticky bit

// A stale copy as a killed program leaves it: its folder and the report in it.
std::string leave_copy(const std::string& in, const std::string& name) {
    std::string f = in + "/" + name;
    fs::create_directory(f);
    fs::permissions(f, fs::perms::owner_all);
    std::ofstream(f + "/Data.txt") << "\tNAME : ASHA DEVI\r\n\tDOB  : 5/3/1980\r\n";
    return f;
}

}  // namespace

// Where others may rename in the folder or in one above it, the copy could be
// swapped for a forgery: that folder is refused by name and /tmp is used under
// the same check. A sticky shared folder, one of the user's own, and a link to
// one of them are fine.
TEST_F(PrivateCopyTest, MadeOnlyWhereNoOneElseCanRenameIt) {
    const std::string open_to_all = folder("open", shared);
    const std::string under_it = folder("open/mine", fs::perms::owner_all);
    const std::string sticky = folder("sticky", shared | fs::perms::sticky_bit);
    const std::string own = folder("own", fs::perms::owner_all);
    fs::create_directory_symlink(own, here_ + "/open/link");
    struct Case {
        std::string tmpdir;
        std::string refused;  // the folder named in the refusal; empty: the copy is made there
    };
    const Case cases[] = {
        {open_to_all, open_to_all},
        {under_it, open_to_all},
        {sticky, ""},
        {own, ""},
        {here_ + "/open/link", ""},  // resolved: the copy goes to the folder it leads to
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    if (geteuid() == 0) {  // a folder of another user: only root can make one
        const std::string theirs = folder("theirs", fs::perms::owner_all);
        ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
        all.push_back({theirs, theirs});
    }
    for (const Case& c : all) {
        SCOPED_TRACE(c.tmpdir);
        setenv("TMPDIR", c.tmpdir.c_str(), 1);
        platform::PrivateCopy copy;
        ASSERT_TRUE(copy.make("Data.txt", "the report"));
        std::string made_in = fs::path(copy.path()).parent_path().parent_path().string();
        if (c.refused.empty()) {
            EXPECT_EQ(made_in, fs::canonical(c.tmpdir).string());
            EXPECT_EQ(copy.notice(), "");
        } else {
            EXPECT_EQ(made_in, fs::canonical("/tmp").string());
            const char* why = c.tmpdir.ends_with("theirs") ? " belongs to another user" : " lets other users rename what is in it";
            EXPECT_EQ(copy.notice(), "TMPDIR " + c.tmpdir + " is refused: " + c.refused + why + "; the copy is in /tmp");
        }
        struct stat st;
        ASSERT_EQ(stat(fs::path(copy.path()).parent_path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        std::ifstream in(copy.path());
        std::string text;
        std::getline(in, text);
        EXPECT_EQ(text, "the report");
    }
}

// A copy whose program was killed (nothing holds its folder) is removed by the
// next program, and only such copies: not one a program still holds, nor one a
// print command it started still holds after it was killed, nor a folder of
// another name; a folder without its copy only once it is a minute old, since a
// program may have only just made it.
TEST_F(PrivateCopyTest, StaleCopiesAreRemovedAndHeldOnesKept) {
    const std::string tmp = folder("tmp", fs::perms::owner_all);
    setenv("TMPDIR", tmp.c_str(), 1);
    const std::string stale = leave_copy(tmp, "numerology-print-Ab3dE9");
    const std::string other_name = leave_copy(tmp, "numerology-test-1");
    const std::string young = tmp + "/numerology-print-young1";
    const std::string old_empty = tmp + "/numerology-print-old123";
    fs::create_directory(young);
    fs::create_directory(old_empty);
    struct timespec long_ago[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, old_empty.c_str(), long_ago, 0), 0);

    platform::PrivateCopy ours;  // this program's, held
    ASSERT_TRUE(ours.make("Data.txt", "ours"));

    // One whose program is gone while the print command it started runs on: the
    // command holds what it inherited.
    const std::string printing = leave_copy(tmp, "numerology-print-prt123");
    int held[2], done[2];
    ASSERT_EQ(pipe(held), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t command = fork();
    if (command == 0) {
        int dir = open(printing.c_str(), O_RDONLY | O_DIRECTORY);
        flock(dir, LOCK_EX);
        char c;
        (void)!write(held[1], "x", 1);
        (void)!read(done[0], &c, 1);  // until the test is done with it
        _exit(0);
    }
    char c;
    ASSERT_EQ(read(held[0], &c, 1), 1);

    platform::remove_stale_copies();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(old_empty));
    EXPECT_TRUE(fs::exists(young));
    EXPECT_TRUE(fs::exists(other_name + "/Data.txt"));
    EXPECT_TRUE(fs::exists(ours.path()));
    EXPECT_TRUE(fs::exists(printing + "/Data.txt"));

    (void)!write(done[1], "x", 1);
    waitpid(command, nullptr, 0);
    platform::remove_stale_copies();
    EXPECT_FALSE(fs::exists(printing));
    EXPECT_TRUE(fs::exists(ours.path()));
    for (int fd : {held[0], held[1], done[0], done[1]}) close(fd);
}
