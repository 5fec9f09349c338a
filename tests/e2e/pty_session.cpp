// The child runs on the slave side of a pseudo-terminal; we hold the master and
// replay every byte into a libvterm screen of the same size. libvterm answers the
// child's terminal queries through its output callback, as a real terminal would.
#include "pty_session.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <utmp.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <grp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <array>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace e2e {

namespace {

using clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A test runner without a terminal may start us with 0, 1 or 2 closed; fill them
// so that pipes and ptys we open never take those numbers.
[[maybe_unused]] const bool std_fds_ready = [] {
    // open returns the lowest free number, so counting upwards fills each gap with its own number:
    // with 0 and 2 closed, the first pass gets 0 and the third gets 2. run_piped relies on this,
    // because its dup2 steps onto 0, 1 and 2 must not overwrite a descriptor that a later step
    // still copies from.
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDWR);
    return true;
}();

// Reads errno when called, so a caller that cleans up first has to save errno and put it back, as
// the fork failure path does.
std::string sys_error(const std::string& what) { return what + ": " + std::strerror(errno); }

// Lead byte first, then six bits per following byte. U+2502 takes the three-byte branch: 0xE0 | 2
// gives E2, 0x80 | 0x14 gives 94 and 0x80 | 0x02 gives 82.
void append_utf8(std::string& s, std::uint32_t cp) {
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    } else {
        s += char(0xF0 | (cp >> 18));
        s += char(0x80 | ((cp >> 12) & 0x3F));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    }
}

// Clamped at both ends for poll: a negative timeout would make it wait for ever, and a long one
// must fit an int. Fractions are cut off, so less than a millisecond left counts as 0, which the
// callers take as time up.
int ms_left(clock::time_point deadline) {
    auto left = std::chrono::duration_cast<milliseconds>(deadline - clock::now()).count();
    return left < 0 ? 0 : int(left > INT_MAX ? INT_MAX : left);
}

Colour from_vterm(const VTermColor& c) {
    Colour out;
    // Tested first because libvterm keeps the default marks as extra bits beside the indexed or
    // RGB type. A default colour would otherwise pass for an ordinary one.
    if (VTERM_COLOR_IS_DEFAULT_FG(&c) || VTERM_COLOR_IS_DEFAULT_BG(&c)) return out;
    if (VTERM_COLOR_IS_INDEXED(&c)) {
        out.kind = Colour::Kind::indexed;
        out.index = c.indexed.idx;
    } else {
        out.kind = Colour::Kind::rgb;
        out.r = c.rgb.red;
        out.g = c.rgb.green;
        out.b = c.rgb.blue;
    }
    return out;
}

// A cell never written holds 0 and becomes a space, which keeps the columns of a row aligned.
// Combining characters follow their base character in the same cell. Callers must first sort out
// the value -1 that marks the right half of a wide glyph; it is not a character.
std::string cell_text(const VTermScreenCell& c) {
    if (c.chars[0] == 0) return " ";
    std::string s;
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i]; ++i) append_utf8(s, c.chars[i]);
    return s;
}

// PC colour -> ANSI colour index on a 16-colour terminal; the map is its own inverse.
constexpr int pc_ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// One reference colour and, in pc, the PC colour number from 0 to 15 that nearest_pc answers for
// it.
struct Rgb {
    int r, g, b, pc;
};

// Reference RGB values that an RGB cell may carry for a PC colour: the VGA text
// palette, xterm's default 16 colours (as ANSI order mapped to PC), and libvterm's.
constexpr Rgb references[] = {
    {0x00, 0x00, 0x00, 0}, {0x00, 0x00, 0xAA, 1}, {0x00, 0xAA, 0x00, 2},
    {0x00, 0xAA, 0xAA, 3}, {0xAA, 0x00, 0x00, 4}, {0xAA, 0x00, 0xAA, 5},
    {0xAA, 0x55, 0x00, 6}, {0xAA, 0xAA, 0xAA, 7}, {0x55, 0x55, 0x55, 8},
    {0x55, 0x55, 0xFF, 9}, {0x55, 0xFF, 0x55, 10}, {0x55, 0xFF, 0xFF, 11},
    {0xFF, 0x55, 0x55, 12}, {0xFF, 0x55, 0xFF, 13}, {0xFF, 0xFF, 0x55, 14},
    {0xFF, 0xFF, 0xFF, 15},
    // xterm
    {0xCD, 0x00, 0x00, 4}, {0x00, 0xCD, 0x00, 2}, {0xCD, 0xCD, 0x00, 6},
    {0x00, 0x00, 0xEE, 1}, {0xCD, 0x00, 0xCD, 5}, {0x00, 0xCD, 0xCD, 3},
    {0xE5, 0xE5, 0xE5, 7}, {0x7F, 0x7F, 0x7F, 8}, {0xFF, 0x00, 0x00, 12},
    {0x00, 0xFF, 0x00, 10}, {0xFF, 0xFF, 0x00, 14}, {0x5C, 0x5C, 0xFF, 9},
    {0xFF, 0x00, 0xFF, 13}, {0x00, 0xFF, 0xFF, 11},
    // libvterm
    {0xE0, 0x00, 0x00, 4}, {0x00, 0xE0, 0x00, 2}, {0xE0, 0xE0, 0x00, 6},
    {0x00, 0x00, 0xE0, 1}, {0xE0, 0x00, 0xE0, 5}, {0x00, 0xE0, 0xE0, 3},
    {0xE0, 0xE0, 0xE0, 7}, {0x80, 0x80, 0x80, 8}, {0xFF, 0x40, 0x40, 12},
    {0x40, 0xFF, 0x40, 10}, {0xFF, 0xFF, 0x40, 14}, {0x40, 0x40, 0xFF, 9},
    {0xFF, 0x40, 0xFF, 13}, {0x40, 0xFF, 0xFF, 11},
};

