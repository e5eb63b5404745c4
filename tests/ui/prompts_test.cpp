/*
 * Checks the prompt and text-output helpers by comparing characters and attributes on an in-memory
 * console. The fixture first covers the screen with dots, so a cell overwritten with a blank can
 * be told from one left alone. A message box waits for a key, so its key is queued before the
 * call. The list entry tests build a string and look at no cells.
 */
#include "ui/prompts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/memory_console.h"
#include "support/screen_text.h"

namespace {

// A screen of dots in colour 5, so that every written cell shows.
class prompts_test : public ::testing::Test {
protected:
    memory_console con;
    void SetUp() override {
        std::string dots(screen_width * screen_height, '.');
        console_set_colour(5);
        console_write(dots.c_str());
    }
};

TEST_F(prompts_test, message_box_returns_the_key_and_restores_the_screen) {
    const std::string before = screen_dump();
    con.key('y');
    EXPECT_EQ(message_box("\n   Save Current Area First(Y/N)?"), 'y');
    EXPECT_EQ(screen_dump(), before);
}

TEST_F(prompts_test, message_box_leaves_the_scan_code_of_an_extended_key) {
    con.extended(scan_down);
    // An extended key is read in two steps, a 0 and then its scan code. The box takes only the 0,
    // so the next read still finds scan_down.
    EXPECT_EQ(message_box("\n      No Area Created or Loaded."), 0);
    EXPECT_EQ(console_read_key(), scan_down);
}

TEST_F(prompts_test, message_box_shows_its_text_on_the_middle_line) {
    std::string middle_line, frame_corner, middle_attrs;
    // Queued ahead of Enter, so it runs while the box is up. Once message_box has returned, the
    // old screen is back and these cells no longer show the box.
    con.then([&] {
        middle_line = screen_text(11, 21, 59);
        middle_attrs = screen_attrs(11, 21, 59);
        frame_corner = screen_text(8, 19, 19) + screen_text(14, 61, 61) + screen_attrs(8, 19, 19);
    });
    con.key(key_enter);
    message_box("\n      No Area Created or Loaded.");
    EXPECT_EQ(middle_line, "      No Area Created or Loaded.       ");
    EXPECT_EQ(middle_attrs, std::string(39, 'c'));
    EXPECT_EQ(frame_corner,
              "\xC9\xBC"
              "4");
}

TEST_F(prompts_test, fill_rows_puts_each_line_on_its_own_row) {
    const std::string a80(80, 'a'), z80(80, 'z');
    // runs_on has 82 characters before its newline: 80 fill the first row, "bc" runs on to the
    // second and "x" lands on the third. In exactly_80 the newline after a full row adds no blank
    // row, so "x" is on the second.
    const std::string runs_on = a80 + "bc\nx", exactly_80 = z80 + "\nx";
    struct fill_case {
        const char* name;
        const char* text;
        std::string rows[3];
    } cases[] = {
        {"lines and blanks", "ab\ncd", {"ab", "cd", ""}},
        {"null text", nullptr, {"", "", ""}},
        {"a line of 82 runs on", runs_on.c_str(), {a80, "bc", "x"}},
        {"a line of exactly 80", exactly_80.c_str(), {z80, "x", ""}},
        {"empty lines", "\n\nq", {"", "", "q"}},
    };
    for (fill_case& c : cases) {
        SCOPED_TRACE(c.name);
        fill_rows(c.text, 3, 5, 12);
        for (int i = 0; i < 3; ++i) {
            // The table gives only the text; the rest of each row must have been blanked, so the
            // expected row is padded to 80 columns.
            c.rows[i].resize(80, ' ');
            EXPECT_EQ(screen_text(3 + i), c.rows[i]) << screen_dump();
            EXPECT_EQ(screen_attrs(3 + i), std::string(80, 'c'));
        }
        EXPECT_EQ(screen_text(6), std::string(80, '.')) << "nothing past the last row";
    }
}

TEST_F(prompts_test, clear_screen_blanks_everything_in_colour_seven) {
    clear_screen();
    for (int row = 1; row <= screen_height; ++row) {
        ASSERT_EQ(screen_text(row), std::string(80, ' ')) << screen_dump();
        ASSERT_EQ(screen_attrs(row), std::string(80, '7')) << screen_dump();
    }
}

TEST_F(prompts_test, print_field_writes_the_text_then_blanks_up_to_the_last_column) {
    struct field_case {
        const char* text;
        int first;
        int last;
        const char* chars;
        // A '~' takes no cell and brightens the character after it, here from 3 to 3 + 8 = 11,
        // shown as 'b'. So "~1~." brightens both the "1" and the ".", and a '~' at the end of the
        // text colours nothing.
        const char* attrs;
    } cases[] = {
        {"~1~. Names:", 10, 22, "1. Names:    ", "bb33333333333"},
        {nullptr, 10, 13, "    ", "3333"},
        {"abcdef", 10, 13, "abcd", "3333"},
        {"a\nb", 10, 13, "a\nb ", "3333"},
        {"ab~", 10, 13, "ab  ", "3333"},
        {"~", 10, 10, " ", "3"},
    };
    for (const field_case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        // Dots are put back before each case, so the cells just outside first and last reveal a
        // field that writes too far.
        console_goto(1, 7);
        console_write(std::string(80, '.').c_str());
        print_field(c.text, c.first, 7, c.last, 3);
        EXPECT_EQ(screen_text(7, c.first, c.last), c.chars);
        EXPECT_EQ(screen_attrs(7, c.first, c.last), c.attrs);
        EXPECT_EQ(screen_text(7, c.first - 1, c.first - 1), ".");
        EXPECT_EQ(screen_text(7, c.last + 1, c.last + 1), ".");
    }
}

TEST_F(prompts_test, number_fields_format_the_value) {
    print_int_field(-1234, 5, 2, 12, 15);
    EXPECT_EQ(screen_text(2, 5, 12), "-1234   ");
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so a signed 32-bit
    // conversion would show up as a negative number.
    print_ulong_field(4000000000u, 5, 3, 16, 15);
    EXPECT_EQ(screen_text(3, 5, 16), "4000000000  ");
}

TEST_F(prompts_test, list_entries_are_numbered_lines) {
    std::string list;
    append_list_entry(list, 3001, "the goblin");
    append_list_entry(list, -5, nullptr);
    append_list_entry(list, 7, "");
    // The newline goes before each entry except the first, so the list does not end in one. A null
    // name gives the same empty text as "".
    EXPECT_EQ(list, "#3001: the goblin\n#-5: \n#7: ");
}

TEST_F(prompts_test, long_lists_grow_without_limit) {
    std::string list;
    for (int i = 0; i < 3000; ++i) append_list_entry(list, static_cast<int16_t>(i), "a name");
    // The 3000 entries come to 40,889 characters with their newlines, well past this bound; the
    // check of the last 14 shows that the end was not cut off.
    EXPECT_GT(list.size(), size_t(12000));
    EXPECT_EQ(list.substr(list.size() - 14), "\n#2999: a name");
}

}  // namespace
