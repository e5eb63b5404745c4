// Line input in a field of one screen row, in colour 15 with the normal cursor shown.
// Enter and Esc both end the input.
#pragma once

#include <cstdint>
#include <string>

// Edits a copy of the current text (null meaning empty) with Left, Right, Delete and
// Backspace, inserting up to max_length characters. "~" is refused, since it would end the
// string early in the area file. The text is drawn in columns column..column + max_length
// only: a longer text (read from a file) scrolls within them and is kept whole. Trailing
// blanks are removed, but never the first character. Returns the text; the caller stores it
// where the current text came from. A one-word field refuses blanks as well.
std::string input_text(int column, int row, const char* current, int max_length,
                       bool one_word = false);

// Number input. Leaving before the first digit keeps the current value; a number that
// starts with 0 takes no further digits.
// Up to max_digits digits after an optional leading "-".
int16_t input_signed(int column, int row, int16_t current, int max_digits);
uint16_t input_number(int column, int row, uint16_t current, int max_digits);
uint32_t input_long(int column, int row, uint32_t current, int max_digits);
