// Program entry: the system's console beneath the console, the consultation on top.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "desk/commands.h"
#include "desk/system_io.h"
#include "driver/driver.h"
#include "driver/options.h"
#include "platform/console.h"
#include "platform/system.h"
#include "settings.h"

namespace {

// Help, the version or a refusal: written out without touching the console.
int answer(const CommandLine& cl) {
    if (!cl.err.empty()) platform::write_text(true, cl.err);
    if (!cl.out.empty() && !platform::write_text(false, cl.out)) {
        std::fprintf(stderr, "numerology: cannot write to standard output\n");
        return 1;
    }
    return cl.status;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args = platform::arguments(argc, argv);
    // A subcommand is the desk's; anything else is the consultation's to answer.
    if (!args.empty() && desk::find_command(args[0])) return desk::run_command(args, *desk::system_io(settings::print_command));
    CommandLine cl = read_command_line(args, platform::conventions(), desk::commands_help());
    if (cl.action == CommandLine::Action::answer) return answer(cl);
    auto terminal = platform::open_system(settings::print_command);
    if (!terminal) return 1;
    con::install(*terminal);
    int status = 0;
    std::string failure;
    try {
        consultation();
    } catch (const platform::Quit& q) {
        status = q.signal ? 128 + q.signal : 0;
    } catch (const std::exception& e) {
        failure = e.what();
        status = 70;
    }
    close_files();
    terminal->close();
    // Said after the terminal is back, so it stays readable.
    if (!failure.empty()) std::fprintf(stderr, "numerology: %s\n", failure.c_str());
    return status;
}
