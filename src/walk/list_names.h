// The names of flag bits and values written the game's way, from their list files.
#pragma once

#include <cstdint>

enum class flag_names_form {
    bracketed,  // " [NAME]" for each name (the room display)
    sentence,   // "are a, b, and c'.\n" and its one- and no-name forms (poke)
};

enum class value_name_form {
    bracketed,  // " <name>", or " <UNKNOWN>"
    plain,      // "name", or "unknown"
};

// Writes the names of every entry of the flag list that shares a bit with the flags,
// in file order. A list file that cannot be opened is reported in the line instead.
void print_flag_names(uint32_t flags, const char* list_file, flag_names_form form);

// Writes the name of the first entry of the value list that holds the value.
void print_value_name(int16_t value, const char* list_file, value_name_form form);
