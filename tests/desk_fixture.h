// The desk's subcommands run with their standard output, error and printer
// captured, in a fresh folder.
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "desk/commands.h"
#include "folder_fixture.h"

class CapturedIo : public desk::Io {
public:
    bool out(std::string_view bytes) override {
        out_text.append(bytes);
        return out_works;
    }
    bool out_is_terminal() const override { return terminal; }
    bool show(std::string_view text) override {
        shown.append(text);
        return out_works;
    }
    void err(std::string_view text) override { err_text.append(text); }
    bool slash_options() const override { return slash; }
    const char* line_end() const override { return crlf ? "\r\n" : "\n"; }
    std::unique_ptr<platform::System> console() override { return std::move(screen); }
    platform::PrintResult print(const char* name, std::string_view bytes, std::string& problem) override {
        problem = copy_problem;
        if (!problem.empty()) return {};
        printed_names.push_back(name);
        printed.emplace_back(bytes);
        return print_result;
    }

    bool terminal = false, slash = false, out_works = true;
    bool crlf = false;                         // the system's text files end lines in CR LF
    std::unique_ptr<platform::System> screen;  // the console for the desk, or none
    std::string out_text, shown, err_text, copy_problem;
    platform::PrintResult print_result{true, 0, ""};
    std::vector<std::string> printed, printed_names;
};

class DeskTest : public FolderTest {
protected:
    // Runs `numerology ARGS...` as the program's entry would.
    int run(std::vector<std::string> args) {
        io = CapturedIo();
        return desk::run_command(args, io);
    }
    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A log entry as the consultation appends it.
    static std::string entry(const std::string& when, const std::string& name, const std::string& dob) {
        return crlf("\nDATE : " + when + "\nNAME : " + name + "\nDOB  : " + dob + "\n\t\t\t--------------\n");
    }
    CapturedIo io;
};
