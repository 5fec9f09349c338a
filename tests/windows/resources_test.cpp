// The resources of numerology.exe as Windows reads them: the version information
// Explorer shows, the icon as the system draws it, and the manifest's code page
// at work on the program's arguments.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "beside.h"
#include "platform/palette.h"
#include "platform/windows/wide.h"

namespace {

using platform::windows::widen;

std::wstring program() { return widen(beside(NUMEROLOGY_EXE_BESIDE)); }

TEST(WindowsResources, VersionInformationNamesTheProgramAndItsVersion) {
    std::wstring exe = program();
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &handle);
    ASSERT_GT(size, 0u) << "no version information, error " << GetLastError();
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, size, info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT len = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &len));
    EXPECT_EQ(fixed->dwFileVersionMS, (DWORD{NUMEROLOGY_VERSION_MAJOR} << 16) | NUMEROLOGY_VERSION_MINOR);
    EXPECT_EQ(fixed->dwFileVersionLS, DWORD{NUMEROLOGY_VERSION_PATCH} << 16);
    EXPECT_EQ(fixed->dwFileType, DWORD{VFT_APP});

    const std::map<std::wstring, std::wstring> want = {
        {L"ProductName", L"Numerology"},
        {L"FileDescription", L"Numerology consultation"},
        {L"FileVersion", widen(NUMEROLOGY_VERSION)},
        {L"ProductVersion", widen(NUMEROLOGY_VERSION)},
        {L"LegalCopyright", L"Copyright (C) " + widen(NUMEROLOGY_COPYRIGHT)},
        {L"OriginalFilename", L"numerology.exe"},
    };
    for (const auto& [name, value] : want) {
        std::wstring key = L"\\StringFileInfo\\040904B0\\" + name;
        wchar_t* text = nullptr;
        ASSERT_TRUE(VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&text), &len))
            << std::string(name.begin(), name.end());
        EXPECT_EQ(std::wstring(text), value) << std::string(name.begin(), name.end());
    }
}

// The text picture of one size from the icon's source (copied beside the test).
std::vector<std::string> picture(int size) {
    std::ifstream in(beside("icon.txt"));
    std::vector<std::string> rows;
    std::string line;
    bool mine = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("size ", 0) == 0) mine = std::stoi(line.substr(5)) == size;
        else if (mine && !line.empty() && line[0] != '#') rows.push_back(line);
    }
    return rows;
}

// Each size of the icon, drawn by the system over a colour of no PC palette
// entry, shows the picture's colours where it has them and the ground where it
// is transparent: rows, pixels and colours in their right order, the mask right.
TEST(WindowsResources, IconDrawsAsItsPictureInEachSize) {
    HMODULE module = LoadLibraryExW(program().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    constexpr DWORD ground = 0x123456;
    for (int size : {32, 16}) {
        std::vector<std::string> rows = picture(size);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(size)) << "the " << size << "-pixel picture in icon.txt";
        HICON icon = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr) << size;

        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = size;
        bi.bmiHeader.biHeight = -size;  // top row first
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(bitmap, nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        auto* px = static_cast<DWORD*>(bits);
        for (int i = 0; i < size * size; ++i) px[i] = ground;
        ASSERT_TRUE(DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL));
        GdiFlush();

        int wrong = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                char ch = rows[y][x];
                DWORD want = ground;
                if (ch != '.') {
                    platform::Rgb c = platform::pc_palette[std::stoi(std::string(1, ch), nullptr, 16)];
                    want = (DWORD{c.r} << 16) | (DWORD{c.g} << 8) | c.b;
                }
                DWORD got = px[y * size + x] & 0xFFFFFF;
                if (got != want && ++wrong <= 5)
                    ADD_FAILURE() << size << " x " << size << " at (" << x << ", " << y << "): colour " << std::hex
                                  << got << ", not " << want;
            }
        EXPECT_EQ(wrong, 0) << size;
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        DestroyIcon(icon);
    }
    FreeLibrary(module);
}

// What the program writes on standard error when run with `arguments`.
std::string error_output(const std::wstring& arguments) {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE read_end = nullptr, write_end = nullptr;
    if (!CreatePipe(&read_end, &write_end, &sa, 0)) return "(no pipe)";
    SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
    HANDLE nul = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
                             OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = nul;
    si.hStdOutput = nul;
    si.hStdError = write_end;
    std::wstring line = L"\"" + program() + L"\" " + arguments;
    PROCESS_INFORMATION pi{};
    BOOL started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                                  &si, &pi);
    CloseHandle(write_end);
    CloseHandle(nul);
    std::string out;
    if (!started) {
        CloseHandle(read_end);
        return "(not started)";
    }
    char buf[512];
    DWORD got = 0;
    while (ReadFile(read_end, buf, sizeof buf, &got, nullptr) && got > 0) out.append(buf, got);
    WaitForSingleObject(pi.hProcess, 60000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    CloseHandle(read_end);
    return out;
}

// The program takes its arguments as UTF-8, as it does on Unix: a letter beyond
// ASCII comes back as that letter, not as the byte of some older code page.
TEST(WindowsResources, ArgumentsArriveInUtf8) {
    std::string err = error_output(L"--r\u00e9sum\u00e9");
    EXPECT_EQ(err.substr(0, err.find_first_of("\r\n")),
              "numerology: unknown option '--r\xc3\xa9sum\xc3\xa9'; try 'numerology /?'");
}

}  // namespace
