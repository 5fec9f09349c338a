// A print command for the printing test: says what it was given and what the
// file holds, and ends with status 3 when the file's first byte is 'F'. A file
// that starts with 'S' makes it slow: it starts a helper of its own, which holds
// its output too, and both sleep for twenty seconds; one that starts with 'L'
// leaves such a helper behind and ends at once. Each writes its process id into
// a file of the current folder (child.pid, helper.pid).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void note_pid(const char* file) {
    if (std::FILE* f = std::fopen(file, "wb")) {
        std::fprintf(f, "%lu", GetCurrentProcessId());
        std::fclose(f);
    }
}

void start_helper() {
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string line = std::string("\"") + self + "\" --helper";
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--helper") == 0) {
        note_pid("helper.pid");
        Sleep(20000);
        return 0;
    }
    if (argc != 2) {
        std::printf("arguments: %d\n", argc - 1);
        return 2;
    }
    std::FILE* f = std::fopen(argv[1], "rb");
    char buf[64] = {};
    std::size_t n = f ? std::fread(buf, 1, sizeof buf - 1, f) : 0;
    if (f) std::fclose(f);
    std::printf("printing [%s]: %s", argv[1], buf);
    std::fflush(stdout);
    if (buf[0] == 'S' || buf[0] == 'L') {
        note_pid("child.pid");
        start_helper();
        if (buf[0] == 'S') Sleep(20000);
        return 0;
    }
    std::fprintf(stderr, "|done");
    return n > 0 && buf[0] == 'F' ? 3 : 0;
}
