// Printing: the print command run without a shell, the report's path as its one
// argument, in a session of its own without the terminal (standard input from the
// null device), its output and errors collected for the screen to show. While it runs the program keeps watching its keyboard and
// its signals: Ctrl-C cancels the printing, a request to end stops the command
// and then ends the program.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "platform/posix/terminal.h"
#include "platform/system.h"

extern char** environ;

namespace platform::posix {

namespace {

constexpr int grace_ms = 2000;                    // for the command to stop when asked
constexpr std::size_t output_limit = 64 * 1024;    // what is kept of its output

// Reads what the command has written so far; false at the end of its output.
bool collect_output(int fd, PrintResult& result) {
    char buf[4096];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0) {
            std::size_t room = output_limit - std::min(output_limit, result.output.size());
            result.output.append(buf, std::min(room, static_cast<std::size_t>(n)));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return n < 0 && errno == EAGAIN;
        }
    }
}

int exit_status(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 0;
}

// Asks the command (and whatever it started) to stop, then makes it.
int stop_command(pid_t pid) {
    kill(-pid, SIGTERM);
    kill(-pid, SIGCONT);
    int status = 0;
    for (int waited = 0; waited < grace_ms; waited += 20) {
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno != EINTR)) return exit_status(status);
        usleep(20000);
    }
    kill(-pid, SIGKILL);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return exit_status(status);
}

// Starts the print command on `path`, without a shell, standard input from the
// null device, its output and errors into a pipe whose reading end (not
// blocking) comes back in `output`. False when it could not be started.
bool start_printing(const std::string& print_command, const std::string& path, const posix_spawnattr_t& attr,
                    pid_t& pid, int& output) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return false;
    fcntl(out[0], F_SETFL, fcntl(out[0], F_GETFL) | O_NONBLOCK);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    std::string command = print_command;
    // A file name that starts with a dash must not read as an option.
    std::string file = (!path.empty() && path[0] == '-') ? "./" + path : path;
    char* argv[] = {command.data(), file.data(), nullptr};
    int rc = posix_spawnp(&pid, command.c_str(), &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);  // only the command holds the writing end, so its output ends when it does
    if (rc != 0) {
        ::close(out[0]);
        return false;
    }
    output = out[0];
    return true;
}

}  // namespace

PrintResult Terminal::print(const std::string& path) {
    PrintResult result;

    // The command starts with plain signal handling, whatever ours are, in a
    // session of its own: it has no controlling terminal, so it can neither read
    // the keyboard nor change the terminal's modes (and be stopped for trying), and
    // its process group is its own, so that stopping it reaches what it started.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    signals::child_defaults(&defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

    pid_t pid = -1;
    signals::child = 0;
    int output = -1;
    bool started = start_printing(print_command, path, attr, pid, output);
    posix_spawnattr_destroy(&attr);
    if (!started) return result;
    result.started = true;

    // Until the command has ended: its output, the keyboard and the signals. Its
    // output is read up to its end, but a process it left behind holding the
    // pipe does not keep us.
    print_flags.printing = true;
    print_flags.cancel = false;
    bool output_open = true;
    int status = 0;
    try {
        for (;;) {
            signals::child = 0;
            pid_t r = waitpid(pid, &status, WNOHANG);
            if (r == pid || (r < 0 && errno == ECHILD)) {
                if (output_open) collect_output(output, result);
                result.status = exit_status(status);
                break;
            }
            handle_signals(true);
            if (print_flags.cancel) {
                result.cancelled = true;
                result.status = stop_command(pid);
                if (output_open) collect_output(output, result);
                break;
            }
            pollfd fds[4];
            nfds_t n = 0;
            if (signals::wake_fd() >= 0) fds[n++] = {signals::wake_fd(), POLLIN, 0};
            if (signals::stop_fd() >= 0) fds[n++] = {signals::stop_fd(), POLLIN, 0};
            int out_slot = output_open ? static_cast<int>(n) : -1;
            if (output_open) fds[n++] = {output, POLLIN, 0};
            int in_slot = input_ended ? -1 : static_cast<int>(n);
            if (!input_ended) fds[n++] = {STDIN_FILENO, POLLIN, 0};
            if (signals::child || signals::pending()) continue;
            // A child that ends sends SIGCHLD, which wakes this; the time limit
            // covers a command that closed its output without ending.
            int got = poll(fds, n, output_open ? -1 : 200);
            if (got <= 0) continue;
            if (out_slot >= 0 && fds[out_slot].revents) output_open = collect_output(output, result);
            if (in_slot >= 0 && fds[in_slot].revents) read_input();
        }
    } catch (const Quit&) {
        print_flags.printing = false;
        ::close(output);
        stop_command(pid);
        throw;
    }
    print_flags.printing = false;
    ::close(output);
    return result;
}

}  // namespace platform::posix

namespace platform {

// At a shell: the command in our own process group, so that Ctrl-C reaches it as
// it would any command; meanwhile this program lets Ctrl-C pass, as system()
// does, to clear up after it and tell the printing cancelled.
PrintResult print_plain(const std::string& command, const std::string& path) {
    PrintResult result;
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    struct sigaction ignore {}, old_int {}, old_quit {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGQUIT, &ignore, &old_quit);

    pid_t pid = -1;
    int output = -1;
    bool started = posix::start_printing(command, path, attr, pid, output);
    posix_spawnattr_destroy(&attr);
    if (started) {
        result.started = true;
        // Its output up to its end, but a process it left behind holding the pipe
        // does not keep us once it has ended.
        bool open = true;
        int status = 0;
        for (;;) {
            pid_t r = waitpid(pid, &status, WNOHANG);
            if (r == pid || (r < 0 && errno != EINTR)) break;
            pollfd fd{output, POLLIN, 0};
            if (open && poll(&fd, 1, 100) > 0) open = posix::collect_output(output, result);
            else if (!open) usleep(20000);
        }
        if (open) posix::collect_output(output, result);
        result.status = posix::exit_status(status);
        result.cancelled = WIFSIGNALED(status) && (WTERMSIG(status) == SIGINT || WTERMSIG(status) == SIGQUIT);
        ::close(output);
    }
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    return result;
}

}  // namespace platform
