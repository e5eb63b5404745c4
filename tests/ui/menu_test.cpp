/*
 * Drives a menu with scripted keys on an in-memory console and checks what select returns and
 * which attributes it leaves on screen. Keys are queued before select runs, because select reads
 * them until one chooses or leaves. A script with no closing key ends in key_script_exhausted, and
 * the screen can then be read with the bar still up. The fixture's window is drawn once per test,
 * so the cases of a table share it.
 */
#include "ui/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/memory_console.h"
#include "support/key_script.h"
#include "support/screen_text.h"

namespace {

// Seven lines in a window from column 10 to 40, rows 5 to 15: line i is on row 7 + i.
class menu_test : public ::testing::Test {
protected:
    memory_console con;
    // The window is built from this buffer, and members are initialised in declaration order, so
    // text has to stand before window.
    std::string text = "~1~. One\n~2~. Two\n3\n4\n5\n6\n7";
    menu window{&text[0], 10, 5, 40, 15, 1, 7, 14};
    void SetUp() override { window.draw(); }
};

TEST_F(menu_test, keys_move_the_bar_and_choose) {
    struct select_case {
        const char* name;
        int first;
        std::string keys;
        int chosen;
    } cases[] = {
        {"Enter on the first index", 2, "{Enter}", 2},
        {"Up on the first line wraps to the seventh", 0, "{Up}{Enter}", 6},
        {"Down on the seventh line wraps to the first", 6, "{Down}{Enter}", 0},
        {"Down twice", 0, "{Down}{Down}{Enter}", 2},
        {"Esc whatever is highlighted", 0, "{Down}{Down}{Esc}", -1},
        {"other keys are ignored", 3, "xHP{Left}{Enter}", 3},
    };
    for (const select_case& c : cases) {
        SCOPED_TRACE(c.name);
        queue_keys(con, c.keys);
        EXPECT_EQ(window.select(c.first), c.chosen);
        EXPECT_TRUE(con.script_done());
    }
}

TEST_F(menu_test, bar_covers_the_whole_inner_width) {
    queue_keys(con, "{Down}");
    EXPECT_THROW(window.select(0), key_script_exhausted);
    EXPECT_EQ(screen_attrs(8, 10, 40), "1" + std::string(29, 'e') + "1") << screen_dump();
    // The row the bar left is repainted in the text colour, hot keys included.
    EXPECT_EQ(screen_attrs(7, 11, 39), std::string(29, '7')) << screen_dump();
    EXPECT_EQ(screen_text(8, 12, 17), "2. Two");
}

TEST_F(menu_test, new_selection_clears_the_earlier_bar) {
    queue_keys(con, "{Down}{Down}{Enter}");
    ASSERT_EQ(window.select(0), 2);
    queue_keys(con, "{Enter}");
    ASSERT_EQ(window.select(5), 5);
    EXPECT_EQ(screen_attrs(9, 11, 39), std::string(29, '7')) << screen_dump();
    EXPECT_EQ(screen_attrs(12, 11, 39), std::string(29, 'e')) << screen_dump();
}

TEST(menu_lines, last_is_the_index_of_the_last_line) {
    memory_console con;
    struct count_case {
        const char* text;
        // A newline ends a line and does not open another, so "a\nb\n" gives 1 just as "a\nb"
        // does, while the blank line inside "a\n\nc" counts.
        int last;
    } cases[] = {{"", -1}, {"a", 0}, {"a\nb", 1}, {"a\nb\n", 1}, {"\n", 0}, {"a\n\nc", 2}};
    for (const count_case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        menu window(&text[0], 1, 1, 30, 10, 1, 7, 14);
        EXPECT_EQ(window.last, c.last);
    }
    menu without_text(nullptr, 1, 1, 30, 10, 1, 7, 14);
    EXPECT_EQ(without_text.last, -1);
}

TEST(menu_empty, enter_returns_minus_one_and_arrows_stay_inside) {
    memory_console con;
    std::string text;
    menu window(&text[0], 10, 5, 40, 8, 1, 7, 14);
    window.draw();
    // The window ends on row 8, so a bar that followed the arrows out of it would change rows 9 or
    // 10.
    const std::string below = screen_attrs(9) + screen_attrs(10);
    queue_keys(con, "{Down 3}{Up}{Enter}");
    EXPECT_EQ(window.select(0), -1);
    EXPECT_EQ(screen_attrs(9) + screen_attrs(10), below) << screen_dump();
}

}  // namespace
