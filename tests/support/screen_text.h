// Reading the in-memory screen back in tests: rows as text, attributes as hex digits,
// and whole-screen dumps for failure messages.
#pragma once

#include <string>

// Characters of columns first..last of a row (bytes as stored, code page 437).
std::string screen_text(int row, int first = 1, int last = 80);
// Attribute of each cell of columns first..last of a row as one hex digit per cell
// (0-9, a-f for the low nibble; a background shows as '+').
std::string screen_attrs(int row, int first = 1, int last = 80);
// The whole screen: 25 lines of characters, then 25 lines of attributes.
std::string screen_dump();
// Row of the first line containing the text, or 0.
int find_on_screen(const std::string& text);
