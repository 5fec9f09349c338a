// libFuzzer target: arbitrary keys into the line editor and the scanf-like readers.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "harness.h"


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem = fuzzcheck::check_line_editor(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "line editor: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