// Smallest squared distance over all references. Several rows may lead to one PC colour, and that
// matters: CD CD 00 matches an xterm row exactly and gives 6, while among the VGA rows alone FF FF
// 55 (distance 12225) would beat AA 55 00 (15625) and give 14.
int nearest_pc(int r, int g, int b) {
    int best = 0;
    long best_d = LONG_MAX;
    for (const Rgb& ref : references) {
        long d = long(r - ref.r) * (r - ref.r) + long(g - ref.g) * (g - ref.g) +
                 long(b - ref.b) * (b - ref.b);
        // Strictly less, so on a tie the earlier row of the table wins.
        if (d < best_d) {
            best_d = d;
            best = ref.pc;
        }
    }
    return best;
}

// xterm's 256-colour palette beyond the first 16: a 6x6x6 cube, then 24 greys.
void xterm_rgb(int index, int& r, int& g, int& b) {
    // The greys run from 8 at index 232 to 238 at index 255.
    if (index >= 232) {
        r = g = b = 8 + 10 * (index - 232);
        return;
    }
    // Expects 16 or more, since pc_colour answers 0 to 15 itself. The cube is counted in base 6
    // with red as the highest digit: 208 gives 192, digits 5, 2, 0, and so the levels 255, 135, 0.
    int i = index - 16;
    auto level = [](int v) { return v == 0 ? 0 : 55 + 40 * v; };
    r = level(i / 36);
    g = level((i / 6) % 6);
    b = level(i % 6);
}

// Builds the environment from fixed values instead of copying the test runner's, of which only
// PATH comes through. The map holds one entry per name, so an override replaces a default and does
// not appear twice.
std::vector<std::string> child_env(const Launch& launch, const std::string& cwd) {
    std::map<std::string, std::string> env;
    const char* path = getenv("PATH");
    env["PATH"] = path ? path : "/usr/local/bin:/usr/bin:/bin";
    env["HOME"] = cwd;
    env["TERM"] = "xterm-256color";
    env["LANG"] = "C.UTF-8";
    env["LC_ALL"] = "C.UTF-8";
    // Applied after the defaults so that the test has the last word. An entry without a value
    // removes the variable: TERM with no value starts the program with no TERM at all.
    for (const auto& [name, value] : launch.env) {
        if (value)
            env[name] = *value;
        else
            env.erase(name);
    }
    std::vector<std::string> out;
    for (const auto& [name, value] : env) out.push_back(name + "=" + value);
    return out;
}

// The pointers lead into the strings of v, so v must outlive the result and must not change
// meanwhile. The closing null is how exec finds the end of the list.
std::vector<char*> c_strings(std::vector<std::string>& v) {
    std::vector<char*> out;
    for (auto& s : v) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Everything exec needs, prepared before the fork so the child only calls exec.
struct ChildStart {
    explicit ChildStart(const Launch& launch)
        : cwd(std::filesystem::absolute(launch.cwd).string()), env_s(child_env(launch, cwd)),
          argv_s{launch.program} {
        // By convention argv[0] is the program itself; the test's arguments follow. The pointer
        // lists are built only after this, as growing argv_s could move its strings.
        argv_s.insert(argv_s.end(), launch.args.begin(), launch.args.end());
        envp = c_strings(env_s);
        argv = c_strings(argv_s);
    }
    // Declared before env_s because members are initialised in this order and child_env takes cwd
    // for HOME. A copy of the struct would keep pointers into the strings of the one it was copied
    // from.
    std::string cwd;
    std::vector<std::string> env_s, argv_s;
    std::vector<char*> envp, argv;
};

// Fills in either the exit code or the signal. A status that is neither, such as a stop, leaves
// the result as it was constructed.
ExitStatus decode_status(int st) {
    ExitStatus s;
    if (WIFEXITED(st)) {
        s.exited = true;
        s.code = WEXITSTATUS(st);
    } else if (WIFSIGNALED(st)) {
        s.signal = WTERMSIG(st);
    }
    return s;
}

std::string describe(const ExitStatus& s) {
    if (s.exited) return "exited with status " + std::to_string(s.code);
    return std::string("killed by signal ") + std::to_string(s.signal) + " (" +
           strsignal(s.signal) + ")";
}

}  // namespace

std::string_view keys::f(int n) {
    // The numbers in the longer sequences have gaps (15 is followed by 17, 21 by 23), so a table
    // is used and not a formula.
    static constexpr std::string_view table[] = {
        "\x1bOP",   "\x1bOQ",   "\x1bOR",   "\x1bOS",   "\x1b[15~", "\x1b[17~",
        "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~", "\x1b[23~", "\x1b[24~"};
    if (n < 1 || n > 12) throw std::out_of_range("no such function key");
    return table[n - 1];
}

