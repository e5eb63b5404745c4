// Line input in a field of one screen row, in colour 15 with the normal cursor shown.
// Enter and Esc both end the input.
#pragma once

#include <cstdint>

// Edits the current text (owned by the caller; consumed and freed, null meaning empty)
// with Left, Right, Delete and Backspace, inserting up to max_length characters. "~" is
// refused, since it would end the string early in the area file. Trailing blanks are
// removed, but never the first character. Returns a new string owned by the caller.
char* input_text(int column, int row, char* current, int max_length);

// Number input. Leaving before the first digit keeps the current value; a number that
// starts with 0 takes no further digits.
// Up to max_digits digits after an optional leading "-".
int16_t input_signed(int column, int row, int16_t current, int max_digits);
uint16_t input_number(int column, int row, uint16_t current, int max_digits);
uint32_t input_long(int column, int row, uint32_t current, int max_digits);
