// Standard output takes the bytes as made; standard error takes text in the
// user's character set; printing goes through a private copy, as P prints.
#include "desk/system_io.h"

#include <string>

#include "platform/file.h"
#include "platform/system.h"

namespace desk {

namespace {

// Implements the desk's Io by passing each call on to the platform layer. console() and print()
// share the print command stored here, and print() also uses the one private copy, which it makes,
// prints from and removes within a single call. system_io() hands the object to its caller as an
// owned Io.
class SystemIo : public Io {
public:
    explicit SystemIo(const char* print_command) : print_command_(print_command) {}

    bool out(std::string_view bytes) override { return platform::write_bytes(bytes); }
    bool out_is_terminal() const override { return platform::output_is_console(); }
    bool show(std::string_view text) override { return platform::write_text(false, std::string(text)); }
    std::string glyph(unsigned char byte) const override { return platform::console_glyph(byte); }
    void err(std::string_view text) override { platform::write_text(true, std::string(text)); }
    bool slash_options() const override { return platform::conventions().slash_options; }
    const char* line_end() const override { return platform::conventions().line_end; }
    std::unique_ptr<platform::System> console() override { return platform::open_system(print_command_); }

    platform::PrintResult print(const char* name, std::string_view bytes, std::string& problem) override {
        platform::FileStatus st = copy_.make(name, bytes);
        if (!st) {
            // When no copy can be made, the reason goes into `problem` and the print command never
            // runs. After this point `problem` is left alone, so the outcome of the command itself
            // is in the returned result.
            problem = st.message;
            return {};
        }
        platform::PrintResult r = platform::print_plain(print_command_, copy_.path());
        // print_plain works from the copy's path, so the copy may go only after it has returned.
        copy_.remove();
        return r;
    }

private:
    std::string print_command_;
    platform::PrivateCopy copy_;
};

}  // namespace

std::unique_ptr<Io> system_io(const char* print_command) { return std::make_unique<SystemIo>(print_command); }

}  // namespace desk
