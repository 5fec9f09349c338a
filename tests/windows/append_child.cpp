// A second program for the log test: appends COUNT entries of the letter WHO to
// numerology.txt in the current folder, each in one append as the program does.
#include <cstdlib>
#include <string>

#include "platform/file.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    char who = argv[1][0];
    int count = std::atoi(argv[2]);
    for (int i = 0; i < count; ++i) {
        std::string entry = "\r\nDATE : entry " + std::to_string(i) + " of " + who + "\r\nNAME : " +
                            std::string(200, who) + "\r\nDOB  : 1/1/2000\r\n\t\t\t--------------\r\n";
        if (!platform::append_entry("numerology.txt", entry)) return 1;
    }
    return 0;
}
