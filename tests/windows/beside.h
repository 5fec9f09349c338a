// The helper programs of the Windows tests sit beside the test program itself.
#pragma once

#include <windows.h>

#include <string>

inline std::string beside(const char* name) {
    char self[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string path(self, n);
    return path.substr(0, path.find_last_of("\\/") + 1) + name;
}
