/*
 * Takes a command's argument apart word by word, with the shared buffer holding what is left.
 * take_argument_word copies the leading word out, moves the rest to the front and lets split_count
 * part a count from the word, so repeated calls walk along the line.
 */
#include "walk/argument_words.h"

#include <cctype>
#include <cstring>

#include "model/room_class.h"
#include "walk/text_buffer.h"

bool is_blank(char c) { return std::isspace((unsigned char)c) != 0; }

int16_t wrapped_number(const char* digits, size_t length) {
    uint16_t value = 0;
    // The digits are not checked here, so callers pass digits alone. "65537" wraps to 1 and
    // "32768" comes out as -32768.
    for (size_t i = 0; i < length; ++i) value = (uint16_t)(value * 10 + (digits[i] - '0'));
    return (int16_t)value;
}

namespace {

// "12.sword" gives the count 12 and the word sword; anything else keeps its digits.
numbered_word split_count(const std::string& text) {
    numbered_word result;
    size_t digits = 0;
    while (digits < text.size() && std::isdigit((unsigned char)text[digits])) ++digits;
    // "12", "12sword" and ".sword" stay whole, with the default count of 1.
    if (digits == 0 || digits >= text.size() || text[digits] != '.') {
        result.word = text;
        return result;
    }
    int16_t value = wrapped_number(text.data(), digits);
    // "0.sword" counts as 1, and so does a number that wraps to zero, such as 65536.
    result.count = value == 0 ? 1 : value;
    result.word = text.substr(digits + 1);
    return result;
}

}  // namespace

std::optional<numbered_word> take_argument_word() {
    size_t length = 0;
    while (text_buffer[length] != '\0' && !is_blank(text_buffer[length])) ++length;
    if (length == 0) return std::nullopt;

    std::string text(text_buffer, length);
    // At the end of the text there is no blank to skip, and one step more would pass the
    // terminator.
    size_t rest = text_buffer[length] == '\0' ? length : length + 1;
    // The two ranges overlap, which memmove allows and memcpy does not; the extra byte carries the
    // terminator along.
    std::memmove(text_buffer, text_buffer + rest, std::strlen(text_buffer + rest) + 1);
    return split_count(text);
}

void empty_argument() { text_buffer[0] = '\0'; }

bool matches_keywords(const std::string& word, const char* keywords) {
    if (keywords == nullptr) return false;
    // Blanks at both ends let the first and last keywords match like the others, while "swo" does
    // not match "sword".
    std::string list = " ";
    list += keywords;
    list += ' ';
    for (char& c : list) c = (char)std::tolower((unsigned char)c);
    return list.find(" " + word + " ") != std::string::npos;
}

int direction_from_word(const char* word) {
    for (int direction = 0; direction < direction_count; ++direction) {
        const char* name = direction_word(direction);
        // The one-letter form is the word's first letter.
        if ((word[0] == name[0] && word[1] == '\0') || std::strcmp(word, name) == 0)
            return direction;
    }
    return -1;
}
