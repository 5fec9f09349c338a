// Turns the bytes a terminal sends into key values (keys.h): typed characters
// become code page 437 bytes (key::foreign when the PC has none, and for bytes
// that make no character), escape sequences the special keys. Control strings
// (OSC, DCS, SOS, PM, APC) and mouse reports are swallowed whole. It knows nothing
// of time; the caller says when no more bytes came in time, which is what tells
// a lone Escape key from the start of a sequence, and ends a string left open.
// How long a silence that takes is the decoder's own rule (patience_ms).
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace platform {

// The key of one typed character, for keyboards that hand over characters rather
// than bytes: ASCII as itself (a line feed or carriage return is Enter), any other
// character its code page 437 byte, and key::foreign for one that has no byte or
// whose byte is a control code (a typed ◘ is not Backspace). A C1 control is no
// typed character: key::unknown.
int key_of_char(char32_t cp);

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
    // `silent_ms` have passed since the last byte: ends what has begun if that is
    // at least patience_ms().
    void settle(long long silent_ms);
    // How long to wait for the rest of what has begun, from its last byte. An
    // Escape may be the key itself, so a moment: long enough for a key that a slow
    // link splits by up to 200 ms, with room for a busy machine, and short enough
    // that a pressed Escape acts well within half a second (as terminal programs
    // wait: tmux's escape-time, vim's ttimeoutlen, ncurses' ESCDELAY). Once a
    // control string has begun it can no longer be a key, and a slow link must not
    // turn its rest into typed text.
    int patience_ms() const;
    static constexpr int key_patience_ms = 300;
    static constexpr int string_patience_ms = 3000;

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
    int rest_ = 0;         // continuation bytes of a character cut by a pause, to skip
    int string_bytes_ = 0;       // body bytes of the control string so far
    bool string_dropped_ = false;  // it passed the limit and has left as a key
    bool after_c2_ = false;      // its last byte was 0xC2 (UTF-8 C1 controls)
    int mouse_left_ = 0;         // bytes of a mouse report still to come
    bool mouse_cont_ = false;    // a UTF-8 coordinate waits for its second byte
    std::deque<int> keys_;
};

}  // namespace platform
