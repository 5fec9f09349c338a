// A console on the headless backend, fresh for every test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "platform/headless.h"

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