// Brings the three ways a cell can carry a colour down to a PC colour number from 0 to 15. The
// terminal's own default gives -1, which keeps it apart from black, number 0.
int pc_colour(const Colour& c) {
    switch (c.kind) {
    case Colour::Kind::standard:
        return -1;
    case Colour::Kind::indexed:
        // The low three bits are swapped between the two orders and the bright half stays the
        // bright half: ANSI 12 is pc_ansi[4] = 1 plus 8, so 9.
        if (c.index >= 0 && c.index < 16) return pc_ansi[c.index % 8] + (c.index >= 8 ? 8 : 0);
        {
            int r, g, b;
            xterm_rgb(c.index, r, g, b);
            return nearest_pc(r, g, b);
        }
    case Colour::Kind::rgb:
        return nearest_pc(c.r, c.g, c.b);
    }
    return -1;
}

// libvterm's C callbacks, forwarding to the session.
struct VtermCallbacks {
    static int settermprop(VTermProp prop, VTermValue* val, void* user) {
        auto* s = static_cast<PtySession*>(user);
        if (prop == VTERM_PROP_CURSORVISIBLE) s->cursor_visible_ = val->boolean;
        if (prop == VTERM_PROP_ALTSCREEN) {
            // Counts only the change from main to alternate screen, so it must look at the old
            // value before the next line replaces it. A program that asks twice in a row is
            // counted once.
            if (val->boolean && !s->alt_screen_) ++s->alt_entries_;
            s->alt_screen_ = val->boolean;
        }
        return 1;
    }
    static int bell(void* user) {
        ++static_cast<PtySession*>(user)->bells_;
        return 1;
    }
    // libvterm hands over each line that scrolls off the top. The text is copied without trailing
    // blanks, and the right halves of wide glyphs are left out so that each glyph appears once.
    static int sb_pushline(int cols, const VTermScreenCell* cells, void* user) {
        std::string line;
        for (int i = 0; i < cols; ++i)
            if (cells[i].chars[0] != uint32_t(-1)) line += cell_text(cells[i]);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        static_cast<PtySession*>(user)->scrollback_.push_back(line);
        return 1;
    }
    // Writing to the master makes the reply arrive at the child as if it had been typed. This runs
    // inside vterm_input_write, that is, while feed is handing over the child's output.
    static void output(const char* s, size_t len, void* user) {
        auto* self = static_cast<PtySession*>(user);
        // Answers to the child's queries are short; a full buffer just drops them.
        if (self->master_ >= 0) [[maybe_unused]] auto n = write(self->master_, s, len);
    }
    static const VTermScreenCallbacks screen;
};

// Filled by position. The null entries are events the session does not follow, since tests read
// the cells when they need them. With no function to pop a line, text in scrollback_ does not
// return to the screen when it grows.
const VTermScreenCallbacks VtermCallbacks::screen = {
    nullptr, nullptr, nullptr, &VtermCallbacks::settermprop, &VtermCallbacks::bell,
    nullptr, &VtermCallbacks::sb_pushline, nullptr};

