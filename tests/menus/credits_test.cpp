#include "menus/credits.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/memory_console.h"
#include "support/key_script.h"
#include "support/screen_text.h"

namespace {

// A screen full of varied cells, so that any cell the window leaves changed shows.
void fill_screen() {
    for (int row = 1; row <= screen_height; ++row) {
        console_goto(1, row);
        console_set_colour(row % 15 + 1);
        for (int column = 1; column <= screen_width; ++column)
            console_put_char('A' + (row + column) % 26);
    }
}

std::string padded(const std::string& text, int first, int last) {
    return text + std::string(last - first + 1 - text.size(), ' ');
}

// The screen while the credits wait for their key.
void expect_credits_window() {
    EXPECT_EQ(console_cell(7, 2).ch, 201);
    EXPECT_EQ(console_cell(73, 2).ch, 187);
    EXPECT_EQ(console_cell(7, 24).ch, 200);
    EXPECT_EQ(console_cell(73, 24).ch, 188);
    EXPECT_EQ(console_cell(40, 2).ch, 205);
    EXPECT_EQ(console_cell(7, 12).ch, 186);
    EXPECT_EQ(screen_attrs(2, 7, 73), std::string(67, '4'));
    EXPECT_EQ(screen_text(6, 6, 6), "M");  // the screen outside the window is untouched
    // Title lines: their text from the first column, blanks to the last, in their colour.
    const struct {
        int row, first, last;
        char attr;
        const char* text;
    } titles[] = {
        {4, 33, 60, 'b', "ORLEN'S ZONEWRIGHT"},
        {5, 32, 60, '3', "For KVL 3.x Areas"},
        {6, 35, 60, '3', "Version 2.0"},
        {8, 27, 65, 'f', "By: Orlen, Son of Lord Tavin"},
    };
    for (const auto& t : titles) {
        SCOPED_TRACE(t.text);
        EXPECT_EQ(screen_text(t.row, t.first, t.last), padded(t.text, t.first, t.last))
            << screen_dump();
        EXPECT_EQ(screen_attrs(t.row, t.first, t.last), std::string(t.last - t.first + 1, t.attr));
    }
    // Credit lines: text at the first column of each field, in light grey.
    const struct {
        int row, first, last;
    } credits[] = {{10, 23, 62}, {11, 18, 65}, {12, 9, 72},  {13, 23, 65}, {15, 11, 72},
                   {16, 15, 72}, {17, 24, 72}, {18, 25, 72}, {19, 19, 72}, {20, 26, 72}};
    for (const auto& c : credits) {
        SCOPED_TRACE(c.row);
        EXPECT_NE(screen_text(c.row, c.first, c.first), " ") << screen_dump();
        EXPECT_EQ(screen_text(c.row, c.first - 1, c.first - 1), " ");
        EXPECT_EQ(screen_attrs(c.row, c.first, c.last), std::string(c.last - c.first + 1, '7'));
    }
    // Everything else inside the frame is blank in white.
    for (int row : {3, 7, 9, 14, 21, 22, 23}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(screen_text(row, 8, 72), std::string(65, ' '));
        EXPECT_EQ(screen_attrs(row, 8, 72), std::string(65, 'f'));
    }
}

TEST(credits, show_until_any_key_and_leave_the_screen_as_it_was) {
    const struct {
        const char* key;
        bool extended;
    } keys[] = {{"{Esc}", false}, {"q", false}, {"{Enter}", false}, {"{Down}", true}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        memory_console con;
        fill_screen();
        std::string before = screen_dump();
        con.then(expect_credits_window);
        queue_keys(con, k.key);
        show_credits();
        EXPECT_EQ(screen_dump(), before);
        // Only the leading zero of an extended key is taken; its scan code is read next.
        if (k.extended) {
            EXPECT_EQ(console_read_key(), scan_down);
        }
        EXPECT_TRUE(con.script_done());
    }
}

}  // namespace
