// Runs a program under a pseudo-terminal and keeps a virtual terminal (libvterm)
// fed with everything it writes, so a test can type keys and read the screen the
// way a user would see it: text, colours, blink, cursor, alternate screen, and the
// terminal modes the program leaves behind.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;
struct VTermState;

namespace e2e {

using std::chrono::milliseconds;

// A colour as the terminal holds it: the default, a palette index or direct RGB.
struct Colour {
    enum class Kind { standard, indexed, rgb };
    Kind kind = Kind::standard;
    int index = -1;  // palette index when indexed
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colour&) const = default;
};

// One character cell of the virtual screen.
struct Cell {
    std::string text = " ";  // UTF-8; a blank for an empty cell
    int width = 1;           // 2 for a wide glyph
    Colour fg, bg;
    bool bold = false, blink = false, reverse = false, underline = false, italic = false;
};

// The PC colour number (0 black, 1 blue, ... 6 brown, 7 light grey, 8-15 bright)
// that a terminal colour stands for; -1 for the terminal's default colour.
int pc_colour(const Colour& c);
inline int pc_fg(const Cell& c) { return pc_colour(c.fg); }
inline int pc_bg(const Cell& c) { return pc_colour(c.bg); }

struct ExitStatus {
    bool exited = false;  // ended by exit(); otherwise by a signal
    int code = -1;        // exit code when exited
    int signal = 0;       // signal number when killed
};

// Where to start the program and how.
struct Launch {
    std::string program;                // path of the executable
    std::vector<std::string> args;      // arguments after argv[0]
    std::string cwd = ".";              // working directory of the child
    // Changes to the child's environment. The child starts from PATH, HOME=cwd,
    // TERM=xterm-256color, LANG=LC_ALL=C.UTF-8; a value sets, nullopt removes.
    std::map<std::string, std::optional<std::string>> env;
    int cols = 80, rows = 25;
    // Run as a job the way a shell runs it: its process group is not orphaned, so
    // a stop signal stops it. Otherwise it leads a session of its own (as when a
    // terminal or ssh starts it directly), where the kernel drops stop signals
    // sent from the keyboard or raised by the program.
    bool job = false;
    // The terminal cannot be opened again by its name, as when another user's
    // program runs on it: run as nobody when started as root (the terminal is the
    // root's alone), otherwise with the terminal in exclusive mode.
    bool terminal_unopenable = false;
};

// Keys as a PC-style terminal (xterm) sends them.
namespace keys {
inline constexpr std::string_view enter = "\r";
inline constexpr std::string_view escape = "\x1b";
inline constexpr std::string_view backspace = "\x7f";
inline constexpr std::string_view tab = "\t";
inline constexpr std::string_view ctrl_c = "\x03";
inline constexpr std::string_view ctrl_d = "\x04";
inline constexpr std::string_view ctrl_z = "\x1a";
inline constexpr std::string_view up = "\x1b[A";
inline constexpr std::string_view down = "\x1b[B";
inline constexpr std::string_view right = "\x1b[C";
inline constexpr std::string_view left = "\x1b[D";
inline constexpr std::string_view home = "\x1b[H";
inline constexpr std::string_view end = "\x1b[F";
inline constexpr std::string_view insert = "\x1b[2~";
inline constexpr std::string_view del = "\x1b[3~";
inline constexpr std::string_view page_up = "\x1b[5~";
inline constexpr std::string_view page_down = "\x1b[6~";
// F1 .. F12
std::string_view f(int n);
}  // namespace keys

class PtySession {
public:
    // Starts the child at once; throws std::runtime_error when it cannot be run.
    explicit PtySession(const Launch& launch);
    ~PtySession();  // kills and reaps a child that is still running
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    pid_t pid() const { return pid_; }

    // --- input and output
    void send(std::string_view bytes);    // types the bytes (output is read meanwhile)
    std::size_t pump(milliseconds ms);    // reads output for ms; returns bytes read
    // Reads until no output arrived for `quiet`, at most `limit` in all.
    std::size_t settle(milliseconds quiet = milliseconds(200),
                       milliseconds limit = milliseconds(5000));
    // Pumps until pred holds; on timeout the failure carries a dump of the screen.
    ::testing::AssertionResult wait_for(const std::function<bool(const PtySession&)>& pred,
                                        milliseconds timeout, std::string_view what = "condition");
    ::testing::AssertionResult wait_for_text(std::string_view text, milliseconds timeout);
    std::size_t bytes_received() const { return output_.size(); }
    const std::string& output() const { return output_; }  // every byte the child wrote
    bool eof() const { return eof_; }  // the child side of the terminal is closed

