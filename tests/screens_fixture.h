// Watches which screens a run shows: every time the screen is presented, the
// screen's kind is noted, runs of the same kind counting once.
#pragma once

#include <string>
#include <vector>

#include "folder_fixture.h"

class ScreensTest : public FolderTest {
protected:
    void SetUp() override {
        FolderTest::SetUp();
        watch();
    }
    void watch() {
        term.on_present = [this](const platform::TextScreen& s) {
            std::string kind = kind_of(s);
            if (shown.empty() || shown.back() != kind) shown.push_back(kind);
        };
    }
    static std::string kind_of(const platform::TextScreen& s) {
        if (s.row_text(3).find("N  U  M  E  R  O  L  O  G  Y") != std::string::npos) return "menu";
        for (int r : {1, 5, 6, 12, 13}) {
            std::string t = s.row_text(r);
            std::string words;
            for (unsigned char c : t)
                if (c >= 32 && c < 127) words += static_cast<char>(c);
            auto a = words.find_first_not_of(' ');
            if (a == std::string::npos) continue;
            auto b = words.find_last_not_of(' ');
            return words.substr(a, b - a + 1);
        }
        return "blank";
    }
    std::vector<std::string> shown;
};
