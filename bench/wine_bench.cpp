// Figures of numerology.exe under wine, measured from outside in a pseudo-terminal:
// how long the titles, the credits and the typed-out first prompt take against
// their nominal time (the same moments found on the headless console, whose clock
// only the pauses move), the CPU that a wait for a key costs with and without
// blinking text, the time to the first frame with a warm wineserver, and the size
// of the .exe. It prints figures; it never fails on a slow machine.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/headless.h"
#include "platform/textscreen.h"
#include "pty_session.h"
#include "titles/titles.h"
#include "driver/driver.h"
#include "numbers/numbers.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

const std::string build = NUMEROLOGY_WINE_BUILD;
const std::string wine = NUMEROLOGY_WINE64;

// The moments measured, as tests on the text of the screen.
struct Screen {
    std::function<std::string(int row)> row;  // the row's text as the user reads it
};

bool any_glyph(const Screen& s) {
    for (int r = 1; r <= 25; ++r)
        if (s.row(r).find_first_not_of(' ') != std::string::npos) return true;
    return false;
}
bool credits(const Screen& s) {
    for (int r = 1; r <= 25; ++r)
        if (s.row(r).find("Concepts") != std::string::npos) return true;
    return false;
}
bool name_frame(const Screen& s) { return s.row(1).rfind("\xC9\xCD\xCD", 0) == 0 || s.row(1).rfind("╔══", 0) == 0; }
bool prompt_typed(const Screen& s) { return s.row(3).find("ENTER YOUR FULL NAME WITH INITIAL :") != std::string::npos; }

const std::vector<bool (*)(const Screen&)> moments = {any_glyph, credits, name_frame, prompt_typed};

// The nominal moments: the titles and name entry on the headless console.
std::vector<double> nominal() {
    std::vector<double> at(moments.size(), NAN);
    platform::Headless term;
    con::install(term);
    term.on_present = [&](const platform::TextScreen& t) {
        Screen s{[&](int r) { return t.row_text(r); }};
        for (std::size_t i = 0; i < moments.size(); ++i)
            if (std::isnan(at[i]) && moments[i](s)) at[i] = static_cast<double>(term.clock_ms);
    };
    auto keep = std::filesystem::current_path();
    auto dir = std::filesystem::temp_directory_path() / ("numerology-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    try {
        title1();
        author();
        con::textmode(2);
        name();  // no keys: it ends at the prompt
    } catch (const platform::Quit&) {
    }
    close_files();
    std::filesystem::current_path(keep);
    std::filesystem::remove_all(dir);
    return at;
}

// Without the blanks of the 40-column cells, so that both screens read alike.
std::string pty_row(const e2e::PtySession& p, int r, bool forty) {
    std::string full = p.row(r);
    if (!forty) return full;
    // Every other column: decode by code points, keeping the first of each pair.
    std::string out;
    int col = 0;
    for (std::size_t i = 0; i < full.size();) {
        std::size_t n = 1;
        unsigned char c = static_cast<unsigned char>(full[i]);
        if (c >= 0xF0) n = 4;
        else if (c >= 0xE0) n = 3;
        else if (c >= 0xC0) n = 2;
        if (col % 2 == 0) out += full.substr(i, n);
        i += n;
        ++col;
    }
    return out;
}

std::map<std::string, std::optional<std::string>> wine_env() {
    return {{"WINEPREFIX", build + "/wine"}, {"WINEDEBUG", "-all"}, {"TZ", "UTC"}};
}

