// Words taken off a walk-through command's argument, which is kept at the start of
// text_buffer, and the keyword matching the game uses for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// One word of the argument with its count: "2.guard" is the word guard with count 2,
// picking the second thing that answers to it.
struct numbered_word {
    std::string word;
    int16_t count = 1;
};

// The blanks that separate the words of a typed line.
bool is_blank(char c);

// The number the digits spell, wrapping at 16 bits like every count and vnum of the
// game.
int16_t wrapped_number(const char* digits, size_t length);

// Takes the next word off the argument. None when the argument is empty or starts
// with a blank. Exactly one blank after the word goes with it, so a second blank
// hides the word after it.
std::optional<numbered_word> take_argument_word();

// Drops whatever is left of the argument.
void empty_argument();

// True when the word is one of the keyword list's blank-separated words. The list is
// lower-cased, the word is taken as typed, so a capitalised word matches nothing.
bool matches_keywords(const std::string& word, const char* keywords);

// The direction a word names exactly ("n" or "north" is 0 ... "d" or "down" is 5;
// case counts), or -1.
int direction_from_word(const char* word);
