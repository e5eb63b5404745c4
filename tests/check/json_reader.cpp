/*
 * Parses JSON by recursive descent over one string, with a single position that all the methods
 * move forward. parse_value picks the kind of value from its first character and calls itself for
 * array items and object members. The first error throws, so a caller gets a complete value or
 * none.
 */
#include "json_reader.h"

#include <cstdlib>
#include <stdexcept>

namespace {

// Holds a reference to the text, which must outlive the parser.
class json_parser {
public:
    explicit json_parser(const std::string& text) : text_(text) {}

    json_value document() {
        json_value value = parse_value();
        skip_blanks();
        // Blanks may follow the value, but nothing else: "{} x" fails at 3.
        if (at_ < text_.size()) fail("text after the value");
        return value;
    }

private:
    [[noreturn]] void fail(const char* what) {
        // The position is a byte offset. In strings it can lie just past the offending byte, which
        // has already been taken.
        throw std::runtime_error(std::string("bad JSON: ") + what + " at " + std::to_string(at_));
    }
    void skip_blanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' ||
                                      text_[at_] == '\t' || text_[at_] == '\r'))
            ++at_;
    }
    // Skips blanks but leaves the character it returns unread; callers step over it themselves.
    char peek() {
        skip_blanks();
        if (at_ >= text_.size()) fail("unexpected end");
        return text_[at_];
    }
    void expect(char c) {
        if (peek() != c) fail("unexpected character");
        ++at_;
    }
    bool take_word(const char* word) {
        std::string w(word);
        // Doesn't skip blanks, so it relies on the peek in parse_value. A mismatch leaves the
        // position alone, which lets the next word be tried.
        if (text_.compare(at_, w.size(), w) != 0) return false;
        at_ += w.size();
        return true;
    }

    json_value parse_value() {
        json_value value;
        char c = peek();
        if (c == '"') {
            value.type = json_value::string;
            value.string_value = parse_string();
        } else if (c == '[') {
            value.type = json_value::array;
            ++at_;
            // The empty array is handled first because the loop starts by demanding a value. That
            // also makes "[1,]" fail: after the comma, "]" is no value.
            if (peek() == ']') {
                ++at_;
                return value;
            }
            for (;;) {
                value.items.push_back(parse_value());
                if (peek() == ']') break;
                expect(',');
            }
            ++at_;
        } else if (c == '{') {
            value.type = json_value::object;
            ++at_;
            if (peek() == '}') {
                ++at_;
                return value;
            }
            for (;;) {
                // parse_string steps over its first character unchecked, so the quote has to be
                // confirmed here.
                if (peek() != '"') fail("member name expected");
                std::string name = parse_string();
                expect(':');
                // A repeated name keeps the last value.
                value.members[name] = parse_value();
                if (peek() == '}') break;
                expect(',');
            }
            ++at_;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            value.type = json_value::number;
            char* end = nullptr;
            value.number_value = std::strtod(text_.c_str() + at_, &end);
            // strtod reports where the number ended, and parsing resumes there: in "1.5,2" that is
            // the comma.
            at_ = static_cast<size_t>(end - text_.c_str());
        } else if (take_word("true") || take_word("false")) {
            value.type = json_value::boolean;
        } else if (take_word("null")) {
            value.type = json_value::null;
        } else {
            fail("value expected");
        }
        return value;
    }

    std::string parse_string() {
        ++at_;  // the opening quote
        std::string out;
        for (;;) {
            if (at_ >= text_.size()) fail("unterminated string");
            // Unsigned, so that bytes from 0x80 up don't turn negative and fail the control
            // character test below.
            unsigned char c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"') return out;
            if (c < 0x20) fail("control character in string");
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (at_ >= text_.size()) fail("unterminated escape");
            char e = text_[at_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'u': {
                    if (at_ + 4 > text_.size()) fail("short \\u escape");
                    long code = std::strtol(text_.substr(at_, 4).c_str(), nullptr, 16);
                    if (code > 0xff) fail("escape beyond one byte");
                    out += static_cast<char>(code);
                    at_ += 4;
                    break;
                }
                default:
                    fail("unknown escape");
            }
        }
    }

    const std::string& text_;
    size_t at_ = 0;
};

}  // namespace

json_value parse_json(const std::string& text) { return json_parser(text).document(); }
