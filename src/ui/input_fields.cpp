#include "ui/input_fields.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "ui/owned_string.h"
#include "ui/prompts.h"

namespace {

// Writes the field's text from its first column, then one blank that erases a character
// left over by a removal.
void show_field(int column, int row, const std::string& text) {
    console_set_colour(15);
    console_goto(column, row);
    console_write(text.c_str());
    console_put_char(' ');
}

bool ends_input(int key) { return key == key_enter || key == key_escape; }

// Puts a character at the position: over the one there, or at the end.
void put_at(std::string& text, size_t pos, char ch) {
    if (pos < text.size()) {
        text[pos] = ch;
    } else {
        text += ch;
    }
}

// Left, Right, Delete and Backspace, the same in every field. Returns false for any other
// key; an extended key is consumed whole, acted on or not.
bool apply_edit_key(int key, std::string& text, size_t& pos, int column, int row) {
    if (key == 0) {
        int scan = console_read_key();
        if (scan == scan_left && pos > 0) {
            --pos;
        } else if (scan == scan_right && pos < text.size()) {
            ++pos;
        } else if (scan == scan_delete && pos < text.size()) {
            text.erase(pos, 1);
            show_field(column, row, text);
        }
        return true;
    }
    if (key == key_backspace) {
        if (pos > 0) {
            text.erase(--pos, 1);
            show_field(column, row, text);
        }
        return true;
    }
    return false;
}

// Reads a number field into digits. Returns false when it was left before the first
// digit (or sign), which keeps the caller's value.
bool read_number(int column, int row, int max_digits, bool with_sign, std::string& digits) {
    console_set_colour(15);
    console_goto(column, row);
    console_show_cursor(true);
    print_field(" ", column, row, column + max_digits + (with_sign ? 2 : 1), 15);
    const size_t digit_limit = max_digits + (with_sign ? 1 : 0);
    for (;;) {
        int key = console_read_key();
        if (ends_input(key)) {
            console_show_cursor(false);
            return false;
        }
        if (key == 0) {
            console_read_key();
        } else if (std::isdigit(key) || (with_sign && key == '-')) {
            digits = static_cast<char>(key);
            console_put_char(key);
            break;
        }
    }
    size_t pos = 1;
    for (;;) {
        console_goto(column + static_cast<int>(pos), row);
        int key = console_read_key();
        if (ends_input(key)) break;
        if (apply_edit_key(key, digits, pos, column, row)) continue;
        // A leading 0 blocks further digits; "-" only replaces the first character.
        const bool digit_fits =
            std::isdigit(key) && (digits.empty() || digits[0] != '0') && pos < digit_limit;
        const bool sign_fits =
            with_sign && key == '-' && pos == 0 && (digits.empty() || digits[0] != '-');
        if (digit_fits || sign_fits) {
            put_at(digits, pos, static_cast<char>(key));
            console_set_colour(15);
            console_put_char(key);
            ++pos;
        }
    }
    console_show_cursor(false);
    return true;
}

long long typed_value(const std::string& digits) {
    return std::strtoll(digits.c_str(), nullptr, 10);
}

}  // namespace

char* input_text(int column, int row, char* current, int max_length) {
    std::string text = text_or_empty(current);
    free_string(current);
    console_set_colour(15);
    console_goto(column, row);
    console_put_char(text.empty() ? ' ' : text[0]);
    console_show_cursor(true);
    size_t pos = 0;
    for (;;) {
        console_goto(column + static_cast<int>(pos), row);
        int key = console_read_key();
        if (ends_input(key)) break;
        if (apply_edit_key(key, text, pos, column, row)) continue;
        if (key != '~' && text.size() < static_cast<size_t>(std::max(max_length, 0))) {
            text.insert(pos++, 1, static_cast<char>(key));
            show_field(column, row, text);
        }
    }
    console_show_cursor(false);
    while (text.size() > 1 && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    return copy_string(text);
}

int16_t input_signed(int column, int row, int16_t current, int max_digits) {
    std::string digits;
    if (!read_number(column, row, max_digits, true, digits)) return current;
    return static_cast<int16_t>(typed_value(digits));
}

uint16_t input_number(int column, int row, uint16_t current, int max_digits) {
    std::string digits;
    if (!read_number(column, row, max_digits, false, digits)) return current;
    return static_cast<uint16_t>(typed_value(digits));
}

uint32_t input_long(int column, int row, uint32_t current, int max_digits) {
    std::string digits;
    if (!read_number(column, row, max_digits, false, digits)) return current;
    return static_cast<uint32_t>(typed_value(digits));
}
