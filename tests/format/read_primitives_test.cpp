/*
 * Feeds short texts to the basic readers for numbers, strings, words and characters, and checks
 * the value, the line count and where the input stands afterwards. Each text is put behind a fresh
 * read_context by file(), and next_word() then reads on from the same context to show what was
 * left. The readers share that context's position and line counter, so the order of the reads
 * within a test matters.
 */
#include "format/read_primitives.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/owned_string.h"
#include "platform/memory_console.h"
#include "support/parse_error_catcher.h"

namespace {

// A file of the given bytes with the line counter at the start of a file.
class reading : public ::testing::Test {
protected:
    // The context returned stays owned by the fixture and is valid until the next call of file(),
    // which replaces it.
    read_context* file(const std::string& bytes) {
        // The context is built on the file, so it goes first; otherwise it would for a moment
        // refer to a file already destroyed.
        in_.reset();
        f_ = std::make_unique<text_file>(bytes);
        in_ = std::make_unique<read_context>(*f_);
        return in_.get();
    }
    std::string next_word() {
        std::string word;
        read_word(&word, in_.get());
        return word;
    }
    int64_t line_number() const { return in_->line_number; }

    memory_console con_;
    // Declared before in_ and therefore destroyed after it, which keeps the file alive as long as
    // the context built on it.
    std::unique_ptr<text_file> f_;
    std::unique_ptr<read_context> in_;
};

struct integer_case {
    const char* input;
    int16_t value;
    const char* next_word;  // what the following read finds
};

TEST_F(reading, integers_sum_bars_apply_signs_and_wrap_at_16_bits) {
    // Each term carries its own sign, so "-5|3" is -5 + 3 = -2. The sum keeps its low 16 bits:
    // 70000 - 65536 = 4464, and 32767 + 1 becomes -32768. Reading stops at the first character
    // that cannot continue the number, and that character stays on the input.
    const integer_case cases[] = {
        {"5|10", 15, ""},
        {"-5|3", -2, ""},
        {"3|-5", -2, ""},
        {"+7", 7, ""},
        {"5| 10 x", 15, "x"},  // the term after a bar is a number of its
                               // own
        {"5 |10", 5, "|10"},   // the bar must follow the digits
        {"12abc", 12, "abc"},
        {"  \n\t42\n", 42, ""},
        {"32767", 32767, ""},
        {"32768", -32768, ""},
        {"65536", 0, ""},
        {"70000", 4464, ""},
        {"-32768", -32768, ""},
        {"32767|1", -32768, ""},
        {"007", 7, ""},
        {"9\xff", 9, "\xff"},
    };
    for (const integer_case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(read_integer(file(c.input)), c.value);
        EXPECT_EQ(next_word(), c.next_word);
    }
}

struct flags_case {
    const char* input;
    uint32_t value;
};

TEST_F(reading, flags_sum_bars_and_wrap_at_32_bits) {
    // The bars add instead of joining bits: 4294967295 + 2 wraps past 32 bits to 1, where a
    // bitwise or would leave 4294967295.
    const flags_case cases[] = {
        {"1|2|4", 7},
        {"1|8|64", 73},
        {" 2147483648 ", 2147483648u},
        {"4294967295", 4294967295u},
        {"4294967296", 0},
        {"4294967295|2", 1},
        {"65535", 65535},
    };
    for (const flags_case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(read_flags(file(c.input)), c.value);
    }
}

struct malformed_case {
    const char* input;
    bool flags;
    const char* message;
    // Line feeds read before the failure, counted from 0.
    int line;
};

TEST_F(reading, malformed_numbers_end_with_their_message_and_line) {
    const malformed_case cases[] = {
        {"- 5", false, "Integer Expected", 0},     {"+ 5", false, "Integer Expected", 0},
        {"abc", false, "Integer Expected", 0},     {"", false, "Integer Expected", 0},
        {"\n\n5|x", false, "Integer Expected", 2}, {"5|", false, "Integer Expected", 0},
        {"\xb2", false, "Integer Expected", 0},  // high bytes are no digits
        {"-1", true, "Flag Value Expected", 0},    {"+1", true, "Flag Value Expected", 0},
        {"1|-2", true, "Flag Value Expected", 0},  {"\n x", true, "Flag Value Expected", 1},
        {"", true, "Flag Value Expected", 0},
    };
    for (const malformed_case& c : cases) {
        SCOPED_TRACE(c.input);
        read_context* f = file(c.input);
        try {
            if (c.flags)
                read_flags(f);
            else
                read_integer(f);
            ADD_FAILURE() << "no parse error";
        } catch (const parse_failure& failure) {
            EXPECT_EQ(failure.message, c.message);
            EXPECT_EQ(failure.line, c.line);
        }
    }
}

struct string_case {
    const char* input;
    const char* value;
    // Line feeds trimmed from either end count too: "  Hello world  \n~" loses its line feed but
    // leaves 1 here.
    int lines_after;        // line_number once the string is read
    const char* next_word;  // what follows on the input
};

TEST_F(reading, strings_skip_leading_and_trim_trailing_white_space) {
    // The tilde is consumed and nothing after it is, so "abc~def" leaves "def" for the next read.
    // The end of the file closes a string just as a tilde does, without a failure.
    const string_case cases[] = {
        {"  Hello world  \n~", "Hello world", 1, ""},
        {"~", "", 0, ""},
        {"\n\n   text~", "text", 2, ""},
        {"one\ntwo\nthree~", "one\ntwo\nthree", 2, ""},
        {"inner  \t blanks \t\r\n\n~", "inner  \t blanks", 2, ""},
        {"abc~ rest of line\n", "abc", 0, "rest"},
        {"abc~def", "abc", 0, "def"},
        {"\xc8\xcd\xbc \xff~", "\xc8\xcd\xbc \xff", 0, ""},
        {"unterminated", "unterminated", 0, ""},
        {"runs\non~", "runs\non", 1, ""},
        {"", "", 0, ""},
    };
    for (const string_case& c : cases) {
        SCOPED_TRACE(c.input);
        // Text that has to disappear even when the string read is empty.
        std::string value = "old";
        read_string(&value, file(c.input));
        EXPECT_EQ(value, c.value);
        // Compared before next_word(), which skips white space and may count further lines.
        EXPECT_EQ(line_number(), c.lines_after);
        EXPECT_EQ(next_word(), c.next_word);
    }
}

TEST_F(reading, a_long_string_is_kept_whole) {
    // Longer than a signed 16-bit length can express, with one line feed in the middle for the
    // counter.
    std::string text(40000, 'a');
    text[20000] = '\n';
    std::string value;
    read_string(&value, file(text + "~"));
    EXPECT_EQ(value, text);
    EXPECT_EQ(line_number(), 1);
}

TEST_F(reading, a_string_read_into_a_field_replaces_it_and_is_never_null) {
    char* field = copy_string("old text");
    // The second tilde follows the first at once, so the second read finds an empty string, which
    // has to be stored as "" and not as a null pointer.
    read_context* f = file("  new\ntext \n~~");
    read_string_into(field, f);
    EXPECT_STREQ(field, "new\ntext");
    read_string_into(field, f);
    ASSERT_NE(field, nullptr);
    EXPECT_STREQ(field, "");
    free_string(field);
}

TEST_F(reading, null_destinations_consume_what_they_read) {
    // A null destination drops the text but still moves the input and counts lines: one line feed
    // lies in the string, the other before "next".
    read_context* f = file("first\nstring~ word\nnext");
    read_string(nullptr, f);
    read_word(nullptr, f);
    EXPECT_EQ(next_word(), "next");
    EXPECT_EQ(line_number(), 2);
}

TEST_F(reading, a_word_ends_at_white_space_which_is_counted_once) {
    read_context* f = file("  alpha\nbeta\tgamma");
    EXPECT_EQ(next_word(), "alpha");
    EXPECT_EQ(line_number(), 0);  // the line feed after it is pushed back, not yet counted
    // Skipping to the next character passes the line feed, which is counted now, and takes the b,
    // so the following word is "eta".
    EXPECT_EQ(read_char(f), 'b');
    EXPECT_EQ(line_number(), 1);
    EXPECT_EQ(next_word(), "eta");
    EXPECT_EQ(next_word(), "gamma");  // the end of the file ends the word
    EXPECT_EQ(next_word(), "");
}

TEST_F(reading, read_char_skips_white_space_and_gives_255_at_the_end) {
    // Of the white space only the two line feeds count as lines. The bytes 0xa0 and 0x80 are
    // neither skipped nor turned negative, and reading at the end of the file may be repeated.
    read_context* f = file(" \t\v\f\r\n\nX\xa0\x80 ");
    EXPECT_EQ(read_char(f), 'X');
    EXPECT_EQ(line_number(), 2);
    EXPECT_EQ(read_char(f), 0xa0);
    EXPECT_EQ(read_char(f), 0x80);
    EXPECT_EQ(read_char(f), end_of_file_char);
    EXPECT_EQ(read_char(f), end_of_file_char);
}

TEST_F(reading, skip_rest_of_line_consumes_the_line_feed_or_stops_at_the_end) {
    read_context* f = file("M 3001 spec_fido  * comment\nS");
    EXPECT_EQ(read_char(f), 'M');
    // Takes the line feed along, so the next character read is the first of the following line.
    skip_rest_of_line(f);
    EXPECT_EQ(line_number(), 1);
    EXPECT_EQ(read_char(f), 'S');
    skip_rest_of_line(f);
    EXPECT_EQ(read_char(f), end_of_file_char);
}

TEST_F(reading, a_pushed_back_line_feed_is_counted_when_read_again) {
    read_context* f = file("12\n34\n");
    EXPECT_EQ(read_integer(f), 12);
    // The number ended at the line feed, which went back to the input; it counts once, when the
    // next read skips it.
    EXPECT_EQ(line_number(), 0);
    EXPECT_EQ(read_integer(f), 34);
    EXPECT_EQ(line_number(), 1);
    skip_rest_of_line(f);
    EXPECT_EQ(line_number(), 2);
}

TEST_F(reading, a_long_chain_of_terms_does_not_exhaust_the_stack) {
    std::string chain = "1";
    // The terms come to 1 + 200000 = 200001. As flags the sum fits; as a 16-bit integer it is
    // 200001 - 3 * 65536 = 3393.
    for (int i = 0; i < 200000; ++i) chain += "|1";
    EXPECT_EQ(read_flags(file(chain)), 200001u);
    EXPECT_EQ(read_integer(file(chain)), static_cast<int16_t>(200001 % 65536));
}

}  // namespace
