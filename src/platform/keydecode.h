// Turns the bytes a terminal sends into key values (keys.h): typed characters
// become code page 437 bytes, escape sequences the special keys. Control strings
// (OSC, DCS, SOS, PM, APC) and mouse reports are swallowed whole. It knows nothing
// of time; the caller says when no more bytes came in time, which is what tells
// a lone Escape key from the start of a sequence, and ends a string left open.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace platform {

class KeyDecoder {
public:
    // How the terminal encodes characters beyond ASCII.
    enum class Charset { utf8, latin1 };

    explicit KeyDecoder(Charset charset = Charset::utf8) : charset_(charset) {}

    void feed(std::uint8_t byte);
    void feed(std::string_view bytes);
    // No further bytes followed in time: a pending Escape is the key itself and a
    // cut-off sequence is dropped as one unknown key.
    void end_of_burst();

    // Bytes of a control string read before it is given up as one unknown key;
    // the rest of it, up to its end, is still swallowed.
    static constexpr int string_limit = 4096;

    // A sequence has begun and waits for more bytes.
    bool incomplete() const { return state_ != State::ground; }
    bool ready() const { return !keys_.empty(); }
    // The oldest decoded key; only when ready().
    int take();

private:
    enum class State { ground, esc, csi, csi_linux, ss3, utf8, mouse, string, string_esc };

    void emit(int key) { keys_.push_back(key); }
    void ground(std::uint8_t b);
    void after_esc(std::uint8_t b);
    void csi(std::uint8_t b);
    void ss3(std::uint8_t b);
    void utf8(std::uint8_t b);
    void character(char32_t cp);
    bool c1(char32_t c);
    void sequence_done(int key);
    void start_string();
    void control_string(std::uint8_t b);
    void string_done();
    void mouse(std::uint8_t b);

    Charset charset_;
    State state_ = State::ground;
    std::string params_;   // parameter bytes of the sequence being read
    bool meta_ = false;    // the character being read followed an Escape (Alt held)
    bool stray_ = false;   // the last byte was a stray UTF-8 continuation byte
    char32_t cp_ = 0;      // UTF-8 character being assembled
    int need_ = 0;         // its continuation bytes still to come
    bool bad_ = false;     // it is not a valid character
    std::uint8_t lead_ = 0;
    bool first_cont_ = false;
    int string_bytes_ = 0;       // body bytes of the control string so far
    bool string_dropped_ = false;  // it passed the limit and has left as a key
    bool after_c2_ = false;      // its last byte was 0xC2 (UTF-8 C1 controls)
    int mouse_left_ = 0;         // bytes of a mouse report still to come
    bool mouse_cont_ = false;    // a UTF-8 coordinate waits for its second byte
    std::deque<int> keys_;
};

}  // namespace platform