// CPU milliseconds of a process: user and system time from /proc.
double cpu_ms(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t close = s.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(s.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::atof(field.c_str());
        if (i == 15) stime = std::atof(field.c_str());
    }
    return (utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Every process of our wine prefix (wineserver, conhost and the rest).
std::vector<pid_t> prefix_processes() {
    std::vector<pid_t> pids;
    const std::string want = "WINEPREFIX=" + build + "/wine";
    DIR* d = opendir("/proc");
    if (!d) return pids;
    while (dirent* e = readdir(d)) {
        pid_t pid = std::atoi(e->d_name);
        if (pid <= 0) continue;
        std::ifstream env("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
        std::string all((std::istreambuf_iterator<char>(env)), std::istreambuf_iterator<char>());
        std::size_t at = 0;
        while (at < all.size()) {
            std::size_t end = all.find('\0', at);
            if (end == std::string::npos) end = all.size();
            if (all.compare(at, end - at, want) == 0) {
                pids.push_back(pid);
                break;
            }
            at = end + 1;
        }
    }
    closedir(d);
    return pids;
}

double cpu_of(const std::vector<pid_t>& pids) {
    double sum = 0;
    for (pid_t p : pids) sum += cpu_ms(p);
    return sum;
}

// The console host of the prefix: it turns the console into terminal output.
std::vector<pid_t> conhosts(const std::vector<pid_t>& pids) {
    std::vector<pid_t> out;
    for (pid_t p : pids) {
        std::ifstream in("/proc/" + std::to_string(p) + "/cmdline", std::ios::binary);
        std::string cmd((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (cmd.find("conhost.exe") != std::string::npos) out.push_back(p);
    }
    return out;
}

double median(std::vector<double> v) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

long file_size(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int idle_s = 10;
    const std::string exe = build + "/numerology.exe";
    std::vector<double> nom = nominal();
    std::printf("numerology.exe under wine: %d consultation start(s), %d s idle measurements\n\n", runs, idle_s);

    std::vector<std::vector<double>> spans(3);
    std::vector<double> first_frame, idle_prog, idle_con, idle_all, blink_prog, blink_con, blink_all;
    for (int run = 0; run < runs; ++run) {
        e2e::TempDir dir;
        auto t0 = Clock::now();
        e2e::PtySession s(e2e::Launch{.program = wine, .args = {exe}, .cwd = dir.path(), .env = wine_env()});
        std::vector<double> at(moments.size(), NAN);
        bool forty = true;
        Screen screen{[&](int r) { return pty_row(s, r, forty); }};
        for (std::size_t i = 0; i < moments.size(); ++i) {
            if (i >= 2) forty = false;
            (void)s.wait_for([&](const e2e::PtySession&) { return moments[i](screen); }, 90s);
            at[i] = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        }
        first_frame.push_back(at[0]);
        for (int k = 0; k < 3; ++k) spans[k].push_back(at[k + 1] - at[k]);

        // A wait for a key with nothing blinking: the name prompt.
        s.settle();
        std::vector<pid_t> all = prefix_processes(), con = conhosts(all);
        double p0 = cpu_ms(s.pid()), c0 = cpu_of(con), a0 = cpu_of(all);
        s.pump(std::chrono::milliseconds(idle_s * 1000));
        idle_prog.push_back((cpu_ms(s.pid()) - p0) * 10.0 / idle_s);
        idle_con.push_back((cpu_of(con) - c0) * 10.0 / idle_s);
        idle_all.push_back((cpu_of(all) - a0) * 10.0 / idle_s);

        // A wait for a key with blinking text: the name question.
        s.send("asha devi\r");
        (void)s.wait_for([](const e2e::PtySession& p) { return p.contains("ASHA DEVI"); }, 20s);
        s.settle(1500ms);
        p0 = cpu_ms(s.pid());
        c0 = cpu_of(con);
        a0 = cpu_of(all);
        s.pump(std::chrono::milliseconds(idle_s * 1000));
        blink_prog.push_back((cpu_ms(s.pid()) - p0) * 10.0 / idle_s);
        blink_con.push_back((cpu_of(con) - c0) * 10.0 / idle_s);
        blink_all.push_back((cpu_of(all) - a0) * 10.0 / idle_s);
        s.kill(SIGKILL);
        (void)s.wait_exit(10s);
    }

    // Starts only: the time to the first frame.
    for (int i = 0; i < 5; ++i) {
        e2e::TempDir dir;
        auto t0 = Clock::now();
        e2e::PtySession s(e2e::Launch{.program = wine, .args = {exe}, .cwd = dir.path(), .env = wine_env()});
        Screen screen{[&](int r) { return s.row(r); }};
        (void)s.wait_for([&](const e2e::PtySession&) { return any_glyph(screen); }, 30s);
        first_frame.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        s.kill(SIGKILL);
        (void)s.wait_exit(10s);
    }

    const char* names[] = {"titles (shower and blinking title)", "credits (two pages and the arrow)",
                           "first prompt typed out"};
    std::printf("1. Timing, median wall time against the nominal sum of pauses\n");
    for (int k = 0; k < 3; ++k) {
        double want = nom[k + 1] - nom[k], got = median(spans[k]);
        std::printf("   %-36s %9.1f ms  nominal %7.0f ms  %+6.2f %%\n", names[k], got, want, (got / want - 1) * 100);
    }
    std::printf("\n2. CPU in 10 s of waiting for a key, ms (clock ticks of 10 ms)\n");
    std::printf("   %-36s %9s %9s %12s\n", "", "program", "conhost", "all of wine");
    std::printf("   %-36s %9.1f %9.1f %12.1f\n", "name prompt, nothing blinking", median(idle_prog), median(idle_con),
                median(idle_all));
    std::printf("   %-36s %9.1f %9.1f %12.1f\n", "name question, blinking text", median(blink_prog), median(blink_con),
                median(blink_all));
    std::printf("   (all of wine includes its own services, busy whatever the program does)\n");
    std::printf("\n3. Start, warm wineserver: time to the first frame (ms)\n");
    std::printf("   median %.0f, best %.0f, worst %.0f over %zu starts\n", median(first_frame),
                *std::min_element(first_frame.begin(), first_frame.end()),
                *std::max_element(first_frame.begin(), first_frame.end()), first_frame.size());
    std::printf("\n4. Size of numerology.exe\n");
    std::string stripped = std::filesystem::temp_directory_path() / ("numerology-stripped-" + std::to_string(getpid()) + ".exe");
    std::string cmd = "x86_64-w64-mingw32-strip -o '" + stripped + "' '" + exe + "' 2>/dev/null";
    long full = file_size(exe), small = std::system(cmd.c_str()) == 0 ? file_size(stripped) : -1;
    std::printf("   as built %.2f MB; stripped, as in the zip, %.2f MB\n", full / 1e6,
                small / 1e6);
    std::remove(stripped.c_str());
    return 0;
}
