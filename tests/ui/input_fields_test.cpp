/*
 * Feeds scripted keys to the number and text input routines and checks what they return, which
 * cells they write and whether the cursor is hidden again afterwards. The fields are drawn at
 * column 10 on a row of dots, so a cell that was written can be told from one that was left alone.
 * Tables of cases cover the editing rules; separate tests look at the painted field, in part while
 * the routine is still waiting for a key.
 */
#include "ui/input_fields.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/owned_string.h"
#include "platform/memory_console.h"
#include "support/key_script.h"
#include "support/screen_text.h"

namespace {

// A row of dots in colour 5 under the field, so that every written cell shows.
class input_fields_test : public ::testing::Test {
protected:
    memory_console con;
    static constexpr int row = 12;
    void SetUp() override { reset_row(); }
    // Also called between cases, because the field of the previous case has painted over some of
    // the dots.
    void reset_row() {
        console_set_colour(5);
        console_goto(1, row);
        console_write(std::string(80, '.').c_str());
    }
};

enum class routine { number, signed_number, long_number };

// The field starts out empty, and the current value comes back only if Enter or Esc arrives before
// a digit was typed. Once something has been typed, Esc returns it just as Enter does, and
// removing it all gives 0, not the old value.
TEST_F(input_fields_test, number_keys) {
    struct number_case {
        const char* name;
        routine which;
        long long current;
        // Counts digits only; a minus sign comes on top. That is how -10000 with a maximum of 4
        // gives -1000, with just the last 0 refused.
        int max_digits;
        // Typing replaces the digit under the cursor and does not insert: 123, two steps left and
        // a 9 give 193. A minus typed over the 1 of 12 therefore gives -2.
        const char* keys;
        // Wide enough for the results of the three routines: 4000000000 does not fit a signed
        // 32-bit number. The plain number is kept to 16 bits, so 70000 comes back as 70000 - 65536
        // = 4464.
        long long result;
    } cases[] = {
        // clang-format off
        {"Esc first keeps the value", routine::number, 77, 3, "\x1b", 77},
        {"Enter first keeps the value", routine::number, 77, 3, "\r", 77},
        {"keys before the first digit are ignored", routine::number, 77, 3, "x-{Left}4\r", 4},
        {"Esc after typing returns the typed number", routine::number, 77, 3, "12\x1b", 12},
        {"a leading 0 blocks further digits", routine::number, 77, 3, "05\r", 0},
        {"removing the 0 unblocks", routine::number, 77, 3, "0\b5\r", 5},
        {"overtyping replaces a digit", routine::number, 0, 3, "123{Left}{Left}9\r", 193},
        {"the maximum digits", routine::number, 0, 3, "1234\r", 123},
        {"Backspace removes the digit before", routine::number, 0, 3, "123{Left}\b\r", 13},
        {"Delete removes the digit under", routine::number, 0, 3, "123{Left}{Left}{Del}\r", 13},
        {"Delete and Right at the end do nothing", routine::number, 0, 3, "12{Right}{Del}\r", 12},
        {"Left and Backspace at the start do nothing", routine::number, 0, 3, "1{Left}{Left}\b2\r", 2},
        {"everything removed gives 0", routine::number, 9, 3, "5\b\r", 0},
        {"kept to 16 bits", routine::number, 0, 5, "70000\r", 4464},
        {"-1000 in four digits", routine::signed_number, 0, 4, "-10000\r", -1000},
        {"a second - is refused", routine::signed_number, 0, 4, "-1-\r", -1},
        {"- is refused at the start of a negative number", routine::signed_number, 0, 4, "-1{Left}{Left}-\r", -1},
        {"- replaces the first digit", routine::signed_number, 0, 4, "12{Left}{Left}-\r", -2},
        {"signed Esc first", routine::signed_number, -5, 4, "\x1b", -5},
        {"long values", routine::long_number, 0, 10, "4000000000\r", 4000000000LL},
        {"long Esc first", routine::long_number, 123456, 7, "{Up}\x1b", 123456},
        // clang-format on
    };
    for (const number_case& c : cases) {
        SCOPED_TRACE(c.name);
        queue_keys(con, c.keys);
        long long result = 0;
        switch (c.which) {
            case routine::number:
                result = input_number(10, row, static_cast<uint16_t>(c.current), c.max_digits);
                break;
            case routine::signed_number:
                result = input_signed(10, row, static_cast<int16_t>(c.current), c.max_digits);
                break;
            case routine::long_number:
                result = input_long(10, row, static_cast<uint32_t>(c.current), c.max_digits);
                break;
        }
        EXPECT_EQ(result, c.result);
        // Keys left over would mean that the routine returned too early, and they would also run
        // into the next case, since the cases share one console.
        EXPECT_TRUE(con.script_done());
        EXPECT_FALSE(console_cursor_visible());
    }
}

// With three digits allowed, the blanked field is five cells wide for a plain number and six for a
// signed one. After a removal, the freed cells at the end must be blank again: 123 without its 1
// shows as 23 and three blanks.
TEST_F(input_fields_test, number_field_is_blanked_and_shows_the_digits) {
    struct field_case {
        routine which;
        const char* keys;
        const char* shown;  // columns 10-16
    } cases[] = {
        {routine::number, "\x1b", "     .."},
        {routine::signed_number, "\x1b", "      ."},
        {routine::number, "123{Left}{Left}\b\r", "23   .."},
        {routine::number, "123{Left}{Left}{Del}\r", "13   .."},
    };
    for (const field_case& c : cases) {
        SCOPED_TRACE(c.shown);
        reset_row();
        queue_keys(con, c.keys);
        if (c.which == routine::number) {
            input_number(10, row, 0, 3);
        } else {
            input_signed(10, row, 0, 3);
        }
        const std::string shown = c.shown;
        EXPECT_EQ(screen_text(row, 10, 9 + shown.size()), shown) << screen_dump();
        EXPECT_EQ(screen_text(row, 9, 9), ".");
        // The first dot marks the end of the field, so each expected string needs at least one.
        // The cells before it must be in colour 15, including the blank ones.
        const size_t blanked = shown.find('.');
        EXPECT_EQ(screen_attrs(row, 10, 9 + blanked), std::string(blanked, 'f'));
    }
}

TEST_F(input_fields_test, text_keys) {
    // Unlike the number fields, this one starts with the current text in place and the cursor on
    // its first character, and typing inserts: de typed into abc gives deabc. A null text counts
    // as empty.
    struct text_case {
        const char* name;
        const char* current;
        // A limit for typing: at full length a further character is refused, and nothing is pushed
        // out at the end.
        int max_length;
        const char* keys;
        // Trailing blanks are dropped on leaving, but a text of blanks alone keeps one, so three
        // blanks give one and an empty text stays empty.
        const char* result;
    } cases[] = {
        {"Enter keeps the text", "abc", 5, "\r", "abc"},
        {"typing inserts at the cursor", "abc", 5, "de\r", "deabc"},
        {"Right then typing", "abc", 5, "{Right}d\r", "adbc"},
        {"a full text refuses more", "abc", 3, "{Right 3}d\r", "abc"},
        {"Right stops at the end", "ab", 5, "{Right 4}c\r", "abc"},
        {"Left stops at the start", "ab", 5, "{Left}{Left}c\r", "cab"},
        {"Delete at the end does nothing", "abc", 5, "{Right 3}{Del}\r", "abc"},
        {"Backspace at the start does nothing", "abc", 5, "\b\r", "abc"},
        {"Delete at the start", "abc", 5, "{Del}\r", "bc"},
        {"Backspace in the middle", "abc", 5, "{Right}{Right}\b\r", "ac"},
        {"Esc keeps the edits", nullptr, 5, "hi\x1b", "hi"},
        {"trailing blanks are removed", "ab  ", 5, "\r", "ab"},
        {"a single blank stays", " ", 5, "\r", " "},
        {"blanks shrink to the first one", "   ", 5, "\r", " "},
        {"empty stays empty", nullptr, 5, "\r", ""},
        {"~ is refused", nullptr, 5, "a~b\r", "ab"},
        {"other extended keys are ignored", "ab", 5, "{Up}c\r", "cab"},
    };
    for (const text_case& c : cases) {
        SCOPED_TRACE(c.name);
        queue_keys(con, c.keys);
        EXPECT_EQ(input_text(10, row, c.current, c.max_length), c.result);
        EXPECT_TRUE(con.script_done());
        EXPECT_FALSE(console_cursor_visible());
    }
}

TEST_F(input_fields_test, text_is_redrawn_after_every_change) {
    queue_keys(con, "{Del}\r");
    // Only the text and one blank after it are written, not the full five cells: b and c stand at
    // 10 and 11, the blank at 12, and the dot at 13 is untouched.
    input_text(10, row, "abc", 5);
    // The blank after the text erases the character a removal left behind.
    EXPECT_EQ(screen_text(row, 9, 13), ".bc .") << screen_dump();
    EXPECT_EQ(screen_attrs(row, 10, 12), "fff");
}

TEST_F(input_fields_test, text_input_shows_only_the_first_character_at_first) {
    std::string shown;
    // Queued ahead of the Enter, so it looks at the field before any key is read. At that moment
    // only x has been written, and the cursor stands on it at column 10.
    con.then([&] {
        shown = screen_text(row, 9, 13);
        EXPECT_TRUE(console_cursor_visible());
        EXPECT_EQ(console_column(), 10);
    });
    queue_keys(con, "\r");
    input_text(10, row, "xyz", 5);
    EXPECT_EQ(shown, ".x...");  // the caller has shown the field's text beforehand
}

TEST_F(input_fields_test, a_text_longer_than_its_field_scrolls_within_it_and_is_kept_whole) {
    // The limit of 5 holds back typing but does not shorten a text that is already longer: after
    // Delete, nine characters must come back.
    const char* given = "abcdefghij";  // read from a file: longer than the 5 of the field
    std::vector<std::string> shown;
    auto look = [&] { shown.push_back(screen_text(row, 9, 17)); };
    // The keys are queued in pieces so that each look falls between them, first after the removal
    // and then after the moves to the right.
    queue_keys(con, "{Del}");
    con.then(look);
    // Eight steps from b put the cursor on j, the ninth character. The field then has to show the
    // last five characters, fghij, still followed by its blank at column 15.
    queue_keys(con, "{Right 8}");
    con.then(look);
    queue_keys(con, "\r");
    EXPECT_EQ(input_text(10, row, given, 5), "bcdefghij");
    // The field is columns 10-15 (five characters and the blank after them); the dots
    // around it are never written over.
    EXPECT_EQ(shown, (std::vector<std::string>{".bcdef ..", ".fghij .."}));
}

}  // namespace
