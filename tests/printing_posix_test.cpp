// How the print command is started: without a shell, the report's path as its one
// argument, standard input from the null device, its output and errors to the
// program, in a session of its own. A recorder stands in for the command and
// writes down what it was given.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/posix/terminal.h"

namespace {

namespace fs = std::filesystem;

class PrintSpawnTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("numerology-print-" + std::to_string(getpid()));
        fs::create_directories(dir);
        recorder = (dir / "recorder").string();
        std::ofstream(recorder) << "#!/bin/sh\n"
                                   "echo \"arguments: $#: $*\"\n"
                                   "echo \"input: $(readlink /proc/$$/fd/0)\"\n"
                                   "read -r pid comm state ppid group session rest < /proc/$$/stat\n"
                                   "[ \"$session\" = \"$$\" ] && echo 'session: its own'\n"
                                   "[ \"$group\" = \"$$\" ] && echo 'group: its own'\n"
                                   "echo 'to the errors' >&2\n"
                                   "exit 3\n";
        fs::permissions(recorder, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(dir); }

    // What the command wrote, and its exit status. Our own standard input is a
    // pipe meanwhile, so that the command's is the null device only if it is given it.
    std::pair<std::string, int> run(const std::string& command, const std::string& path) {
        int out[2], in[2];
        EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
        EXPECT_EQ(pipe(in), 0);
        int saved_in = dup(STDIN_FILENO);
        dup2(in[0], STDIN_FILENO);
        pid_t pid = platform::posix::spawn_print(command, path, out[1]);
        dup2(saved_in, STDIN_FILENO);
        close(saved_in);
        close(in[0]);
        close(in[1]);
        close(out[1]);
        std::string said;
        char buf[1024];
        for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<std::size_t>(n));
        close(out[0]);
        int status = -1;
        if (pid > 0) waitpid(pid, &status, 0);
        return {said, pid > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

    fs::path dir;
    std::string recorder;
};

TEST_F(PrintSpawnTest, TheCommandGetsThePathTheNullDeviceAndASessionOfItsOwn) {
    auto [said, status] = run(recorder, "/tmp/numerology-copy/Data.txt");
    EXPECT_EQ(said,
              "arguments: 1: /tmp/numerology-copy/Data.txt\n"
              "input: /dev/null\n"
              "session: its own\n"
              "group: its own\n"
              "to the errors\n");
    EXPECT_EQ(status, 3);
}

TEST_F(PrintSpawnTest, APathThatLooksLikeAnOptionIsNotOneAndNoShellReadsIt) {
    EXPECT_EQ(run(recorder, "-P $HOME;x").first.substr(0, 26), "arguments: 1: ./-P $HOME;x");
}

TEST_F(PrintSpawnTest, ACommandThatCannotRunIsNoProcess) {
    int out[2];
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    EXPECT_EQ(platform::posix::spawn_print((dir / "no-such-command").string(), "Data.txt", out[1]), -1);
    close(out[0]);
    close(out[1]);
}

}  // namespace
