// libFuzzer target: arbitrary keys typed into name entry, in a scratch folder.
#include <stdlib.h>
#include <time.h>

#include <cstdint>
#include <cstdio>

#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZ", "UTC", 1);
    tzset();
    fuzzcheck::enter_scratch_folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem = fuzzcheck::check_name_entry(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "name entry: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
