/*
 * Tests the console layer through an in-memory screen and key script: teletype output, direct
 * screen writes, rectangle copies, line input, raw keys and pauses. A memory_console is created
 * before any console call, and the free functions then act on it, so a new one gives a test a
 * blank screen. Columns and rows count from 1. The output recorder is set apart from the console
 * and holds a pointer to a string of the test, so tests clear it after use.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/memory_console.h"
#include "support/key_script.h"
#include "support/screen_fill.h"
#include "support/screen_text.h"

namespace {

// Text expected on one row. The last column follows from the length of text, so trailing blanks in
// it are checked as well.
struct expected_row {
    int row;
    int first;  // column the text starts in
    const char* text;
    const char* attrs;  // one hex digit a cell, or null when only the text matters
};

// Writing from a starting point, through the standard output (teletype: wraps and scrolls)
// or straight onto the screen (console_write: wraps, never scrolls). Row 1 holds "top"
// beforehand, so a scroll shows as its loss.
TEST(writing, teletype_scrolls_and_screen_writes_never_do) {
    // From column 79 of row 25, "xyZ" fills columns 79 and 80, then Z needs a new row: the screen
    // scrolls, xy moves up to row 24, and Z lands in column 1 with colour 2 behind the blanks. A
    // screen write of "AB" at the corner puts B over A instead, since the cursor has nowhere to
    // go.
    const struct {
        const char* name;
        bool teletype;
        int column, row, colour;
        const char* text;
        std::vector<expected_row> rows;
        int cursor_column, cursor_row;
        bool scrolled;
    } cases[] = {
        // clang-format off
        {"a line feed on the last row scrolls", true, 1, 25, 7, "last\nnext",
         {{24, 1, "last", nullptr}, {25, 1, "next", nullptr}}, 5, 25, true},
        {"teletype wraps after column 80", true, 78, 24, 7, "abcdef",
         {{24, 78, "abc", nullptr}, {25, 1, "def", nullptr}}, 4, 25, false},
        {"wrapping from the corner scrolls; the new row is blank in the colour", true, 79, 25, 2,
         "xyZ", {{24, 79, "xy", "22"}, {25, 1, "Z   ", "2222"}}, 2, 25, true},
        {"control characters move the teletype cursor", true, 10, 5, 7, "abc\bX\rY\nZ",
         {{5, 1, "Y        abX", nullptr}, {6, 1, "Z", nullptr}}, 2, 6, false},
        {"a screen write wraps to the next row", false, 80, 3, 7, "ab",
         {{3, 80, "a", nullptr}, {4, 1, "b", nullptr}}, 2, 4, false},
        {"a screen write at the corner stays there", false, 80, 25, 0x0E, "AB",
         {{25, 79, " B", "7e"}}, 80, 25, false},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        memory_console con;
        // Goes to row 1, column 1, where the cursor of a new console starts, and must come before
        // the cursor is moved.
        console_write("top");
        console_goto(c.column, c.row);
        console_set_colour(c.colour);
        if (c.teletype)
            stdout_write(c.text);
        else
            console_write(c.text);
        for (const expected_row& want : c.rows) {
            // Both ends are inclusive: "abc" from column 78 ends in 78 + 3 - 1 = 80.
            const int last = want.first + static_cast<int>(std::string(want.text).size()) - 1;
            EXPECT_EQ(screen_text(want.row, want.first, last), want.text) << screen_dump();
            if (want.attrs) {
                EXPECT_EQ(screen_attrs(want.row, want.first, last), want.attrs);
            }
        }
        EXPECT_EQ(console_column(), c.cursor_column);
        EXPECT_EQ(console_row(), c.cursor_row);
        // The two sides must agree, so a missing scroll fails as surely as an unwanted one.
        EXPECT_EQ(screen_text(1, 1, 3) == "top", !c.scrolled) << screen_dump();
    }
}

TEST(teletype, recorder_sees_output_and_echo) {
    memory_console con;
    std::string recorded;
    stdout_set_recorder(&recorded);
    con.type("ab");
    con.key(key_backspace);
    con.key(key_enter);
    stdout_write("> ");
    char line[10];
    EXPECT_EQ(stdin_read_line(line, sizeof line), 1);
    // The recorder points to a local string, so it is cleared before that string goes away.
    stdout_set_recorder(nullptr);
    EXPECT_STREQ(line, "a");
    // Backspace echoes as step back, blank, step back, which wipes the b on the screen. The prompt
    // is recorded too, as it passes through the same output.
    EXPECT_EQ(recorded, "> ab\b \b\n");
}

TEST(screen_model, rectangle_copy_round_trip) {
    memory_console con;
    fill_screen_with_pattern();
    std::vector<screen_cell> before(screen_width * screen_height);
    console_get_rect(1, 1, screen_width, screen_height, before.data());
    // Columns 11 to 15 and rows 3 to 6, ends included, make 5 x 4 cells.
    std::vector<screen_cell> saved(5 * 4);
    console_get_rect(11, 3, 15, 6, saved.data());
    console_clear();
    console_put_rect(11, 3, 15, 6, saved.data());
    for (int row = 1; row <= screen_height; ++row) {
        for (int column = 1; column <= screen_width; ++column) {
            const bool inside = column >= 11 && column <= 15 && row >= 3 && row <= 6;
            // Cells are stored row by row from 0 while the screen counts from 1. With 80 columns,
            // column 11 of row 3 is cell 2 * 80 + 10 = 170. Outside the rectangle the cleared
            // screen shows blanks in colour 7.
            const screen_cell want =
                inside ? before[(row - 1) * screen_width + column - 1] : screen_cell{' ', 7};
            const screen_cell got = console_cell(column, row);
            ASSERT_TRUE(got.ch == want.ch && got.attr == want.attr)
                << column << ", " << row << screen_dump();
        }
    }
    console_put_rect(1, 1, screen_width, screen_height, before.data());
    std::vector<screen_cell> after(screen_width * screen_height);
    console_get_rect(1, 1, screen_width, screen_height, after.data());
    for (size_t i = 0; i < after.size(); ++i)
        ASSERT_TRUE(after[i].ch == before[i].ch && after[i].attr == before[i].attr) << i;
}

TEST(screen_model, rectangle_over_the_edge_keeps_its_layout) {
    memory_console con;
    console_goto(79, 25);
    console_write("yz");
    // Columns 79-82 x rows 24-26: only 79-80 x 24-25 lie on the screen.
    std::vector<screen_cell> cells(4 * 3, screen_cell{'?', 9});
    // The buffer keeps the full width of 4 even where the screen ends, so column 79 of row 25 is
    // cell 4. Cells 2 (column 81) and 8 (row 26) lie off the screen and keep their '?'.
    console_get_rect(79, 24, 82, 26, cells.data());
    EXPECT_EQ(cells[4].ch, 'y');
    EXPECT_EQ(cells[5].ch, 'z');
    EXPECT_EQ(cells[2].ch, '?');
    EXPECT_EQ(cells[8].ch, '?');
    // Fills the off-screen cells too, so that one of them landing on the screen would show as a
    // star.
    for (auto& c : cells) c = {'*', 4};
    console_put_rect(79, 24, 82, 26, cells.data());
    EXPECT_EQ(screen_text(24, 78, 80), " **") << screen_dump();
    EXPECT_EQ(screen_text(25, 78, 80), " **") << screen_dump();
    EXPECT_EQ(screen_text(1, 1, 3), "   ") << "nothing may wrap around\n" << screen_dump();
}

TEST(standard_input, line_editing) {
    struct line_case {
        const char* name;
        std::string keys;
        // Counts the terminating null: size 4 leaves room for three characters. Further keys are
        // neither stored nor echoed, so in "abcd", Backspace, "e" the d is lost, c is taken back
        // and the line becomes "abe".
        int size;
        std::string line;
        std::string echo;
    };
    const line_case cases[] = {
        {"plain", "look{Enter}", 20, "look", "look\n"},
        {"backspace", "ab{Backspace}c{Enter}", 20, "ac", "ab\b \bc\n"},
        {"backspace on empty line", "{Backspace}x{Enter}", 20, "x", "x\n"},
        {"size limit", "abcde{Enter}", 4, "abc", "abc\n"},
        {"room again after backspace", "abcd{Backspace}e{Enter}", 4, "abe", "abc\b \be\n"},
        {"extended and control keys ignored", "n{Up}\x01{Del}{Esc}e{Enter}", 20, "ne", "ne\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        memory_console con;
        queue_keys(con, c.keys);
        std::string echo;
        stdout_set_recorder(&echo);
        char line[40];
        int length = stdin_read_line(line, c.size);
        stdout_set_recorder(nullptr);
        EXPECT_EQ(std::string(line), c.line);
        EXPECT_EQ(length, (int)c.line.size());
        EXPECT_EQ(echo, c.echo);
        // Ignored keys must still be read, or they would turn up in the next line.
        EXPECT_TRUE(con.script_done());
    }
}

TEST(standard_input, backspace_takes_back_a_line_that_wrapped) {
    memory_console con;
    console_goto(78, 3);
    con.type("abcd");  // "abc" fills row 3 to column 80, "d" wraps onto row 4
    // Three Backspaces take back d, c and b. The first empties row 4, and the next must step from
    // its column 1 back to column 80 of row 3.
    con.key(key_backspace);
    con.key(key_backspace);
    con.key(key_backspace);
    con.key(key_enter);
    char line[10];
    EXPECT_EQ(stdin_read_line(line, sizeof line), 1);
    EXPECT_STREQ(line, "a");
    EXPECT_EQ(screen_text(3, 78, 80), "a  ") << screen_dump();
    EXPECT_EQ(screen_text(4, 1, 2), "  ") << screen_dump();
    EXPECT_EQ(console_row(), 4);  // the line now ends on row 3; Enter goes on below it
}

TEST(keyboard, extended_keys_arrive_as_zero_then_scan_code) {
    memory_console con;
    con.key('a');
    con.extended(scan_down);
    con.key(key_escape);
    con.extended(scan_page_up);
    // Four keys give six reads, as an extended key takes two. The leading 0 tells scan_down from
    // an ordinary character of the same value; a seventh read finds the script empty and throws.
    const int expected[] = {'a', 0, scan_down, key_escape, 0, scan_page_up};
    for (int want : expected) EXPECT_EQ(console_read_key(), want);
    EXPECT_THROW(console_read_key(), key_script_exhausted);
}

TEST(pause, counts_seconds_without_waiting) {
    memory_console con;
    console_pause(2);
    console_pause(3);
    // The pauses add up, 2 + 3, so a test can check the waiting time without spending it.
    EXPECT_EQ(con.paused_seconds(), 5);
}

}  // namespace