// Returns once the program has been started and throws if exec fails. The destructor does not run
// for an object whose constructor throws, so the failure branches below close descriptors and free
// libvterm themselves.
PtySession::PtySession(const Launch& launch) : job_(launch.job), cols_(launch.cols), rows_(launch.rows) {
    ChildStart start(launch);

    // libvterm takes rows before columns, the reverse of Launch and the other interfaces here.
    vt_ = vterm_new(rows_, cols_);
    vterm_set_utf8(vt_, 1);
    vterm_output_set_callback(vt_, &VtermCallbacks::output, this);
    screen_ = vterm_obtain_screen(vt_);
    state_ = vterm_obtain_state(vt_);
    // Without this the screen layer has no second buffer and does not follow a switch to the
    // alternate screen, so alt_screen_ and alt_entries_ would not change.
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_set_callbacks(screen_, &VtermCallbacks::screen, this);
    vterm_screen_reset(screen_, 1);

    // The child reports a failed exec through this pipe; a successful exec closes it.
    int err_pipe[2];
    if (pipe2(err_pipe, O_CLOEXEC) != 0) throw std::runtime_error(sys_error("pipe2"));

    // The size the program reads from the terminal has to equal libvterm's, or lines would wrap in
    // different places on the two sides.
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols_);
    ws.ws_row = static_cast<unsigned short>(rows_);
    int slave = -1;
    if (openpty(&master_, &slave, nullptr, nullptr, &ws) != 0) {
        close(err_pipe[0]);
        close(err_pipe[1]);
        vterm_free(vt_);
        throw std::runtime_error(sys_error("openpty"));
    }
    // Before the child can change it.
    tcgetattr(master_, &before_);
    // As root, the child later gives up its rights and then cannot open this terminal by name,
    // though it keeps the descriptors it inherited. Permission bits would not stop root itself,
    // hence the two steps.
    if (launch.terminal_unopenable && geteuid() == 0) fchmod(slave, 0600);
    pid_ = fork();
    if (pid_ < 0) {
        // The close calls may overwrite errno, and the message needs the one from fork.
        int e = errno;
        close(err_pipe[0]);
        close(err_pipe[1]);
        close(master_);
        close(slave);
        vterm_free(vt_);
        errno = e;
        throw std::runtime_error(sys_error("fork"));
    }
    if (pid_ == 0) {
        // Only async-signal-safe calls from here to exec.
        close(master_);
        // Starts a new session with the slave as controlling terminal and as descriptors 0, 1 and
        // 2. The program thereby leads its own process group, whose id is pid_; the destructor
        // counts on that. An exit with 126 sends nothing through the pipe, so the constructor
        // returns normally and the test sees that status.
        if (login_tty(slave) != 0) _exit(126);
        if (launch.terminal_unopenable) {
            constexpr uid_t nobody = 65534;
            if (geteuid() == 0) {
                // The user id goes last: once it has changed, the process may no longer change its
                // groups.
                if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(126);
            } else if (ioctl(STDIN_FILENO, TIOCEXCL) != 0) {
                _exit(126);
            }
        }
        // exec keeps ignored signals ignored and keeps the signal mask, so both are reset here;
        // otherwise the program would inherit whatever the test runner had set. The call fails for
        // SIGKILL and SIGSTOP, which does no harm.
        for (int sig = 1; sig < NSIG; ++sig) signal(sig, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        if (launch.job) {
            // A stand-in for the shell: a process of another group of this session
            // whose child joins the program's group, so the group is not orphaned.
            // The program starts once the member has joined: the end of this pipe.
            pid_t program_group = getpid();
            int joined[2];
            if (pipe(joined) != 0) _exit(126);
            pid_t shell = fork();
            if (shell == 0) {
                int w = joined[1];
                // Closes everything but w. A copy of the error pipe kept here would leave the
                // constructor's read waiting for ever, and a copy of the slave would keep the
                // master from reporting the end. The test on w keeps w - 1 from wrapping round.
                if (w > 0) close_range(0, w - 1, 0);
                close_range(w + 1, ~0U, 0);
                // A group of its own within the same session: a process group counts as not
                // orphaned when one of its members has a parent in another group of that session.
                setpgid(0, 0);
                pid_t member = fork();
                if (member == 0) {
                    setpgid(0, program_group);
                    // Closed only after setpgid, since the end of the pipe is the message that the
                    // member has joined. It then sleeps until the destructor kills the group.
                    close(w);
                    for (;;) pause();
                }
                close(w);
                while (member > 0 && waitpid(member, nullptr, 0) < 0 && errno == EINTR) {
                }
                _exit(0);
            }
            close(joined[1]);
            char c;
            while (read(joined[0], &c, 1) < 0 && errno == EINTR) {
            }
            close(joined[0]);
        }
        // Leaves the program with 0, 1, 2 and the error pipe, which exec then closes. With e at 5
        // this closes 3 to 4 and 6 upwards; with e at 3 the first range would be empty and is
        // skipped.
        int e = err_pipe[1];
        if (e > 3) close_range(3, e - 1, 0);
        close_range(e + 1, ~0U, 0);
        // The directory changes first, so a relative program path is resolved from cwd. execve
        // does not search PATH. It returns only on failure, so errno below belongs to chdir or to
        // execve.
        if (chdir(start.cwd.c_str()) == 0) execve(start.argv[0], start.argv.data(), start.envp.data());
        int code = errno;
        [[maybe_unused]] auto n = write(e, &code, sizeof code);
        _exit(127);
    }
    // While we held a slave end ourselves, the master would never report that the program had
    // closed the terminal.
    close(slave);
    // The read below ends only when no write end is left, so ours must be closed before it.
    close(err_pipe[1]);
    int code = 0;
    ssize_t got;
    // Blocks until exec has settled the matter: no bytes means the program is running or the child
    // left early with 126, a whole int is the errno of the failure.
    do got = read(err_pipe[0], &code, sizeof code);
    while (got < 0 && errno == EINTR);
    close(err_pipe[0]);
    if (got == sizeof code) {
        // Collects the child, which exits with 127 after reporting, so that no zombie remains.
        waitpid(pid_, nullptr, 0);
        close(master_);
        vterm_free(vt_);
        errno = code;
        throw std::runtime_error(sys_error("cannot run " + launch.program));
    }
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    // read_available reads until it meets EAGAIN; on a blocking master its last read would hang.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtySession::~PtySession() {
    if (running()) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (job_) ::kill(-pid_, SIGKILL);  // the stand-in's member of the group
    if (master_ >= 0) close(master_);
    vterm_free(vt_);
}

// Every byte read from the program passes here, so output_ is the raw record of what the screen
// was made from. The callbacks above run during the second call.
void PtySession::feed(const char* bytes, std::size_t n) {
    output_.append(bytes, n);
    vterm_input_write(vt_, bytes, n);
}

// Takes all that is waiting without blocking and returns the number of bytes. Once eof_ is set it
// stays set, and the waiting methods use it to stop.
std::size_t PtySession::read_available() {
    std::size_t total = 0;
    char buf[8192];
    while (master_ >= 0 && !eof_) {
        ssize_t n = read(master_, buf, sizeof buf);
        if (n > 0) {
            feed(buf, std::size_t(n));
            total += std::size_t(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            break;
        } else {
            eof_ = true;  // EIO: no process has the terminal open any more
        }
    }
    return total;
}

// Waits until the terminal has output (or is closed) or the time is up.
static bool readable(int fd, int timeout_ms) {
    // A closed terminal counts as readable too, since poll reports the hangup unasked. The read
    // that follows then sets eof_.
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, timeout_ms) > 0;
}

