// Turns the bytes a terminal sends for keys into the console's key codes: 0-255 for an
// ordinary key, 256 + scan code for an extended one. Pure: bytes go in, and the caller
// says when the wait for the rest of a sequence has run out, so tests control time.
#pragma once

#include <deque>
#include <string>

#include "platform/console.h"

class key_decoder {
public:
    // Takes one byte as it arrived from the terminal.
    void feed(unsigned char byte);
    // Moves the next finished key into *key; false when there is none yet.
    bool take_key(int* key);
    bool has_key() const { return !keys_.empty(); }
    // True while bytes are held that may still become a longer key: the caller waits
    // a short time for more, then calls expire().
    bool waiting() const { return !held_.empty() || utf8_left_ > 0; }
    // No more bytes came: a lone Esc is the Esc key, anything else held is dropped.
    void expire();

private:
    void feed_ground(unsigned char byte);
    void feed_after_escape(unsigned char byte);
    void feed_sequence(unsigned char byte);
    void finish_sequence(unsigned char final_byte);

    std::deque<int> keys_;
    std::string held_;  // an unfinished escape sequence, from its Esc on
    bool overlong_ = false;
    int utf8_left_ = 0;  // continuation bytes still to skip of a UTF-8 character
};
