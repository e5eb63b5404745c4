// Strings that records own: allocated to their exact length plus the terminator,
// null meaning "not set", replaced as a whole when edited. A reader that makes many at
// once puts them in a string_pool instead; free_string frees either kind.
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

// Owned strings laid one after another in shared blocks, so that the many strings of a
// file read cost neither an allocation each nor the allocator's rounding. Each string is
// owned like any other: a block is freed with the last of its strings (free_string, on
// any thread), once its pool has let go of it.
class string_pool {
public:
    string_pool() = default;
    ~string_pool();
    string_pool(const string_pool&) = delete;
    string_pool& operator=(const string_pool&) = delete;

    // As copy_string: a new owned string of the bytes. A reader that knows its bytes hold
    // no byte 0 says so, and the string is not searched for one.
    char* copy(std::string_view bytes, bool may_hold_zero_byte = true);

private:
    friend void free_string(char*& text);
    struct block;
    block* filling_ = nullptr;
    size_t used_ = 0;
    // The strings laid in the block being filled.
    size_t laid_ = 0;
};
