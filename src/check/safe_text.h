// Texts from area files and file names, made safe to show: a terminal is never sent a
// control byte (an ESC could retitle or clear it), and JSON gets valid UTF-8.
#pragma once

#include <cstddef>
#include <string>

// The length of the valid UTF-8 sequence at the position (1 for a plain ASCII byte), or 0
// when the byte there does not start one.
size_t utf8_length_at(const std::string& text, size_t position);

// The text with every control byte (C0, DEL, and the C1 controls whether raw or encoded),
// and every byte that is not part of valid UTF-8, written as "\x1b"-style escapes.
std::string terminal_text(const std::string& text);
