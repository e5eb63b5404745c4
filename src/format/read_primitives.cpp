#include "format/read_primitives.h"

#include "base/owned_string.h"

namespace {

// Next byte, counting a line feed as it is consumed.
int next(read_context* f) {
    int c = f->get();
    if (c == '\n') ++f->line_number;
    return c;
}

// First byte that is not white space, or end_of_file.
int skip_white_space(read_context* f) {
    int c = next(f);
    while (is_white_space(c)) c = next(f);
    return c;
}

// Gives a byte back without it staying counted: it is counted again when re-read.
void push_back(read_context* f, int c) {
    if (c == '\n') --f->line_number;
    f->unget(c);
}

bool is_trailing_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The digits of one term of a number, in the wrap-around arithmetic of T; c holds the
// first digit and is left on the byte after the last.
template <typename T>
T read_digits(read_context* f, int& c) {
    T value = 0;
    while (is_digit(c)) {
        value = static_cast<T>(value * 10 + (c - '0'));
        c = next(f);
    }
    return value;
}

}  // namespace

int read_char(read_context* f) {
    int c = skip_white_space(f);
    return c == text_file::end_of_file ? end_of_file_char : c;
}

void read_string(std::string* dest, read_context* f) {
    if (dest) dest->clear();
    int c = skip_white_space(f);
    while (c != '~' && c != text_file::end_of_file) {
        if (dest) dest->push_back(static_cast<char>(c));
        c = next(f);
    }
    if (!dest) return;
    size_t length = dest->size();
    while (length > 0 && is_trailing_blank((*dest)[length - 1])) --length;
    dest->resize(length);
}

void read_string_into(char*& field, read_context* f) {
    std::string text;
    read_string(&text, f);
    replace_string(field, text);
}

void read_word(std::string* dest, read_context* f) {
    if (dest) dest->clear();
    int c = skip_white_space(f);
    while (c != text_file::end_of_file && !is_white_space(c)) {
        if (dest) dest->push_back(static_cast<char>(c));
        c = next(f);
    }
    push_back(f, c);
}

// A "|" joins terms into their sum; read as a loop so that a long chain of terms cannot
// exhaust the stack.
bool try_read_integer(read_context* f, int16_t* value) {
    uint16_t sum = 0;
    int c;
    do {
        c = skip_white_space(f);
        bool negative = false;
        if (c == '+') {
            c = next(f);
        } else if (c == '-') {
            negative = true;
            c = next(f);
        }
        if (!is_digit(c)) return false;
        uint16_t term = read_digits<uint16_t>(f, c);
        if (negative) term = static_cast<uint16_t>(-term);
        sum = static_cast<uint16_t>(sum + term);
    } while (c == '|');
    push_back(f, c);
    *value = static_cast<int16_t>(sum);
    return true;
}

bool try_read_flags(read_context* f, uint32_t* value) {
    uint32_t sum = 0;
    int c;
    do {
        c = skip_white_space(f);
        if (!is_digit(c)) return false;
        sum += read_digits<uint32_t>(f, c);
    } while (c == '|');
    push_back(f, c);
    *value = sum;
    return true;
}

int16_t read_integer(read_context* f) {
    int16_t value;
    if (!try_read_integer(f, &value)) parse_error(*f, "Integer Expected");
    return value;
}

uint32_t read_flags(read_context* f) {
    uint32_t value;
    if (!try_read_flags(f, &value)) parse_error(*f, "Flag Value Expected");
    return value;
}

void skip_rest_of_line(read_context* f) {
    int c = next(f);
    while (c != '\n' && c != text_file::end_of_file) c = next(f);
}