    // --- the screen (1-based, column first)
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    Cell cell(int col, int row) const;
    std::string text(int col, int row, int len) const;  // UTF-8
    std::string row(int r) const;                        // the whole row, trailing blanks kept
    // A 40-column screen drawn with each cell two terminal columns wide: col is
    // the 40-column position, and only the left column of each pair is read.
    std::string text40(int col, int row, int len) const;
    std::string screen_text() const;                     // all rows, '\n' after each
    std::string dump() const;                            // numbered rows plus terminal state
    bool contains(std::string_view text) const;
    // Where text starts on the screen (col, row), if anywhere.
    std::optional<std::pair<int, int>> find(std::string_view text) const;
    std::pair<int, int> cursor() const;  // (col, row)
    bool cursor_visible() const { return cursor_visible_; }
    bool alt_screen() const { return alt_screen_; }
    int alt_screen_entries() const { return alt_entries_; }  // times it was switched on
    int bells() const { return bells_; }
    // Lines scrolled off the top of the main screen, oldest first.
    const std::vector<std::string>& scrollback() const { return scrollback_; }
    // The pen the next character would be drawn with has no colour or attribute.
    bool pen_is_default() const;

    // --- the terminal size
    void resize(int cols, int rows);  // the child gets SIGWINCH

    // --- the process
    void kill(int signal);
    // Closes our side of the terminal, as when a terminal window is closed.
    void hangup();
    // Pumps until the child has ended and its output is drained.
    ::testing::AssertionResult wait_exit(milliseconds timeout);
    // Pumps until the child has stopped itself (Ctrl-Z); kill(SIGCONT) resumes it.
    ::testing::AssertionResult wait_stopped(milliseconds timeout);
    // Whether the child is stopped at this moment.
    bool stopped_now() const;
    // Waits for the child to end without reading any of its output, as a terminal
    // that no longer reads would.
    ::testing::AssertionResult wait_exit_unread(milliseconds timeout);
    bool running() const { return !status_.has_value(); }
    std::optional<ExitStatus> status() const { return status_; }

    // --- terminal modes
    const termios& termios_before() const { return before_; }
    std::optional<termios> termios_after() const { return after_; }  // set by wait_exit
    termios termios_now() const;
    // Line modes as at the start, cursor shown, main screen, plain pen: after the
    // child ended (as it left them), or now while it is stopped. The failure names
    // what was left behind.
    ::testing::AssertionResult terminal_restored() const;

private:
    void feed(const char* bytes, std::size_t n);
    std::size_t read_available();
    bool reap(bool block);
    void drain_after_exit(milliseconds limit);

    pid_t pid_ = -1;
    bool job_ = false;
    int master_ = -1;
    int cols_, rows_;
    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    VTermState* state_ = nullptr;
    std::string output_;
    bool eof_ = false;
    bool cursor_visible_ = true;
    bool alt_screen_ = false;
    int alt_entries_ = 0;
    int bells_ = 0;
    std::vector<std::string> scrollback_;
    termios before_{};
    std::optional<termios> after_;
    std::optional<ExitStatus> status_;

    friend struct VtermCallbacks;
};

// The result of running a program with no pseudo-terminal of ours.
struct PipedRun {
    ExitStatus status;
    std::string out, err;  // what it wrote to stdout and stderr (when piped)
    std::string tty;       // what it wrote to the pseudo-terminal, when one was given
    bool timed_out = false;
};

// What the child's standard input and output are in run_piped.
enum class Stream { null, pipe, tty };

// Runs a program with stdin and stdout as asked and stderr to a pipe, in a new
// session without a controlling terminal; kills it after the timeout.
PipedRun run_piped(const Launch& launch, Stream in, Stream out, milliseconds timeout);

// The state letter of a process as /proc shows it ('R', 'S', 'T' stopped, 'Z' a
// zombie, ...), or 0 when there is no such process.
char process_state(pid_t pid);

// A fresh directory under TMPDIR (or /tmp), removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace e2e
