/*
 * Checks how the argument of a command is taken apart. The argument lives in the shared
 * text_buffer: taking a word removes it from the front and leaves the rest there for the next
 * call, so each case has to refill the buffer first. The word can then be compared with a keyword
 * list or turned into a direction number.
 */
#include "walk/argument_words.h"

#include <gtest/gtest.h>

#include <cstring>

#include "walk/text_buffer.h"

namespace {

void set_argument(const char* text) { std::strcpy(text_buffer, text); }

// In "2.guard x" the number before the dot becomes the count, "guard" the word, and "x" stays in
// the buffer. Without such a number the count is 1. A leading blank means no word, and the buffer
// is left as it was.
TEST(take_argument_word, takes_one_word_and_exactly_one_blank_after_it) {
    struct case_t {
        const char* argument;
        bool has_word;
        const char* word;
        int count;
        const char* rest;
    } cases[] = {
        {"", false, "", 0, ""},
        {" bag", false, "", 0, " bag"},
        {"bag", true, "bag", 1, ""},
        {"in bag", true, "in", 1, "bag"},
        {"in  bag", true, "in", 1, " bag"},  // the second blank hides the next word
        {"2.guard x", true, "guard", 2, "x"},
        {"0.guard", true, "guard", 1, ""},  // a count of 0 picks the first
        {"12.bag", true, "bag", 12, ""},
        {"65536.bag", true, "bag", 1, ""},  // a 16-bit count: wraps to 0, the first
        {"12bag", true, "12bag", 1, ""},    // digits without "." stay in the word
        {".bag", true, ".bag", 1, ""},
        {"3001", true, "3001", 1, ""},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.argument);
        set_argument(c.argument);
        std::optional<numbered_word> word = take_argument_word();
        // Asserted, not expected, because the checks below read through the optional.
        ASSERT_EQ(word.has_value(), c.has_word);
        if (c.has_word) {
            EXPECT_EQ(word->word, c.word);
            EXPECT_EQ(word->count, c.count);
        }
        EXPECT_STREQ(text_buffer, c.rest);
    }
}

// The first call takes "in" and one blank, leaving " bag", which begins with a blank and so yields
// no word.
TEST(take_argument_word, second_call_after_two_blanks_finds_nothing) {
    set_argument("in  bag");
    ASSERT_TRUE(take_argument_word().has_value());
    EXPECT_FALSE(take_argument_word().has_value());
}

// Only the list is lower-cased, so "guard" finds "GUARD" but "Guard" finds nothing. A null or
// empty list matches no word.
TEST(matches_keywords, matches_whole_words_of_the_lower_cased_list_as_typed) {
    struct case_t {
        const char* word;
        const char* keywords;
        bool matches;
    } cases[] = {
        {"guard", "guard soldier", true},
        {"soldier", "guard soldier", true},
        {"guard", "GUARD Soldier", true},
        {"Guard", "guard soldier", false},
        {"gua", "guard soldier", false},
        {"guard soldier", "guard soldier", true},
        {"ard", "guard", false},
        {"guard", nullptr, false},
        {"guard", "", false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " in " + (c.keywords ? c.keywords : "(null)"));
        EXPECT_EQ(matches_keywords(c.word, c.keywords), c.matches);
    }
}

// The result is the index into a room's exits, with -1 for anything else; a trailing blank is
// enough to miss.
TEST(direction_from_word, knows_the_six_directions_exactly_as_written) {
    struct case_t {
        const char* word;
        int direction;
    } cases[] = {
        {"n", 0},  {"north", 0},  {"e", 1},    {"east", 1}, {"s", 2},       {"south", 2},
        {"w", 3},  {"west", 3},   {"u", 4},    {"up", 4},   {"d", 5},       {"down", 5},
        {"N", -1}, {"North", -1}, {"nor", -1}, {"", -1},    {"north ", -1},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(direction_from_word(c.word), c.direction);
    }
}

}  // namespace
