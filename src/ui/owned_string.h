// Strings that records own: allocated to their exact length plus the terminator,
// null meaning "not set", replaced as a whole when edited.
#pragma once

#include <string>

// A new exact-length copy (null for a null text).
char* copy_string(const char* text);
char* copy_string(const std::string& text);
// Frees the string and sets the pointer to null.
void free_string(char*& text);
// Frees the old string and stores a copy of the new text.
void replace_string(char*& field, const char* text);
// The text, or "" for a null string (for writing and showing).
inline const char* text_or_empty(const char* text) { return text ? text : ""; }
