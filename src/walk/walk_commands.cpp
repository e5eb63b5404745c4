/*
 * Turns a typed line into a command number and leaves the argument at the start of text_buffer,
 * where the commands read it. The word is copied out in lower case before the buffer is
 * overwritten, then looked up in the table.
 */
#include "walk/walk_commands.h"

#include <cctype>
#include <cstring>

#include "walk/argument_words.h"
#include "walk/text_buffer.h"

// A position here is the walk_command value, so this order must match the enum.
const char* const walk_commands[walk_command_count] = {
    "down",
    "east",
    "goto",
    "help",
    "kill",
    "look",
    "medit",
    "mload",
    "mpurge",
    "north",
    "oedit",
    "oload",
    "opurge",
    "poke",
    "quit",
    "rcreate",
    "redit",
    "south",
    "up",
    "west",
    // Added after the first twenty, so every word they were known by keeps its meaning.
    "where",
    "map",
    "open",
    "close",
    "lock",
    "unlock",
    "dig",
    "undo",  // typed whole, as redo is
    "redo",
};

namespace {

// The longest command, "rcreate", just fits.
constexpr size_t command_word_length = 7;

walk_command look_up(const char* word) {
    size_t length = std::strlen(word);
    if (length == 0) return no_command;
    for (int position = 0; position < walk_command_count; ++position) {
        const bool whole = position == command_undo || position == command_redo;
        const char* command = walk_commands[position];
        // The first hit wins: "op" gives opurge, which stands before open, while "ope" gives open.
        if (whole ? std::strcmp(command, word) == 0 : std::strncmp(command, word, length) == 0)
            return (walk_command)position;
    }
    return unknown_command;
}

}  // namespace

walk_command parse_command_line() {
    const char* c = text_buffer;
    while (is_blank(*c)) ++c;
    char word[command_word_length + 1];
    size_t length = 0;
    while (length < command_word_length && c[length] != '\0' && !is_blank(c[length])) {
        word[length] = (char)std::tolower((unsigned char)c[length]);
        ++length;
    }
    word[length] = '\0';
    c += length;
    if (is_blank(*c)) {
        while (is_blank(*c)) ++c;
        // Source and target overlap, hence memmove; the extra 1 brings the terminating zero along.
        std::memmove(text_buffer, c, std::strlen(c) + 1);
    } else {
        text_buffer[0] = '\0';
    }
    return look_up(word);
}
