#include "platform/memory_console.h"

memory_console::memory_console() { console_attach(this); }

memory_console::~memory_console() {
    if (console_backend_in_use() == this) console_attach(nullptr);
}

void memory_console::type(const std::string& text) {
    for (unsigned char c : text) keys_.push_back(c);
}

void memory_console::key(int code) { keys_.push_back(code & 0xFF); }

void memory_console::extended(int scan_code) { keys_.push_back(256 + (scan_code & 0xFF)); }

int memory_console::read_key() {
    if (keys_.empty()) throw key_script_exhausted();
    int k = keys_.front();
    keys_.pop_front();
    return k;
}
