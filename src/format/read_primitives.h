// The primitives every reader of area and list files is built from. They skip white
// space alike, count each line feed they consume in the context's line_number, and stop at the end
// of the file instead of waiting for a terminator that never comes.
#pragma once

#include <cstdint>
#include <string>

#include "format/parse_error.h"
#include "format/read_context.h"

// read_char's result at the end of the file: no reader expects it as a letter.
constexpr int end_of_file_char = 255;

// The white space every reader skips: blank, tab, line feed, vertical tab, form feed, CR.
inline bool is_white_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool is_digit(int c) { return c >= '0' && c <= '9'; }

// The first character that is not white space, consumed; 255 at the end of the file.
int read_char(read_context* f);
// A "~"-terminated string with leading white space skipped and trailing white space
// removed; inner line feeds are kept. dest may be null (the string is dropped).
void read_string(std::string* dest, read_context* f);
// read_string into a record's owned string, which it replaces: a string read from a file
// is never null, even when empty.
void read_string_into(char*& field, read_context* f);
// The characters up to the next white space, which is pushed back. dest may be null.
void read_word(std::string* dest, read_context* f);
// A signed decimal number in 16-bit arithmetic; "a|b" reads as a + b.
// A missing digit is the parse error "Integer Expected".
int16_t read_integer(read_context* f);
// An unsigned decimal number in 32-bit arithmetic; "1|8|64" reads as 73.
// A sign or a missing digit is the parse error "Flag Value Expected".
uint32_t read_flags(read_context* f);
// The same numbers for readers that go on after a malformed one: false, with nothing
// stored, where read_integer and read_flags would end the read (the byte that was not
// a digit is consumed).
bool try_read_integer(read_context* f, int16_t* value);
bool try_read_flags(read_context* f, uint32_t* value);
// Everything up to and including the next line feed.
void skip_rest_of_line(read_context* f);
// Before each entry of a block: with entry stops set, skips the white space ahead and tells
// whether the read stops before the entry there (setting stopped_at_entry).
bool stops_before_entry(read_context* f);
