// What `numerology find` takes on a large customer log: a log of about 200 MB
// (some 2.6 million consultations, a few of them torn) is made in a temporary
// folder, and the real program searches it for a rare name, a common part of a
// name and a date of birth. Prints wall time, CPU time, throughput and peak
// memory of each search; --mb N for another size, --keep to leave the log.
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

const char* const first[] = {"ASHA", "RAM", "SITA", "ANAND", "MARY-ANN", "JOHN", "PRIYA", "KUMAR", "LAKSHMI", "OMAR"};
const char* const last[] = {"DEVI", "KUMAR", "SMITH", "O.BRIEN", "RAO", "NAIR", "IYER", "KHAN", "JONES", "MEHTA"};
const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Entries as the consultation appends them, with CR LF; one in a thousand is cut
// short and one in a thousand has the rare name.
std::uintmax_t make_log(const std::string& path, std::uintmax_t bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::mt19937 gen(26);
    auto pick = [&gen]() { return static_cast<unsigned>(gen()); };
    std::uintmax_t written = 0;
    char buf[256];
    for (unsigned long i = 0; written < bytes; ++i) {
        int n;
        if (i % 1000 == 999) {
            n = std::snprintf(buf, sizeof buf, "\r\nDATE : Mon Jan 04 09:15:00 2027\r\nNAME : CUT SHORT\r\n");
        } else {
            const char* a = i % 1000 == 500 ? "ZEPHYRINE" : first[pick() % 10];
            n = std::snprintf(buf, sizeof buf,
                              "\r\nDATE : %s %s %02u %02u:%02u:%02u %u\r\nNAME : %s %c. %s\r\nDOB  : %u/%u/%u\r\n"
                              "\t\t\t--------------\r\n",
                              days[pick() % 7], months[pick() % 12], 1 + pick() % 28, pick() % 24, pick() % 60,
                              pick() % 60, 2000 + pick() % 27, a, 'A' + static_cast<char>(pick() % 26),
                              last[pick() % 10], 1 + pick() % 28, 1 + pick() % 12, 1930 + pick() % 90);
        }
        written += std::fwrite(buf, 1, static_cast<std::size_t>(n), f);
    }
    std::fclose(f);
    return written;
}

struct Run {
    double wall = 0, cpu = 0;
    long peak_kb = 0;
    int status = -1;
};

Run search(const std::string& program, const std::string& folder, const std::string& text) {
    Run r;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(program.c_str(), program.c_str(), "find", text.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.cpu = ru.ru_utime.tv_sec + ru.ru_stime.tv_sec + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
    r.peak_kb = ru.ru_maxrss;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    std::string program = NUMEROLOGY_PROGRAM;
    std::uintmax_t mb = 200;
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--mb") && i + 1 < argc) mb = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--program") && i + 1 < argc) program = argv[++i];
        else if (!std::strcmp(argv[i], "--keep")) keep = true;
        else {
            std::fprintf(stderr, "usage: bench_find [--mb N] [--program PATH] [--keep]\n");
            return 2;
        }
    }
    std::string folder = (std::filesystem::temp_directory_path() / "numerology-find-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    std::printf("making a log of %ju MB in %s ...\n", mb, folder.c_str());
    std::fflush(stdout);
    std::uintmax_t size = make_log(folder + "/numerology.txt", mb << 20);
    std::printf("log: %.1f MB\n\n", size / 1048576.0);

    struct Search {
        const char* what;
        const char* text;
    };
    const Search searches[] = {
        {"a rare name (1 in 1000)", "zephyrine"},
        {"part of a common name (1 in 10)", "asha"},
        {"a date of birth", "05-03-1980"},
        {"nothing there", "nobody"},
    };
    std::printf("%-34s %8s %8s %10s %10s %6s\n", "search", "wall s", "cpu s", "MB/s", "peak MB", "exit");
    for (const Search& s : searches) {
        search(program, folder, s.text);  // the log in the page cache, as after the first search of a day
        Run r = search(program, folder, s.text);
        std::printf("%-34s %8.2f %8.2f %10.0f %10.1f %6d\n", s.what, r.wall, r.cpu, size / 1048576.0 / r.wall,
                    r.peak_kb / 1024.0, r.status);
    }
    if (keep) {
        std::printf("\nthe log stays in %s\n", folder.c_str());
    } else {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    return 0;
}