// Uses up the whole time even if output arrives early, and stops sooner only when the terminal
// closes. The test stands at the end so that a time of 0 still takes what is already waiting.
std::size_t PtySession::pump(milliseconds ms) {
    auto deadline = clock::now() + ms;
    std::size_t total = 0;
    do {
        if (master_ < 0 || eof_) break;
        if (readable(master_, ms_left(deadline))) total += read_available();
    } while (ms_left(deadline) > 0);
    return total;
}

// Each piece of output starts the quiet period anew, and limit bounds the whole. With 400 ms and 5
// s, a program that prints every 300 ms is followed for the full 5 s. The caller is not told which
// of the two ended the wait.
std::size_t PtySession::settle(milliseconds quiet, milliseconds limit) {
    auto deadline = clock::now() + limit;
    std::size_t total = 0;
    while (master_ >= 0 && !eof_ && ms_left(deadline) > 0) {
        int wait = std::min<int>(int(quiet.count()), ms_left(deadline));
        if (!readable(master_, wait)) break;
        total += read_available();
    }
    return total;
}

// Types the bytes, carrying on after partial writes. Failures are recorded without ending the
// test, so the caller goes on after them. The 5 s apply to the whole call and matter only when the
// terminal's input is full.
void PtySession::send(std::string_view bytes) {
    auto deadline = clock::now() + milliseconds(5000);
    while (!bytes.empty()) {
        if (master_ < 0) {
            ADD_FAILURE() << "send after hangup";
            return;
        }
        ssize_t n = write(master_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(std::size_t(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN && ms_left(deadline) > 0) {
            // The child is not reading: keep its output flowing so it is not stuck.
            pollfd p{master_, POLLIN | POLLOUT, 0};
            // Wakes when there is room to write or output to read, and after 50 ms at the latest,
            // so the time limit is looked at regularly.
            poll(&p, 1, 50);
            read_available();
        } else {
            ADD_FAILURE() << sys_error("cannot type to the program") << "\n" << dump();
            return;
        }
    }
}

::testing::AssertionResult PtySession::wait_for(
    const std::function<bool(const PtySession&)>& pred, milliseconds timeout,
    std::string_view what) {
    auto deadline = clock::now() + timeout;
    for (;;) {
        // Asked before the checks for closing and time, so text left by a program that has just
        // ended still counts, and a timeout of 0 gets one look.
        if (pred(*this)) return ::testing::AssertionSuccess();
        if (master_ < 0 || eof_) {
            // Give the child a moment to end, so the dump can say how it ended.
            for (int i = 0; i < 50 && !reap(false); ++i) std::this_thread::sleep_for(10ms);
            return ::testing::AssertionFailure()
                   << "the program closed the terminal before " << what << "\n" << dump();
        }
        if (ms_left(deadline) == 0) break;
        // Short slices: a predicate may look at terminal modes, which send no output.
        if (readable(master_, std::min(ms_left(deadline), 20))) read_available();
    }
    return ::testing::AssertionFailure()
           << "timed out after " << timeout.count() << " ms waiting for " << what << "\n"
           << dump();
}

::testing::AssertionResult PtySession::wait_for_text(std::string_view text,
                                                     milliseconds timeout) {
    // The search goes row by row, so text that wraps onto the next row is not found.
    return wait_for([text](const PtySession& s) { return s.contains(text); }, timeout,
                    "\"" + std::string(text) + "\" on the screen");
}

// Columns and rows count from 1, as on a terminal. A place outside the screen gives an unchanged
// Cell and no error.
Cell PtySession::cell(int col, int row) const {
    Cell out;
    if (col < 1 || col > cols_ || row < 1 || row > rows_) return out;
    VTermScreenCell c;
    vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &c);
    if (c.chars[0] == uint32_t(-1)) {
        // With empty text here, joining cells yields a wide glyph once: at column 3 it gives its
        // text there and nothing at column 4.
        out.text.clear();  // right half of a wide glyph
        out.width = 0;
    } else {
        out.text = cell_text(c);
        out.width = c.width;
    }
    out.fg = from_vterm(c.fg);
    out.bg = from_vterm(c.bg);
    out.bold = c.attrs.bold;
    out.blink = c.attrs.blink;
    out.reverse = c.attrs.reverse;
    out.underline = c.attrs.underline != 0;
    out.italic = c.attrs.italic;
    return out;
}

// len counts columns, not bytes, so the result may be longer than len in UTF-8 or shorter where
// wide glyphs stand. It stops at the right edge.
std::string PtySession::text(int col, int row, int len) const {
    std::string s;
    for (int c = col; c < col + len && c <= cols_; ++c) s += cell(c, row).text;
    return s;
}

std::string PtySession::row(int r) const { return text(1, r, cols_); }

// For text in which each character takes up two columns: character c is read from column 2c - 1,
// so 1, 2 and 40 come from columns 1, 3 and 79. On 80 columns, character 41 would be column 81 and
// ends the loop.
std::string PtySession::text40(int col, int row, int len) const {
    std::string s;
    for (int c = col; c < col + len && 2 * c - 1 <= cols_; ++c) s += cell(2 * c - 1, row).text;
    return s;
}

std::string PtySession::screen_text() const {
    std::string s;
    for (int r = 1; r <= rows_; ++r) s += row(r) + "\n";
    return s;
}

bool PtySession::contains(std::string_view text) const { return find(text).has_value(); }

// Gives column and row, from 1, of the first match from the top.
std::optional<std::pair<int, int>> PtySession::find(std::string_view text) const {
    for (int r = 1; r <= rows_; ++r) {
        // Map byte offsets of the row's UTF-8 back to columns.
        std::string line;
        // Holds one entry per byte. For a row starting with a two-byte letter and a colon it
        // begins 1, 1, 2, so the colon, found at byte 2, is reported at column 2.
        std::vector<int> col_at;
        for (int c = 1; c <= cols_; ++c) {
            std::string t = cell(c, r).text;
            for (std::size_t i = 0; i < t.size(); ++i) col_at.push_back(c);
            line += t;
        }
        auto pos = line.find(text);
        if (pos != std::string::npos) return std::pair{col_at[pos], r};
    }
    return std::nullopt;
}

std::pair<int, int> PtySession::cursor() const {
    VTermPos pos;
    vterm_state_get_cursorpos(state_, &pos);
    return {pos.col + 1, pos.row + 1};
}

// Looks at what the next character would be drawn with, not at cells already on the screen. A
// program may leave a plain screen and still have a colour set.
bool PtySession::pen_is_default() const {
    VTermValue v;
    for (VTermAttr a : {VTERM_ATTR_BOLD, VTERM_ATTR_ITALIC, VTERM_ATTR_BLINK, VTERM_ATTR_REVERSE,
                        VTERM_ATTR_STRIKE}) {
        vterm_state_get_penattr(state_, a, &v);
        if (v.boolean) return false;
    }
    // Underline is a number because libvterm knows several styles; 0 is none. The value is a
    // union, so each attribute has to be read through its own member.
    vterm_state_get_penattr(state_, VTERM_ATTR_UNDERLINE, &v);
    if (v.number) return false;
    vterm_state_get_penattr(state_, VTERM_ATTR_FOREGROUND, &v);
    if (!VTERM_COLOR_IS_DEFAULT_FG(&v.color)) return false;
    vterm_state_get_penattr(state_, VTERM_ATTR_BACKGROUND, &v);
    if (!VTERM_COLOR_IS_DEFAULT_BG(&v.color)) return false;
    return true;
}

// Shows the state as of the last read; it takes no new output and does not check whether the
// program still runs.
std::string PtySession::dump() const {
    std::ostringstream o;
    auto [cc, cr] = cursor();
    o << "screen " << cols_ << "x" << rows_ << ", cursor at (" << cc << "," << cr << ") "
      << (cursor_visible_ ? "shown" : "hidden") << ", "
      << (alt_screen_ ? "alternate" : "main") << " screen, " << output_.size()
      << " bytes received, program "
      << (status_ ? describe(*status_) : std::string("running")) << "\n";
    for (int r = 1; r <= rows_; ++r) {
        std::string line = row(r);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        o << (r < 10 ? " " : "") << r << "|" << line << "\n";
    }
    return o.str();
}

// Changes our screen and the kernel's terminal size together. When the size differs, the kernel
// sends SIGWINCH to the foreground process group.
void PtySession::resize(int cols, int rows) {
    cols_ = cols;
    rows_ = rows;
    vterm_set_size(vt_, rows, cols);
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols);
    ws.ws_row = static_cast<unsigned short>(rows);
    if (master_ >= 0 && ioctl(master_, TIOCSWINSZ, &ws) != 0)
        ADD_FAILURE() << sys_error("TIOCSWINSZ");
}

