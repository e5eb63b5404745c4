/*
 * Joins the two reads of an extended key into one code, and tests such codes against the set of
 * keys a screen accepts.
 */
#include "ui/whole_keys.h"

#include <algorithm>

#include "platform/console.h"
#include "ui/prompts.h"

int read_whole_key() {
    int key = console_read_key();
    return key == 0 ? extended_key(console_read_key()) : key;
}

int message_box_whole(const char* text) {
    int key = message_box(text);
    return key == 0 ? extended_key(console_read_key()) : key;
}

key_set::key_set(const char* ordinary_keys) {
    // A null text leaves the set empty; the cast keeps characters above 127 from becoming negative
    // codes.
    for (const char* p = ordinary_keys; p && *p; ++p)
        codes_.push_back(static_cast<unsigned char>(*p));
}

bool key_set::has(int code) const {
    return std::find(codes_.begin(), codes_.end(), code) != codes_.end();
}
