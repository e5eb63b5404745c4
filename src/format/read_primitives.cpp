#include "format/read_primitives.h"

#include <cstring>
#include <string_view>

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

int64_t line_feeds_in(std::string_view bytes) {
    int64_t count = 0;
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (const void* feed = std::memchr(at, '\n', static_cast<size_t>(end - at))) {
        ++count;
        at = static_cast<const char*>(feed) + 1;
    }
    return count;
}

// The bytes with each run of CRs that ends a line dropped, as get() would give them.
void append_without_returns_before_feeds(std::string& text, std::string_view bytes) {
    size_t from = 0;
    for (size_t cr = bytes.find('\r'); cr != std::string_view::npos; cr = bytes.find('\r', from)) {
        size_t after = bytes.find_first_not_of('\r', cr);
        if (after == std::string_view::npos) break;
        // The line feed after a dropped run is kept with the bytes that follow it.
        text.append(bytes.data() + from, (bytes[after] == '\n' ? cr : after) - from);
        from = after;
    }
    text.append(bytes.data() + from, bytes.size() - from);
}

// A string into f's string buffer, unless it is dropped. After the white space before it,
// its bytes up to the "~" (consumed) or the end of the file are found in one search and
// their line feeds counted at once.
void read_string_into_buffer(read_context* f, bool kept) {
    std::string& text = f->string_buffer;
    text.clear();
    int first = skip_white_space(f);
    if (first == '~' || first == text_file::end_of_file) return;
    std::string_view rest = f->unread();
    size_t length = rest.find('~');
    if (length == std::string_view::npos) length = rest.size();
    std::string_view body = rest.substr(0, length);
    f->line_number += line_feeds_in(body);
    f->consume(length < rest.size() ? length + 1 : length);
    if (!kept) return;
    // The first byte is no blank, so the trailing ones are all in the body, and a run of
    // CRs there that ends a line is trimmed whole or kept whole with its line feed.
    while (!body.empty() && is_trailing_blank(body.back())) body.remove_suffix(1);
    text.push_back(static_cast<char>(first));
    append_without_returns_before_feeds(text, body);
}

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
    read_string_into_buffer(f, dest != nullptr);
    if (dest) dest->assign(f->string_buffer);
}

void read_string_into(char*& field, read_context* f) {
    read_string_into_buffer(f, true);
    replace_string(field, f->string_buffer);
}

void read_word(std::string* dest, read_context* f) {
    if (dest) dest->clear();
    int c = skip_white_space(f);
    if (c == text_file::end_of_file) return;
    // The white space after the word stays unread, as if pushed back.
    std::string_view rest = f->unread();
    size_t length = 0;
    while (length < rest.size() && !is_white_space(static_cast<unsigned char>(rest[length])))
        ++length;
    if (dest) {
        dest->push_back(static_cast<char>(c));
        dest->append(rest.data(), length);
    }
    f->consume(length);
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
    if (c == '\n' || c == text_file::end_of_file) return;
    std::string_view rest = f->unread();
    size_t feed = rest.find('\n');
    if (feed == std::string_view::npos) {
        f->consume(rest.size());
        return;
    }
    ++f->line_number;
    f->consume(feed + 1);
}