// Reaches the program alone, not its group.
void PtySession::kill(int signal) {
    if (running()) ::kill(pid_, signal);
}

// Closing the master hangs up the terminal, and the kernel sends SIGHUP to the session leader. The
// -1 and eof_ make later waits stop reading; resize then changes only our own screen.
void PtySession::hangup() {
    if (master_ >= 0) close(master_);
    master_ = -1;
    eof_ = true;
}

// Linux answers on the master with the settings of the slave side. After hangup the result is all
// zeros.
termios PtySession::termios_now() const {
    termios t{};
    if (master_ >= 0) tcgetattr(master_, &t);
    return t;
}

// A status can be collected only once, so it is kept, and later calls answer from it. Asking
// waitpid again could concern another process that had been given the same number.
bool PtySession::reap(bool block) {
    if (status_) return true;
    int st = 0;
    pid_t r;
    do r = waitpid(pid_, &st, block ? 0 : WNOHANG);
    while (r < 0 && errno == EINTR);
    if (r == pid_) status_ = decode_status(st);
    return status_.has_value();
}

void PtySession::drain_after_exit(milliseconds limit) {
    auto deadline = clock::now() + limit;
    while (master_ >= 0 && !eof_ && ms_left(deadline) > 0)
        if (readable(master_, ms_left(deadline))) read_available();
}

