// The in-memory console backend for tests: keys come from a script, the screen is
// read back from the console itself, pauses are only counted.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/console.h"

// Thrown when the program asks for a key after the script has run out, so that a test
// fails at once instead of waiting for input that never comes.
struct key_script_exhausted : std::runtime_error {
    key_script_exhausted()
        : std::runtime_error("the program read a key after the end of its key script") {}
};

class memory_console : public console_backend {
public:
    // Attaches itself to the console (which starts blank).
    memory_console();
    ~memory_console() override;

    // Queue ordinary characters, one key each.
    void type(const std::string& text);
    void key(int code);            // one ordinary key: key_enter, key_escape, 'Y', ...
    void extended(int scan_code);  // one extended key: scan_up, scan_page_down, ...
    // Runs the action when the script reaches this point, then goes on with the next key
    // (for changing the world while the program waits, e.g. removing a listed file).
    void then(std::function<void()> action);
    bool script_done() const { return keys_.empty(); }

    int read_key() override;
    void present(const screen_cell*, int, int, bool) override {}
    void pause(int seconds) override { paused_seconds_ += seconds; }

    int paused_seconds() const { return paused_seconds_; }

    // Runs the code until it asks for a key after the end of the script, then puts the
    // screen and cursor back as they were at that moment (unwinding destroys the open
    // windows, which restore what lay under them). False when the code returned first.
    bool run_until_keys_run_out(const std::function<void()>& code);

private:
    screen_cell waiting_screen_[screen_width * screen_height];
    int waiting_column_ = 1, waiting_row_ = 1, waiting_colour_ = 7;
    bool waiting_cursor_visible_ = true;

    struct script_step {
        int key;  // -1: run the action instead
        std::function<void()> action;
    };
    std::deque<script_step> keys_;
    int paused_seconds_ = 0;
};
