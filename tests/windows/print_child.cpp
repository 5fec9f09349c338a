// A print command for the printing test: says what it was given and what the
// file holds, and ends with status 3 when the file's first byte is 'F'.
#include <cstdio>

int main(int argc, char** argv) {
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
    std::fprintf(stderr, "|done");
    return n > 0 && buf[0] == 'F' ? 3 : 0;
}
