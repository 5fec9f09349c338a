// Name entry, birth-date entry and the summary on a headless console in a fresh folder.
#pragma once

#include <cstdint>
#include <string>

#include "folder_fixture.h"
#include "numbers/numbers.h"
#include "report/files.h"

class NumbersTest : public FolderTest {
protected:
    void SetUp() override {
        FolderTest::SetUp();
        (void)report::take_problem(SIZE_MAX);  // nothing left over from an earlier test
    }
    // Counts the screens shown with `text` at (col, row) in attribute `attr`.
    void watch(int col, int row, std::string text, int attr) {
        seen = 0;
        term.on_present = [=, this](const platform::TextScreen& s) {
            std::string r = s.row_text(row).substr(col - 1, text.size());
            if (r == text && s.cell(col, row).attr == attr) ++seen;
        };
    }
    int seen = 0;

    void finish_report() { fpp.close(); }
};
