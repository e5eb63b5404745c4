// The clock of the typed jumps in pick lists, moved by the test: typed characters are
// forgotten a second after the last one, and no test need sleep for it.
#pragma once

#include <string>

#include "platform/memory_console.h"
#include "support/key_script.h"
#include "ui/s_menu.h"

class test_typing_clock {
public:
    test_typing_clock() {
        now_ = 0;
        set_typing_clock([] { return now_; });
    }
    ~test_typing_clock() { set_typing_clock(nullptr); }
    test_typing_clock(const test_typing_clock&) = delete;
    test_typing_clock& operator=(const test_typing_clock&) = delete;

    static void advance(long long milliseconds) { now_ += milliseconds; }

private:
    static inline long long now_ = 0;
};

// Queues a key script in which "~" stands for a second passing without a key.
inline void queue_keys_with_pauses(memory_console& con, const std::string& script) {
    size_t start = 0;
    for (size_t pause = script.find('~'); pause != std::string::npos;
         pause = script.find('~', start)) {
        queue_keys(con, script.substr(start, pause - start));
        con.then([] { test_typing_clock::advance(typing_forgotten_after_ms); });
        start = pause + 1;
    }
    queue_keys(con, script.substr(start));
}
