/*
 * Plays a queue of scripted steps, keys and actions, as the console's keyboard. When the queue is
 * empty, read_key saves the screen, cursor and colour and throws; run_until_keys_run_out catches
 * that and puts them back.
 */
#include "platform/memory_console.h"

memory_console::memory_console() { console_attach(this); }

memory_console::~memory_console() {
    // Another backend may have been attached since, and it must stay in place.
    if (console_backend_in_use() == this) console_attach(nullptr);
}

void memory_console::type(const std::string& text) {
    // Taken as unsigned, since a negative key would be read as an action.
    for (unsigned char c : text) keys_.push_back({c, nullptr});
}

void memory_console::key(int code) { keys_.push_back({code & 0xFF, nullptr}); }

void memory_console::extended(int scan_code) {
    keys_.push_back({extended_key(scan_code & 0xFF), nullptr});
}

void memory_console::then(std::function<void()> action) {
    keys_.push_back({-1, std::move(action)});
}

int memory_console::read_key() {
    while (!keys_.empty() && keys_.front().key < 0) {
        // The step leaves the queue before its action runs, so the action may queue further steps
        // itself.
        auto action = std::move(keys_.front().action);
        keys_.pop_front();
        action();
    }
    if (keys_.empty()) {
        console_get_rect(1, 1, screen_width, screen_height, waiting_screen_);
        waiting_column_ = console_column();
        waiting_row_ = console_row();
        waiting_colour_ = console_colour();
        waiting_cursor_visible_ = console_cursor_visible();
        throw key_script_exhausted();
    }
    int k = keys_.front().key;
    keys_.pop_front();
    return k;
}

bool memory_console::run_until_keys_run_out(const std::function<void()>& code) {
    try {
        code();
    } catch (const key_script_exhausted&) {
        console_put_rect(1, 1, screen_width, screen_height, waiting_screen_);
        console_goto(waiting_column_, waiting_row_);
        console_set_colour(waiting_colour_);
        console_show_cursor(waiting_cursor_visible_);
        return true;
    }
    return false;
}
