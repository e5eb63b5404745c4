// Strings that records own: allocated to their exact length plus the terminator,
// null meaning "not set", replaced as a whole when edited.
//
// A string read from a file may hold a byte 0. It is shown up to that byte, like any
// C string, but its whole bytes are kept beside it, so that copying and writing it
// (owned_bytes) lose nothing of what was read.
#pragma once

#include <string>
#include <string_view>

// A new exact-length copy (null for a null text); a copy of an owned string keeps all of
// its bytes.
char* copy_string(const char* text);
char* copy_string(const std::string& text);
// Frees the string and sets the pointer to null.
void free_string(char*& text);
// Frees the old string and stores a copy of the new text.
void replace_string(char*& field, const char* text);
void replace_string(char*& field, const std::string& text);
// The text, or "" for a null string (for writing and showing).
inline const char* text_or_empty(const char* text) { return text ? text : ""; }
// Every byte of the string ("" for null), a byte 0 read from a file and what follows it
// included.
std::string_view owned_bytes(const char* text);
