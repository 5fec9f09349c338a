// The screens the program's end-to-end tests meet when they drive a consultation
// for John Smith, born 15-08-1985, how long each may take to come, and the walk
// to the screen a test starts from.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string_view>
#include <utility>
#include <vector>

#include "pty_session.h"

namespace john_smith {

using namespace std::chrono_literals;

constexpr std::string_view name_prompt = "ENTER YOUR FULL NAME WITH INITIAL :";
constexpr std::string_view name_check = "IF ANY CORRECTIONS IN YOUR NAME (Y/N):";
constexpr std::string_view date_prompt = "ENTER DATE OF BIRTH (DD-MM-YYYY) :";
constexpr std::string_view date_check = "IF ANY CORRECTIONS IN YOUR DATE OF BIRTH (Y/N):";
constexpr std::string_view summary_head = "Mr/Mrs 'JOHN SMITH' your Numbers are :-";
constexpr std::string_view menu_prompt = "Enter your choice :";
constexpr std::string_view reading_head = " GENERAL CHARACTERISTIC";
constexpr std::string_view delivery_prompt = "Do you want report in ( Printer / Monitor / Cancel )";
constexpr std::string_view another_prompt = "DO YOU ENTER ANOTHER NAME (Y/N) :";

// The titles alone take 24 s; a loaded machine gets room on top.
constexpr std::chrono::milliseconds through_titles = 75s;
constexpr std::chrono::milliseconds next_screen = 20s;

// The text is on the screen and the program has gone quiet: it waits for the keyboard.
inline ::testing::AssertionResult ready(e2e::PtySession& s, std::string_view text,
                                        std::chrono::milliseconds timeout) {
    auto r = s.wait_for_text(text, timeout);
    if (r) s.settle(400ms, 5s);
    return r;
}

enum class Stop { name, menu, delivery };

// Through the titles to the name prompt, and on with John Smith, 15-08-1985 to
// the menu or the delivery question.
inline ::testing::AssertionResult reach(e2e::PtySession& s, Stop stop) {
    std::vector<std::pair<std::string_view, std::string_view>> steps = {{name_prompt, ""}};
    if (stop != Stop::name) {
        steps = {{name_prompt, "John Smith\r"}, {name_check, "n\r"},  {date_prompt, "15-08-1985\r"},
                 {date_check, "n\r"},           {summary_head, " "}, {menu_prompt, ""}};
        if (stop == Stop::delivery) {
            steps.back().second = "9\r";
            steps.emplace_back(delivery_prompt, "");
        }
    }
    bool first = true;
    for (auto [text, answer] : steps) {
        auto r = ready(s, text, first ? through_titles : next_screen);
        if (!r) return r;
        first = false;
        if (!answer.empty()) s.send(answer);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace john_smith
