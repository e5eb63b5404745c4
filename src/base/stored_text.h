// Texts as the area file keeps them. The reader skips white space in front of a text and
// drops blanks at its end, so a text stored with them would come back different from the
// saved one, and a second save would change the file. Every text a builder gives a record
// is stored in the form the reader gives back.
#pragma once

#include <string>
#include <string_view>

// The white space the reader skips before a text and between words: blank, tab, line feed,
// vertical tab, form feed, carriage return.
inline bool is_stored_white_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The text without white space at its start nor blanks (blank, tab, CR, LF) at its end, and
// without the carriage returns before a line feed, which reading drops.
std::string as_read_back(std::string_view text);

// A word of the header line (the author): stored without any white space in it, since the
// reader ends the word at the first.
std::string as_one_word(std::string_view text);
