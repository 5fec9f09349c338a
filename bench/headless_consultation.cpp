// How much CPU a complete scripted consultation costs on the headless console:
// titles, name, date, all eight readings, the report, the closing screen.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "driver/driver.h"
#include "platform/console.h"
#include "platform/headless.h"

namespace {

double cpu_ms() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    char tmpl[] = "/tmp/numerology-bench-XXXXXX";
    std::filesystem::path dir = mkdtemp(tmpl);
    std::filesystem::current_path(dir);

    // Every reading, two pages where there are two, then the report left alone.
    const char* keys =
        "asha devi\nN\n05-03-1980\nN\n "
        "1\n  \n2\n  \n3\n \n4\n \n5\n \n6\n  \n7\n \n8\n \n9\nC\nN\n ";
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        platform::Headless term;
        term.type(keys, 30000);
        con::install(term);
        double t0 = cpu_ms();
        consultation();
        times.push_back(cpu_ms() - t0);
    }
    std::sort(times.begin(), times.end());
    std::printf("headless consultation, all eight readings: median %.3f ms CPU, min %.3f ms, max %.3f ms (%d runs)\n",
                times[times.size() / 2], times.front(), times.back(), runs);
    std::filesystem::current_path("/");
    std::filesystem::remove_all(dir);
}
