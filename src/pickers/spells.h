// The spells of "spells.lst": entries marked with a letter (N for spells that only some
// items may carry), a name and a number, up to the letter X.
#pragma once

#include <cstdint>
#include <string>

// The name of the first spell with the number (at most 79 characters), or "" when there
// is none or the file cannot be opened.
std::string lookup_spell_name(int16_t number);

// The smallest number from 1 to 499 that lookup_spell_name gives the name for, or 0 when
// none does (or the name is null). One reading of the file.
int16_t lookup_spell_number(const char* name);

// The spell picker: the chosen spell's number, -1 for "(None)", or the current number on
// Esc or when the file cannot be opened. Entries marked N are listed only when offered.
int16_t pick_spell(int16_t current, bool offer_n_entries);

// A spell as a form shows it: "(None)" for a number of 0 or less, else its name, or
// "(Unknown - n)" when the list has no such spell.
std::string spell_shown(int16_t number);
