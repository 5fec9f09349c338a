// A console on the headless backend, fresh for every test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "platform/headless.h"

// Whether `s` shows `text` from (col, row) with every one of its cells in `attr`.
inline ::testing::AssertionResult shows(const platform::TextScreen& s, int col, int row, const std::string& text,
                                        int attr) {
    std::string there = s.row_text(row).substr(col - 1, text.size());
    if (there != text)
        return ::testing::AssertionFailure() << "(" << col << ", " << row << ") shows \"" << there << "\", not \""
                                             << text << "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        int a = s.cell(col + static_cast<int>(i), row).attr;
        if (a != attr)
            return ::testing::AssertionFailure() << "(" << col + i << ", " << row << ") has attribute " << a
                                                 << ", not " << attr << " (\"" << text << "\")";
    }
    return ::testing::AssertionSuccess();
}

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override { con::install(term); }

    const platform::Cell& cell(int col, int row) { return con::screen().cell(col, row); }
    // The characters of row `row` from `col`, `len` cells long.
    std::string text(int col, int row, int len) {
        return con::screen().row_text(row).substr(col - 1, len);
    }
    std::string row(int r) { return con::screen().row_text(r); }
    int attr_at(int col, int row) { return cell(col, row).attr; }

    platform::Headless term;
};
