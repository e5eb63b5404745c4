/*
 * Turns a key script into key presses on the in-memory console, scanning it once from left to
 * right. Plain characters go straight to the console, while a name in braces is looked up in a
 * table and queued as often as its count says. Keys ahead of a faulty name are already queued when
 * the exception is thrown.
 */
#include "support/key_script.h"

#include <cstdlib>
#include <stdexcept>

namespace {

struct named_key {
    const char* name;
    int code;  // an ordinary key's code, or extended_key(scan code)
};

const named_key named_keys[] = {
    {"Enter", key_enter},
    {"Esc", key_escape},
    {"Backspace", key_backspace},
    {"Home", extended_key(scan_home)},
    {"End", extended_key(scan_end)},
    {"Up", extended_key(scan_up)},
    {"Down", extended_key(scan_down)},
    {"Left", extended_key(scan_left)},
    {"Right", extended_key(scan_right)},
    {"PgUp", extended_key(scan_page_up)},
    {"PgDn", extended_key(scan_page_down)},
    {"Del", extended_key(scan_delete)},
    {"Other", extended_key(scan_other)},
    {"F1", extended_key(scan_f1)},
};

int code_of(const std::string& name, const std::string& script) {
    for (const named_key& key : named_keys)
        if (name == key.name) return key.code;
    throw std::invalid_argument("unknown key {" + name + "} in key script \"" + script + "\"");
}

void queue(memory_console& con, int code) {
    // Codes from extended_key(0) upwards are extended keys; taking that base off gives back the
    // scan code.
    if (code >= extended_key(0))
        con.extended(code - extended_key(0));
    else
        con.key(code);
}

}  // namespace

void queue_keys(memory_console& con, const std::string& script) {
    for (size_t at = 0; at < script.size(); ++at) {
        if (script[at] != '{') {
            // Without the cast a byte above 127 would become a negative code where char is signed.
            con.key(static_cast<unsigned char>(script[at]));
            continue;
        }
        if (at + 1 < script.size() && script[at + 1] == '{') {
            con.key('{');
            ++at;
            continue;
        }
        size_t close = script.find('}', at);
        if (close == std::string::npos)
            throw std::invalid_argument("no \"}\" in key script \"" + script + "\"");
        std::string inside = script.substr(at + 1, close - at - 1);
        size_t blank = inside.find(' ');
        // "{Down 10}" has its blank at index 4 of the inside, so atoi reads "10"; without a blank
        // the key is queued once.
        int count = blank == std::string::npos ? 1 : std::atoi(inside.c_str() + blank + 1);
        int code = code_of(inside.substr(0, blank), script);
        for (int i = 0; i < count; ++i) queue(con, code);
        at = close;
    }
}
