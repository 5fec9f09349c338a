// A small state machine over the input bytes. Sequences are read to their final
// byte and then mapped; anything not understood leaves as one key::unknown, so no
// part of a sequence ever reaches the program as typed text. Control strings are
// read the way a terminal reads them: to ST (ESC \) or BEL, cancelled by CAN or
// SUB, cut by any other Escape; control bytes inside them are ignored.
#include "platform/keydecode.h"

#include "platform/cp437.h"
#include "platform/keys.h"

namespace platform {

namespace {

constexpr std::uint8_t esc = 0x1B;
constexpr std::uint8_t bel = 0x07;
constexpr std::uint8_t can = 0x18;
constexpr std::uint8_t sub = 0x1A;
constexpr std::uint8_t st8 = 0x9C;  // ST as one 8-bit byte

bool is_param(std::uint8_t b) { return b >= 0x20 && b <= 0x3F; }
bool is_final(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }
bool is_cont(std::uint8_t b) { return b >= 0x80 && b <= 0xBF; }

// Parameters of a key sequence: numbers and separators only (no private markers,
// no intermediates). The first number is the key, a later one its modifiers,
// which the keys of this program do not carry.
bool plain_params(const std::string& p) {
    for (char c : p)
        if (!(c == ';' || (c >= '0' && c <= '9'))) return false;
    return true;
}

int first_param(const std::string& p) {
    int n = 0;
    for (char c : p) {
        if (c == ';') break;
        if (n < 1000) n = n * 10 + (c - '0');
    }
    return n;
}

// Finals shared by CSI and SS3: cursor keys, Home, End and F1 to F4.
int letter_key(std::uint8_t f) {
    switch (f) {
    case 'A': return key::up;
    case 'B': return key::down;
    case 'C': return key::right;
    case 'D': return key::left;
    case 'H': return key::home;
    case 'F': return key::end;
    case 'P': return key::f1;
    case 'Q': return key::f1 + 1;
    case 'R': return key::f1 + 2;
    case 'S': return key::f1 + 3;
    default: return key::unknown;
    }
}

// The number of a "CSI n ~" key (VT220 style; rxvt ends modified ones in ^ or @).
int tilde_key(int n) {
    switch (n) {
    case 1: case 7: return key::home;
    case 2: return key::insert;
    case 3: return key::del;
    case 4: case 8: return key::end;
    case 5: return key::page_up;
    case 6: return key::page_down;
    case 11: case 12: case 13: case 14: case 15: return key::f1 + (n - 11);
    case 17: case 18: case 19: case 20: case 21: return key::f1 + 5 + (n - 17);
    case 23: case 24: return key::f1 + 10 + (n - 23);
    default: return key::unknown;
    }
}

int csi_key(const std::string& p, std::uint8_t f) {
    if (!plain_params(p)) return key::unknown;
    if (f == '~' || f == '^' || f == '@') return tilde_key(first_param(p));
    // Letter keys carry no number of their own: at most "1;modifiers".
    if (!p.empty() && first_param(p) != 1) return key::unknown;
    return letter_key(f);
}

// SS3 also brings the keypad in its application mode.
int ss3_key(const std::string& p, std::uint8_t f) {
    if (!plain_params(p)) return key::unknown;
    if (f == 'M') return key::enter;
    if (f == 'X') return '=';
    if (f >= 'j' && f <= 'y') return "*+,-./0123456789"[f - 'j'];
    return letter_key(f);
}

}  // namespace

int key_of_char(char32_t cp) {
    if (cp == '\n' || cp == '\r') return key::enter;
    if (cp < 0x80) return static_cast<int>(cp);
    if (cp <= 0x9F) return key::unknown;  // C1 controls
    int b = cp437::from_unicode(cp);
    return b < 0x20 || b == 0x7F ? key::foreign : b;
}

void KeyDecoder::feed(std::string_view bytes) {
    for (char c : bytes) feed(static_cast<std::uint8_t>(c));
}

void KeyDecoder::feed(std::uint8_t b) {
    switch (state_) {
    case State::ground: ground(b); break;
    case State::esc: after_esc(b); break;
    case State::csi: csi(b); break;
    case State::csi_linux:
        // Linux console F1 to F5: ESC [ [ A to E.
        if (b >= 'A' && b <= 'E') {
            sequence_done(key::f1 + (b - 'A'));
        } else if (b >= 0x20 && b <= 0x7E) {
            sequence_done(key::unknown);
        } else {
            sequence_done(key::unknown);
            ground(b);
        }
        break;
    case State::ss3: ss3(b); break;
    case State::utf8: utf8(b); break;
    case State::mouse: mouse(b); break;
    case State::string: control_string(b); break;
    case State::string_esc:
        if (b == '\\') {
            string_done();
        } else {
            // Any other Escape ends the string and begins a sequence of its own.
            string_done();
            state_ = State::esc;
            if (b != esc) after_esc(b);
        }
        break;
    }
}

void KeyDecoder::end_of_burst() {
    switch (state_) {
    case State::ground: break;
    case State::esc: emit(key::escape); break;
    case State::string:
    case State::string_esc: string_done(); break;
    case State::utf8:
        emit(meta_ ? key::unknown : key::foreign);
        rest_ = need_;
        break;
    default: emit(key::unknown); break;
    }
    state_ = State::ground;
    params_.clear();
    meta_ = false;
    stray_ = false;
}

int KeyDecoder::patience_ms() const {
    return state_ == State::string || state_ == State::string_esc ? string_patience_ms : key_patience_ms;
}

void KeyDecoder::settle(long long silent_ms) {
    if (incomplete() && silent_ms >= patience_ms()) end_of_burst();
}

int KeyDecoder::take() {
    int k = keys_.front();
    keys_.pop_front();
    return k;
}

void KeyDecoder::sequence_done(int key) {
    state_ = State::ground;
    params_.clear();
    emit(key);
}

void KeyDecoder::ground(std::uint8_t b) {
    // The rest of a character that a pause cut has left already, as its key; read
    // on its own, its first byte could look like an 8-bit control.
    if (rest_ > 0) {
        if (charset_ == Charset::utf8 && is_cont(b)) {
            --rest_;
            return;
        }
        rest_ = 0;
    }
    if (b == esc) {
        stray_ = false;
        state_ = State::esc;
        return;
    }
    if (b < 0x80) {
        stray_ = false;
        emit(b == '\n' || b == '\r' ? key::enter : b);
        return;
    }
    if (charset_ == Charset::latin1) {
        character(b);
        return;
    }
    if (is_cont(b)) {
        // Outside a character, 8-bit C1 controls are no UTF-8 and mean what they
        // mean to a terminal.
        if (c1(b)) {
            stray_ = false;
            meta_ = false;
            return;
        }
        // A run of stray continuation bytes is one bad character.
        if (!stray_) emit(key::foreign);
        stray_ = true;
        meta_ = false;
        return;
    }
    need_ = cp437::utf8_length(b, cp_) - 1;
    if (need_ < 0) {
        emit(key::foreign);
        stray_ = true;
        meta_ = false;
        return;
    }
    stray_ = false;
    lead_ = b;
    first_cont_ = true;
    bad_ = false;
    state_ = State::utf8;
}

void KeyDecoder::utf8(std::uint8_t b) {
    if (!is_cont(b)) {
        state_ = State::ground;
        emit(meta_ ? key::unknown : key::foreign);
        meta_ = false;
        ground(b);
        return;
    }
    if (first_cont_) {
        // Overlong forms, surrogates and code points past U+10FFFF.
        if ((lead_ == 0xE0 && b < 0xA0) || (lead_ == 0xED && b > 0x9F) ||
            (lead_ == 0xF0 && b < 0x90) || (lead_ == 0xF4 && b > 0x8F))
            bad_ = true;
        first_cont_ = false;
    }
    cp_ = (cp_ << 6) | (b & 0x3F);
    if (--need_ > 0) return;
    state_ = State::ground;
    if (bad_) {
        emit(meta_ ? key::unknown : key::foreign);
        meta_ = false;
        return;
    }
    character(cp_);
}

// A typed character beyond ASCII; with Alt held it is no key of ours.
void KeyDecoder::character(char32_t cp) {
    if (c1(cp)) {  // a C1 control: in Latin-1 one byte, in UTF-8 two
        meta_ = false;
        return;
    }
    if (meta_) {
        meta_ = false;
        emit(key::unknown);
        return;
    }
    emit(key_of_char(cp));
}

void KeyDecoder::after_esc(std::uint8_t b) {
    if (b == '[') {
        state_ = State::csi;
        params_.clear();
        return;
    }
    if (b == 'O') {
        state_ = State::ss3;
        params_.clear();
        return;
    }
    if (b == esc) {  // the first one was the Escape key
        emit(key::escape);
        return;
    }
    if (b == ']' || b == 'P' || b == 'X' || b == '^' || b == '_') {  // OSC, DCS, SOS, PM, APC
        start_string();
        return;
    }
    state_ = State::ground;
    if (b >= 0x80 && b <= 0x9F && c1(b)) return;
    if (b >= 0xC2 && b <= 0xF4 && charset_ == Charset::utf8) {
        // Alt with a character beyond ASCII: read the character, then drop it.
        meta_ = true;
        ground(b);
        return;
    }
    if (is_cont(b) && charset_ == Charset::utf8) stray_ = true;
    emit(key::unknown);  // Alt with a key
}

void KeyDecoder::csi(std::uint8_t b) {
    if (b == '[' && params_.empty()) {
        state_ = State::csi_linux;
        return;
    }
    if (b == 'M' && params_.empty()) {
        // An X10 mouse report: button, column and row as one byte each.
        state_ = State::mouse;
        mouse_left_ = 3;
        mouse_cont_ = false;
        return;
    }
    if (is_param(b)) {
        if (params_.size() < 32) params_ += static_cast<char>(b);
        else params_[0] = '?';  // too long to be a key; still read to its end
        return;
    }
    if (is_final(b)) {
        sequence_done(csi_key(params_, b));
        return;
    }
    sequence_done(key::unknown);
    ground(b);
}

void KeyDecoder::ss3(std::uint8_t b) {
    if (is_param(b)) {
        if (params_.size() < 32) params_ += static_cast<char>(b);
        else params_[0] = '?';
        return;
    }
    if (is_final(b)) {
        sequence_done(ss3_key(params_, b));
        return;
    }
    sequence_done(key::unknown);
    ground(b);
}

// The introducers of sequences and strings among the C1 controls; the others
// are left to be unknown keys.
bool KeyDecoder::c1(char32_t c) {
    switch (c) {
    case 0x90: case 0x98: case 0x9D: case 0x9E: case 0x9F:  // DCS, SOS, OSC, PM, APC
        start_string();
        return true;
    case 0x9B:
        state_ = State::csi;
        params_.clear();
        return true;
    case 0x8F:
        state_ = State::ss3;
        params_.clear();
        return true;
    default:
        return false;
    }
}

void KeyDecoder::start_string() {
    state_ = State::string;
    string_bytes_ = 0;
    string_dropped_ = false;
    after_c2_ = false;
}

void KeyDecoder::control_string(std::uint8_t b) {
    bool c2 = after_c2_;
    after_c2_ = false;
    if (b == bel || b == can || b == sub) {
        string_done();
        return;
    }
    if (b == esc) {
        state_ = State::string_esc;
        return;
    }
    // ST in 8 bits: a byte of its own in Latin-1; in UTF-8 the character U+009C,
    // since a lone 0x9C there is a byte of some other character of the string.
    if (b == st8 && (charset_ == Charset::latin1 || c2)) {
        string_done();
        return;
    }
    after_c2_ = b == 0xC2 && charset_ == Charset::utf8;
    if (++string_bytes_ > string_limit && !string_dropped_) {
        string_dropped_ = true;
        emit(key::unknown);
    }
}

// The whole string is one unknown key, unless it already left as one.
void KeyDecoder::string_done() {
    state_ = State::ground;
    if (!string_dropped_) emit(key::unknown);
    string_dropped_ = false;
}

void KeyDecoder::mouse(std::uint8_t b) {
    if (b < 0x20) {  // every byte of a report is 32 or more: this one is not part of it
        sequence_done(key::unknown);
        ground(b);
        return;
    }
    // A terminal in UTF-8 mouse mode sends a value past 95 as two bytes.
    if (mouse_cont_) {
        mouse_cont_ = false;
        if (is_cont(b)) {
            if (mouse_left_ == 0) sequence_done(key::unknown);
            return;
        }
        if (mouse_left_ == 0) {  // the last value was one byte after all
            sequence_done(key::unknown);
            ground(b);
            return;
        }
    }
    --mouse_left_;
    if (charset_ == Charset::utf8 && b >= 0xC2 && b <= 0xDF) {
        mouse_cont_ = true;
        return;
    }
    if (mouse_left_ == 0) sequence_done(key::unknown);
}

}  // namespace platform
