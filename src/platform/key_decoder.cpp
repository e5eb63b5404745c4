#include "platform/key_decoder.h"

#include <cstdlib>

#include "platform/console.h"

namespace {

constexpr unsigned char esc = 0x1B;
// No key sequence is this long; a longer one is garbage and is skipped to its end.
constexpr size_t longest_sequence = 32;

bool is_final_byte(unsigned char b) { return b >= 0x40 && b <= 0x7E; }
bool is_parameter_or_intermediate(unsigned char b) { return b >= 0x20 && b <= 0x3F; }

// The key of a sequence ending in a letter (ESC [ A, ESC O H, ESC [ 1 ; 5 A): the
// letter alone names it, so modifiers reduce to the plain key. -1: not a key.
int letter_key(unsigned char final_byte) {
    switch (final_byte) {
        case 'A':
            return extended_key(scan_up);
        case 'B':
            return extended_key(scan_down);
        case 'C':
            return extended_key(scan_right);
        case 'D':
            return extended_key(scan_left);
        case 'H':
            return extended_key(scan_home);
        case 'F':
            return extended_key(scan_end);
        case 'P':  // F1 (the help key); F2-F4 follow
            return extended_key(scan_f1);
        case 'E':  // keypad 5 without Num Lock
        case 'Q':
        case 'R':
        case 'S':
        case 'Z':  // Shift-Tab
            return extended_key(scan_other);
        default:
            return -1;
    }
}

// The key of ESC [ n ~ (VT220 style, also with modifiers: ESC [ 3 ; 5 ~). -1: not a key.
int tilde_key(int number) {
    switch (number) {
        case 1:  // VT220, tmux, screen
        case 7:  // rxvt
            return extended_key(scan_home);
        case 4:  // VT220, tmux, screen
        case 8:  // rxvt
            return extended_key(scan_end);
        case 3:
            return extended_key(scan_delete);
        case 5:
            return extended_key(scan_page_up);
        case 6:
            return extended_key(scan_page_down);
        case 2:  // Insert
            return extended_key(scan_other);
        case 11:  // F1 in the VT220 numbering
            return extended_key(scan_f1);
        default:
            // F2-F20 in their VT220 numbering.
            if ((number >= 12 && number <= 15) || (number >= 17 && number <= 21) ||
                (number >= 23 && number <= 26) || number == 28 || number == 29 ||
                (number >= 31 && number <= 34))
                return extended_key(scan_other);
            return -1;
    }
}

// Number of continuation bytes after a UTF-8 lead byte; -1 for a byte that leads nothing.
int utf8_continuations(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return -1;
}

}  // namespace

void key_decoder::feed(unsigned char byte) {
    if (utf8_left_ > 0) {
        if (byte >= 0x80 && byte <= 0xBF) {
            --utf8_left_;
            return;
        }
        utf8_left_ = 0;  // a broken character ends at the first byte that is not part of it
    }
    if (held_.empty())
        feed_ground(byte);
    else if (held_.size() == 1)
        feed_after_escape(byte);
    else
        feed_sequence(byte);
}

void key_decoder::feed_ground(unsigned char byte) {
    if (byte == esc) {
        held_.assign(1, (char)esc);
    } else if (byte >= 0x80) {
        // Characters beyond ASCII have no code page 437 key: skip them whole.
        int more = utf8_continuations(byte);
        if (more > 0) utf8_left_ = more;
    } else if (byte == 127) {
        keys_.push_back(key_backspace);  // most terminals send DEL for Backspace
    } else if (byte == 0) {
        // Ctrl-Space: a plain 0 would be taken for the lead-in of an extended key.
        keys_.push_back(extended_key(scan_other));
    } else {
        keys_.push_back(byte);
    }
}

void key_decoder::feed_after_escape(unsigned char byte) {
    if (byte == '[' || byte == 'O') {
        held_.push_back((char)byte);
        return;
    }
    held_.clear();
    if (byte >= 0x20 && byte <= 0x7E) {
        keys_.push_back(extended_key(scan_other));  // Alt with a character key
        return;
    }
    // Esc followed at once by another key (Esc, Enter, ...): both count.
    keys_.push_back(key_escape);
    feed_ground(byte);
}

void key_decoder::feed_sequence(unsigned char byte) {
    // The Linux console sends F1-F5 as ESC [ [ A .. ESC [ [ E.
    bool linux_function_key = held_.size() == 3 && held_[2] == '[';
    if (linux_function_key && byte >= 0x20 && byte <= 0x7E) {
        held_.clear();
        keys_.push_back(extended_key(byte == 'A' ? scan_f1 : scan_other));
        return;
    }
    if (held_.size() == 2 && held_[1] == '[' && byte == '[') {
        held_.push_back((char)byte);
        return;
    }
    if (is_parameter_or_intermediate(byte)) {
        if (held_.size() < longest_sequence)
            held_.push_back((char)byte);
        else
            overlong_ = true;
        return;
    }
    if (is_final_byte(byte)) {
        finish_sequence(byte);
        return;
    }
    // A control byte or a byte beyond ASCII cannot be part of a sequence: the broken
    // sequence is dropped, and the byte counts on its own (an Esc starts a new one).
    held_.clear();
    overlong_ = false;
    feed_ground(byte);
}

void key_decoder::finish_sequence(unsigned char final_byte) {
    std::string parameters = held_.substr(2);
    bool overlong = overlong_;
    held_.clear();
    overlong_ = false;
    if (overlong) return;
    // Only digits and ';' make a key; private forms (ESC [ ? .., ESC [ < ..) are
    // answers and mouse reports, and intermediates mark other controls.
    if (parameters.find_first_not_of("0123456789;") != std::string::npos) return;
    int key = -1;
    if (final_byte == '~') {
        if (!parameters.empty()) key = tilde_key(std::atoi(parameters.c_str()));
    } else {
        key = letter_key(final_byte);
    }
    if (key >= 0) keys_.push_back(key);
}

bool key_decoder::take_key(int* key) {
    if (keys_.empty()) return false;
    *key = keys_.front();
    keys_.pop_front();
    return true;
}

void key_decoder::expire() {
    if (held_.size() == 1) keys_.push_back(key_escape);
    held_.clear();
    overlong_ = false;
    utf8_left_ = 0;
}
