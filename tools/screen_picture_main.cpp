// Writes the README's picture: the number summary of a sample customer as SVG.
//   screen_picture FILE.svg
#include <cstdio>
#include <exception>
#include <fstream>

#include "screen_picture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen_picture FILE.svg\n");
        return 2;
    }
    try {
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << picture::svg(picture::summary_screen());
        out.close();
        if (!out) {
            std::fprintf(stderr, "screen_picture: cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screen_picture: %s\n", e.what());
        return 1;
    }
    return 0;
}
