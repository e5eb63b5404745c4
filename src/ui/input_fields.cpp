#include "ui/input_fields.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "base/owned_string.h"
#include "base/stored_text.h"
#include "platform/console.h"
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

enum class edit_key { not_editing, moved, changed };

// Left, Right, Delete and Backspace, the same in every field. An extended key is consumed
// whole, acted on or not.
edit_key apply_edit_key(int key, std::string& text, size_t& pos) {
    if (key == 0) {
        int scan = console_read_key();
        if (scan == scan_left && pos > 0) {
            --pos;
        } else if (scan == scan_right && pos < text.size()) {
            ++pos;
        } else if (scan == scan_delete && pos < text.size()) {
            text.erase(pos, 1);
            return edit_key::changed;
        }
        return edit_key::moved;
    }
    if (key == key_backspace) {
        if (pos == 0) return edit_key::moved;
        text.erase(--pos, 1);
        return edit_key::changed;
    }
    return edit_key::not_editing;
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
        edit_key edit = apply_edit_key(key, digits, pos);
        if (edit == edit_key::changed) show_field(column, row, digits);
        if (edit != edit_key::not_editing) continue;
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

std::string input_text(int column, int row, const char* current, int max_length, bool one_word) {
    std::string text = text_or_empty(current);
    const size_t width = static_cast<size_t>(std::max(max_length, 0));
    console_set_colour(15);
    console_goto(column, row);
    console_put_char(text.empty() ? ' ' : text[0]);
    console_show_cursor(true);
    size_t pos = 0;
    size_t first_shown = 0;  // a text longer than the field scrolls within it
    for (;;) {
        console_goto(column + static_cast<int>(pos - first_shown), row);
        int key = console_read_key();
        if (ends_input(key)) break;
        edit_key edit = apply_edit_key(key, text, pos);
        if (edit == edit_key::not_editing) {
            if (key == '~' || (one_word && is_stored_white_space(key)) || text.size() >= width)
                continue;
            text.insert(pos++, 1, static_cast<char>(key));
            edit = edit_key::changed;
        }
        // The character under the cursor stays in the field; at the end of the text the
        // cursor may stand on the blank after it.
        const size_t reach = pos < text.size() && width > 0 ? width - 1 : width;
        size_t scrolled = std::min(first_shown, pos);
        if (pos > scrolled + reach) scrolled = pos - reach;
        if (edit == edit_key::changed || scrolled != first_shown) {
            first_shown = scrolled;
            show_field(column, row, text.substr(first_shown, width));
        }
    }
    console_show_cursor(false);
    while (text.size() > 1 && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    return text;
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
