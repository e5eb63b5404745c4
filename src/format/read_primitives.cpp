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

// The bytes ahead, for a reader that looks at several before it takes them: a byte given
// back first, then the file's bytes where they stand. Only take() consumes the bytes passed
// over, with their line feeds counted; a byte given back that was not passed over is given
// back again.
class lookahead {
public:
    explicit lookahead(read_context* f) : f_(f) {
        if (f->byte_given_back()) given_back_ = f->get();
        std::string_view rest = f->unread();
        start_ = at_ = rest.data();
        end_ = start_ + rest.size();
    }
    lookahead(const lookahead&) = delete;
    lookahead& operator=(const lookahead&) = delete;

    int peek() const {
        if (given_back_ >= 0) return given_back_;
        return at_ < end_ ? static_cast<unsigned char>(*at_) : text_file::end_of_file;
    }
    void pass() {
        if (peek() == '\n') ++feeds_;
        if (given_back_ >= 0)
            given_back_ = -1;
        else
            ++at_;
    }
    void pass_white_space() {
        if (given_back_ >= 0) {
            if (!is_white_space(given_back_)) return;
            pass();
        }
        for (; at_ < end_ && is_white_space(static_cast<unsigned char>(*at_)); ++at_)
            feeds_ += *at_ == '\n';
    }
    void take() {
        f_->consume(static_cast<size_t>(at_ - start_));
        f_->line_number += feeds_;
        if (given_back_ >= 0) f_->unget(given_back_);
    }

private:
    read_context* const f_;
    int given_back_ = -1;
    const char* start_;
    const char* at_;
    const char* end_;
    int64_t feeds_ = 0;
};

// Consumes the white space ahead, counting its line feeds.
void skip_white_space_ahead(read_context* f) {
    lookahead ahead(f);
    ahead.pass_white_space();
    ahead.take();
}

// First byte that is not white space, consumed, or end_of_file.
int skip_white_space(read_context* f) {
    lookahead ahead(f);
    ahead.pass_white_space();
    const int c = ahead.peek();
    if (c != text_file::end_of_file) ahead.pass();
    ahead.take();
    return c;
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

// The next string's bytes, valid until the next read: where they stand in the file when
// they are kept as they are, else put together in f's string buffer. After the white space
// before it, the string up to its "~" (consumed) or the end of the file is found in one
// search and its line feeds counted at once.
std::string_view next_string(read_context* f, bool kept) {
    skip_white_space_ahead(f);
    const int first_line = f->current_line();
    const int first = f->byte_given_back() ? next(f) : -1;  // read ahead of the rest
    if (first == '~') {
        f->note_string({first_line, first_line});
        return {};
    }
    std::string_view rest = f->unread();
    size_t length = rest.find('~');
    if (length == std::string_view::npos) length = rest.size();
    std::string_view body = rest.substr(0, length);
    f->line_number += line_feeds_in(body);
    f->consume(length < rest.size() ? length + 1 : length);
    f->note_string({first_line, f->current_line()});
    if (!kept) return {};
    // The string starts with no blank, so its trailing ones are all in the body, and a
    // run of CRs there that ends a line is trimmed whole or kept whole with its line feed.
    while (!body.empty() && is_trailing_blank(body.back())) body.remove_suffix(1);
    if (first < 0 && body.find('\r') == std::string_view::npos) return body;
    std::string& text = f->string_buffer;
    text.clear();
    if (first >= 0) text.push_back(static_cast<char>(first));
    append_without_returns_before_feeds(text, body);
    return text;
}

// Terms joined by "|" into their sum, in the wrap-around arithmetic of T, read as a loop
// so that a long chain of terms cannot exhaust the stack. False when a term has no digit:
// the byte that is not one is then consumed, as get() gives it.
template <typename T, bool signed_terms>
bool read_terms_ahead(read_context* f, T* value) {
    lookahead ahead(f);
    T sum = 0;
    for (;;) {
        ahead.pass_white_space();
        bool negative = false;
        if (signed_terms && (ahead.peek() == '+' || ahead.peek() == '-')) {
            negative = ahead.peek() == '-';
            ahead.pass();
        }
        if (!is_digit(ahead.peek())) {
            ahead.take();
            next(f);
            return false;
        }
        T term = 0;
        for (int c = ahead.peek(); is_digit(c); c = ahead.peek()) {
            term = static_cast<T>(term * 10 + (c - '0'));
            ahead.pass();
        }
        sum = static_cast<T>(sum + (negative ? static_cast<T>(-term) : term));
        if (ahead.peek() != '|') break;
        ahead.pass();
    }
    ahead.take();  // the byte after the number stays unread
    *value = sum;
    return true;
}

// read_terms_ahead for the common case, straight on the file's bytes: no byte given back
// and every term with its digits. Anything else is left to read_terms_ahead, from the
// start, for nothing has been consumed yet.
template <typename T, bool signed_terms>
bool read_terms(read_context* f, T* value) {
    if (f->byte_given_back()) return read_terms_ahead<T, signed_terms>(f, value);
    const std::string_view rest = f->unread();
    const char* at = rest.data();
    const char* const end = at + rest.size();
    int64_t feeds = 0;
    T sum = 0;
    for (;;) {
        for (; at < end && is_white_space(static_cast<unsigned char>(*at)); ++at)
            feeds += *at == '\n';
        bool negative = false;
        if (signed_terms && at < end && (*at == '+' || *at == '-')) negative = *at++ == '-';
        if (at == end || !is_digit(*at)) return read_terms_ahead<T, signed_terms>(f, value);
        T term = 0;
        for (; at < end && is_digit(*at); ++at) term = static_cast<T>(term * 10 + (*at - '0'));
        sum = static_cast<T>(sum + (negative ? static_cast<T>(-term) : term));
        if (at == end || *at != '|') break;
        ++at;
    }
    f->consume(static_cast<size_t>(at - rest.data()));
    f->line_number += feeds;
    *value = sum;
    return true;
}

}  // namespace

int read_char(read_context* f) {
    int c = skip_white_space(f);
    return c == text_file::end_of_file ? end_of_file_char : c;
}

void read_string(std::string* dest, read_context* f) {
    std::string_view text = next_string(f, dest != nullptr);
    if (dest) dest->assign(text);
}

void read_string_into(char*& field, read_context* f) {
    char* text = f->strings.copy(next_string(f, true), f->may_hold_zero_byte());
    free_string(field);
    field = text;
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

bool try_read_integer(read_context* f, int16_t* value) {
    uint16_t sum;
    if (!read_terms<uint16_t, true>(f, &sum)) return false;
    *value = static_cast<int16_t>(sum);
    return true;
}

bool try_read_flags(read_context* f, uint32_t* value) {
    return read_terms<uint32_t, false>(f, value);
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

bool stops_before_entry(read_context* f) {
    skip_white_space_ahead(f);
    if (f->byte_given_back()) return false;
    const size_t at = f->where().offset;
    if (at >= f->entry_horizon) return f->stopped_at_entry = true;
    if (!f->entry_stops) return false;
    const std::vector<size_t>& stops = *f->entry_stops;
    size_t& next_stop = f->next_entry_stop;
    while (next_stop < stops.size() && stops[next_stop] < at) ++next_stop;
    f->stopped_at_entry = next_stop < stops.size() && stops[next_stop] == at;
    return f->stopped_at_entry;
}