::testing::AssertionResult PtySession::wait_exit(milliseconds timeout) {
    // Keeps reading while it waits, since a program blocked on a full terminal could never end.
    // Its end does not always wake poll, so it is asked for at least every 20 ms.
    auto deadline = clock::now() + timeout;
    while (!reap(false)) {
        if (ms_left(deadline) == 0) {
            return ::testing::AssertionFailure()
                   << "the program did not end within " << timeout.count() << " ms\n"
                   << dump();
        }
        int slice = std::min(ms_left(deadline), 20);
        if (master_ >= 0 && !eof_) {
            if (readable(master_, slice)) read_available();
        } else {
            std::this_thread::sleep_for(milliseconds(slice));
        }
    }
    // The kernel may still hold output the child wrote just before it ended.
    drain_after_exit(std::max(milliseconds(ms_left(deadline)), milliseconds(500)));
    if (master_ >= 0) {
        // Taken after the drain and kept for terminal_restored, which compares it with before_.
        termios t{};
        if (tcgetattr(master_, &t) == 0) after_ = t;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult PtySession::wait_stopped(milliseconds timeout) {
    // Calls waitpid itself because reap does not ask for stops. Each stop is reported once, so a
    // second call waits for a new one.
    auto deadline = clock::now() + timeout;
    for (;;) {
        if (status_) return ::testing::AssertionFailure() << "the program ended\n" << dump();
        int st = 0;
        pid_t r = waitpid(pid_, &st, WNOHANG | WUNTRACED);
        if (r == pid_ && WIFSTOPPED(st)) {
            // Output written before it stopped may still be on its way.
            if (master_ >= 0 && !eof_) settle(milliseconds(50), milliseconds(500));
            return ::testing::AssertionSuccess();
        }
        // This call has consumed the exit status, so it must be stored here or reap could never
        // learn it. The next round then reports that the program ended.
        if (r == pid_) status_ = decode_status(st);
        if (ms_left(deadline) == 0) break;
        int slice = std::min(ms_left(deadline), 20);
        if (master_ >= 0 && !eof_) {
            if (readable(master_, slice)) read_available();
        } else {
            std::this_thread::sleep_for(milliseconds(slice));
        }
    }
    return ::testing::AssertionFailure()
           << "the program did not stop within " << timeout.count() << " ms\n" << dump();
}

// Returns the state letter from /proc, or 0 if the process is gone or the line cannot be parsed.
char process_state(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return 0;
    // The state follows the command name, which is in parentheses.
    std::size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() ? line[close + 2] : 0;
}

// Reads /proc and so, unlike wait_stopped, does not use up the stop report.
bool PtySession::stopped_now() const { return !status_ && process_state(pid_) == 'T'; }

::testing::AssertionResult PtySession::wait_exit_unread(milliseconds timeout) {
    // Never reads the terminal, so it succeeds only if the program can end with its output left
    // waiting. after_ is not set here; terminal_restored needs a wait_exit afterwards.
    auto deadline = clock::now() + timeout;
    while (!reap(false)) {
        if (ms_left(deadline) == 0)
            return ::testing::AssertionFailure() << "the program did not end within " << timeout.count()
                                                 << " ms while its output was not read";
        std::this_thread::sleep_for(milliseconds(std::min(ms_left(deadline), 10)));
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult PtySession::terminal_restored() const {
    if (status_ && !after_) {
        return ::testing::AssertionFailure()
               << "the program has ended but its output was not drained (call wait_exit)\n"
               << dump();
    }
    if (!status_ && master_ < 0)
        return ::testing::AssertionFailure() << "the terminal is closed\n" << dump();
    // For a program that still runs, for instance one that is stopped, the current settings are
    // compared; for one that has ended, those wait_exit saved.
    termios now = status_ ? *after_ : termios_now();
    std::vector<std::string> wrong;
    struct Flag {
        tcflag_t termios::*field;
        tcflag_t bit;
        const char* name;
    };
    static const Flag flags[] = {
        {&termios::c_lflag, ECHO, "echo"},     {&termios::c_lflag, ICANON, "icanon"},
        {&termios::c_lflag, ISIG, "isig"},     {&termios::c_lflag, IEXTEN, "iexten"},
        {&termios::c_iflag, ICRNL, "icrnl"},   {&termios::c_iflag, IXON, "ixon"},
        {&termios::c_oflag, OPOST, "opost"},   {&termios::c_oflag, ONLCR, "onlcr"},
    };
    for (const Flag& f : flags) {
        // The measure is the state before the program started, not a fixed set of values. Every
        // difference is gathered so that one failure names them all.
        bool was = before_.*f.field & f.bit, is = now.*f.field & f.bit;
        if (was != is) wrong.push_back(std::string(f.name) + (is ? " on" : " off"));
    }
    if (!cursor_visible_) wrong.push_back("cursor hidden");
    if (alt_screen_) wrong.push_back("alternate screen still active");
    if (!pen_is_default()) wrong.push_back("colours or attributes still set");
    if (wrong.empty()) return ::testing::AssertionSuccess();
    auto f = ::testing::AssertionFailure() << "terminal left with:";
    for (const auto& w : wrong) f << " " << w << ";";
    return f << "\n" << dump();
}

// Runs the program to its end with the chosen input and output; stderr always goes to a pipe of
// its own. Input and output share one terminal if both ask for it, and what is written there lands
// in result.tty, not result.out.
PipedRun run_piped(const Launch& launch, Stream in, Stream out, milliseconds timeout) {
    PipedRun result;
    std::vector<int> to_close;  // the child's ends, closed once it runs
    auto fail = [&](const std::string& what) {
        for (int fd : to_close) close(fd);
        throw std::runtime_error(sys_error(what));
    };

    int pty_master = -1, pty_slave = -1;
    if (in == Stream::tty || out == Stream::tty) {
        winsize ws{};
        ws.ws_col = static_cast<unsigned short>(launch.cols);
        ws.ws_row = static_cast<unsigned short>(launch.rows);
        if (openpty(&pty_master, &pty_slave, nullptr, nullptr, &ws) != 0) fail("openpty");
        // openpty cannot set close-on-exec itself. The copies that dup2 puts on 0, 1 and 2 in the
        // child do not carry the mark, so those alone survive exec.
        fcntl(pty_master, F_SETFD, FD_CLOEXEC);
        fcntl(pty_slave, F_SETFD, FD_CLOEXEC);
        to_close.push_back(pty_slave);
    }
    auto null_fd = [&](int flags) {
        int fd = open("/dev/null", flags | O_CLOEXEC);
        if (fd < 0) fail("/dev/null");
        to_close.push_back(fd);
        return fd;
    };
    int out_pipe[2] = {-1, -1}, err_pipe[2];
    if (pipe2(err_pipe, O_CLOEXEC) != 0) fail("pipe2");
    to_close.push_back(err_pipe[1]);

    int child_in, child_out;
    if (in == Stream::null) {
        child_in = null_fd(O_RDONLY);
    } else if (in == Stream::tty) {
        child_in = pty_slave;
    } else {
        int p[2];
        if (pipe2(p, O_CLOEXEC) != 0) fail("pipe2");
        close(p[1]);  // empty input, ended at once
        child_in = p[0];
        to_close.push_back(p[0]);
    }
    if (out == Stream::null) {
        child_out = null_fd(O_WRONLY);
    } else if (out == Stream::tty) {
        child_out = pty_slave;
    } else {
        if (pipe2(out_pipe, O_CLOEXEC) != 0) fail("pipe2");
        child_out = out_pipe[1];
        to_close.push_back(out_pipe[1]);
    }

    ChildStart start(launch);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, child_in, 0);
    posix_spawn_file_actions_adddup2(&fa, child_out, 1);
    posix_spawn_file_actions_adddup2(&fa, err_pipe[1], 2);
    posix_spawn_file_actions_addchdir_np(&fa, start.cwd.c_str());
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    // Default handling and an empty mask for all signals, as in the PtySession child.
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    // The new session has no controlling terminal, and inheriting an open one does not provide it.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF |
                                        POSIX_SPAWN_SETSIGMASK);
    pid_t pid;
    int rc = posix_spawn(&pid, start.argv[0], &fa, &attr, start.argv.data(), start.envp.data());
    posix_spawn_file_actions_destroy(&fa);
    posix_spawnattr_destroy(&attr);
    // As long as we held the child's ends, the reads below would never see the end of a stream.
    for (int fd : to_close) close(fd);
    if (rc != 0) {
        if (pty_master >= 0) close(pty_master);
        if (out_pipe[0] >= 0) close(out_pipe[0]);
        close(err_pipe[0]);
        // posix_spawn returns the error number and does not promise to set errno, which sys_error
        // reads.
        errno = rc;
        throw std::runtime_error(sys_error("cannot run " + launch.program));
    }

    // Read until every stream is closed, then reap.
    struct Source {
        int fd;
        std::string* into;
    };
    std::vector<Source> sources{{err_pipe[0], &result.err}};
    if (out_pipe[0] >= 0) sources.push_back({out_pipe[0], &result.out});
    if (pty_master >= 0) sources.push_back({pty_master, &result.tty});
    auto deadline = clock::now() + timeout;
    while (!sources.empty() && ms_left(deadline) > 0) {
        std::vector<pollfd> p;
        for (const Source& s : sources) p.push_back({s.fd, POLLIN, 0});
        // Waits in slices of at most 100 ms; on a timeout or an interruption the loop condition
        // checks the deadline again.
        if (poll(p.data(), p.size(), std::min(ms_left(deadline), 100)) <= 0) continue;
        // Goes backwards because p and sources share their indexes: erasing entry i moves only
        // those already handled.
        for (std::size_t i = p.size(); i-- > 0;) {
            if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[4096];
            ssize_t n = read(p[i].fd, buf, sizeof buf);
            if (n > 0) {
                // One read per round, so a stream with much output does not keep the others
                // waiting.
                sources[i].into->append(buf, std::size_t(n));
            } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
                close(p[i].fd);
                sources.erase(sources.begin() + long(i));
            }
        }
    }
    // Only streams cut off by the deadline are left here; what they had delivered stays in the
    // result.
    for (const Source& s : sources) close(s.fd);

    int st = 0;
    // Closed streams do not mean the program has ended, so it gets the rest of the time. One that
    // ended by itself is not marked as timed out, even if the deadline has passed by then.
    while (waitpid(pid, &st, WNOHANG) == 0) {
        if (ms_left(deadline) == 0) {
            result.timed_out = true;
            ::kill(pid, SIGKILL);
            // SIGKILL cannot be caught, so this wait may block; it also fetches the status that
            // shows the signal.
            waitpid(pid, &st, 0);
            break;
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
    result.status = decode_status(st);
    return result;
}

TempDir::TempDir() {
    const char* base = getenv("TMPDIR");
    // An empty TMPDIR counts as unset; otherwise the directory would be made in the root.
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/numerology-e2e-XXXXXX";
    // mkdtemp replaces the six X in place and creates the directory, so the string has to be
    // writable and holds the real name only afterwards.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error(sys_error("mkdtemp"));
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The form with an error code does not throw, as a destructor must not; what cannot be removed
    // stays behind without a report.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace e2e
