/*
 * Drives a flag_menu with scripted keys on an in-memory console and compares the screen, the
 * returned line and the mark column with what is expected. The fixture builds a text buffer and a
 * mark column, hands pointers to both to the window and draws it; select() then reads the queued
 * keys. Toggling is checked through the list, since the window writes its marks into that shared
 * column. A script without a leaving key runs under run_until_keys_run_out, after which the window
 * can still be inspected.
 */
#include "ui/flag_menu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/memory_console.h"
#include "support/key_script.h"
#include "support/screen_text.h"

namespace {

// The text starts two rows below the top and ends two above the bottom, so a page is rows 8 to 18,
// or 11 lines. The page expectations below rest on this: 20 lines have their last page starting at
// 9, 30 lines at 19.
constexpr int left = 29, top = 6, right = 52, bottom = 20;
constexpr int mark_column = left + 2;
constexpr int name_column = left + 4;
constexpr char check_mark = '\xfb';

// A list of "flag NN" lines with its mark column, as the flag editor builds them.
struct flag_list {
    // Builds both columns in step, so that line i of the text and mark i belong together. With no
    // lines, text_chars still holds its terminator and marks stays empty, which is why pop_back is
    // guarded.
    flag_list(int count, const std::set<int>& marked) {
        for (int i = 0; i < count; ++i) {
            if (i) text += '\n';
            text += (i < 10 ? "flag 0" : "flag ") + std::to_string(i);
            marks += marked.count(i) ? check_mark : ' ';
            marks += '\n';
        }
        text_chars.assign(text.begin(), text.end());
        text_chars.push_back('\0');
        if (!marks.empty()) marks.pop_back();  // the last mark ends the column
    }
    bool marked(int line) const { return marks[2 * line] == check_mark; }

    std::string text;
    std::vector<char> text_chars;
    std::string marks;
};

class flag_menu_test : public ::testing::Test {
protected:
    // The window works on the list's own buffers, so the list has to outlive it. Since the list is
    // replaced first here, a test that calls this again drops its old window beforehand.
    void make(int count, const std::set<int>& marked) {
        list.reset(new flag_list(count, marked));
        window.reset(new flag_menu(list->text_chars.data(), &list->marks[0], left, top, right,
                                   bottom, 9, 7, 14));
        window->draw();
    }

    // Every row of the page: the name of its line, that line's mark in colour 10 in its
    // own column, and the bar (15) from the names to the frame on the current line only.
    void check_page() {
        for (int row = top + 2; row <= bottom - 2; ++row) {
            const int line = window->first + row - (top + 2);
            SCOPED_TRACE("row " + std::to_string(row) + ", line " + std::to_string(line));
            // Rows past the last line must be blank across the whole inside of the frame, which a
            // list of 5 lines leaves on six of its 11 rows.
            if (line > window->last) {
                EXPECT_EQ(screen_text(row, left + 1, right - 1),
                          std::string(right - left - 1, ' '));
                continue;
            }
            char name[16];
            std::snprintf(name, sizeof name, "flag %02d", line);
            EXPECT_EQ(screen_text(row, name_column, name_column + 6), name) << screen_dump();
            EXPECT_EQ(screen_text(row, mark_column, mark_column) == std::string(1, check_mark),
                      list->marked(line));
            EXPECT_EQ(screen_text(row, mark_column + 1, mark_column + 1), " ");
            EXPECT_EQ(screen_attrs(row, mark_column, mark_column + 1), "aa");
            // screen_attrs gives one hexadecimal digit per cell, so colour 15 reads as f and the
            // mark's colour 10 as a.
            const char bar = line == window->current ? 'f' : '7';
            EXPECT_EQ(screen_attrs(row, name_column, right - 1),
                      std::string(right - name_column, bar));
        }
    }

    // Members are destroyed in reverse order: the window goes first, then the list it points into,
    // and the console last.
    memory_console con;
    std::unique_ptr<flag_list> list;
    std::unique_ptr<flag_menu> window;
};

TEST_F(flag_menu_test, marks_move_with_their_lines_and_the_bar_never_covers_them) {
    const struct {
        const char* name;
        int opened_on;
        const char* keys;
        int first;
        int current;
    } cases[] = {
        {"opened", 0, "", 0, 0},
        {"Down past the page scrolls by one", 0, "{Down 12}", 2, 12},
        {"Page Down stops at the last page", 0, "{PgDn}", 9, 11},
        {"Up from the first line shown scrolls by one", 0, "{PgDn}{Up 3}", 8, 8},
        {"Page Up", 0, "{PgDn 2}{PgUp}", 0, 8},
        {"Up on the first line stays", 0, "{Up}", 0, 0},
        {"Down on the last line stays", 19, "{Down}", 9, 19},
        {"opened on a line below the page", 15, "", 9, 15},
    };
    // Paging moves by 11 lines: Page Down twice from 0 gives 11 and then 19, the last line, and
    // Page Up from there gives 8 with the page back at 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make(20, {3, 11, 15, 19});
        queue_keys(con, c.keys);
        // None of these keys leaves the list, so the run ends because the script is used up, and
        // first and current show where the last key left them.
        ASSERT_TRUE(con.run_until_keys_run_out([&] { window->select(c.opened_on); }));
        EXPECT_EQ(window->first, c.first);
        EXPECT_EQ(window->current, c.current);
        check_page();
        window.reset();
    }
}

TEST_F(flag_menu_test, enter_toggles_the_mark_and_returns_the_line) {
    make(5, {});
    queue_keys(con, "{Down 2}{Enter}");
    EXPECT_EQ(window->select(0), 2);
    EXPECT_TRUE(list->marked(2));

    // Opened again on that line, the list shows the new mark; Enter takes it away.
    ASSERT_TRUE(con.run_until_keys_run_out([&] { window->select(2); }));
    check_page();
    // The mark set by the first Enter is still there, so this one has to clear it and leave five
    // blanks parted by four line feeds.
    con.key(key_enter);
    EXPECT_EQ(window->select(2), 2);
    EXPECT_EQ(list->marks, std::string(" \n \n \n \n "));
}

TEST_F(flag_menu_test, home_and_end_go_to_the_first_and_last_line_and_enter_toggles_it) {
    make(30, {});
    queue_keys(con, "{End}{Enter}");
    EXPECT_EQ(window->select(3), 29);
    EXPECT_EQ(window->first, 19);
    queue_keys(con, "{Home}{Enter}");
    EXPECT_EQ(window->select(29), 0);
    EXPECT_EQ(window->first, 0);
    EXPECT_TRUE(list->marked(29));
    EXPECT_TRUE(list->marked(0));
    ASSERT_TRUE(con.run_until_keys_run_out([&] { window->select(0); }));
    check_page();
}

TEST_F(flag_menu_test, its_help_says_that_enter_toggles) {
    make(5, {});
    queue_keys(con, "{F1}");
    con.then([] {
        // find_on_screen gives 0 for a text that is not there, so anything else means the help
        // shows it.
        EXPECT_NE(find_on_screen("Enter     toggles the line's flag"), 0) << screen_dump();
        EXPECT_NE(find_on_screen("Home/End  first or last line"), 0) << screen_dump();
    });
    EXPECT_TRUE(con.run_until_keys_run_out([&] { window->select(0); }));
}

TEST_F(flag_menu_test, keys_that_leave_without_toggling) {
    const struct {
        const char* name;
        int lines;
        int key;
    } cases[] = {
        {"Esc", 5, key_escape},
        {"C without a caption", 5, 'C'},
        {"c without a caption", 5, 'c'},
        {"Enter on an empty list", 0, key_enter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.lines, {});
        const std::string marks_before = list->marks;
        // An unused key goes first, to show that it neither leaves nor toggles; the key of the
        // case then has to end the call with -1.
        con.key('x');
        con.key(c.key);
        EXPECT_EQ(window->select(0), -1);
        EXPECT_EQ(list->marks, marks_before);
        window.reset();
    }
}

TEST_F(flag_menu_test, lines_are_cut_two_columns_short_of_the_window) {
    // The buffer must be a writable array, because the constructor cuts the long line in place.
    // Names start at column 33 and 18 characters fit up to column 50, two short of the right edge
    // at 52; the line feed and the next line move up behind the cut.
    char text[] = "abcdefghijklmnopqrstuvwxyz\nshort";
    char marks[] = " \n ";
    flag_menu window(text, marks, left, top, right, bottom, 9, 7, 14);
    EXPECT_STREQ(text, "abcdefghijklmnopqr\nshort");
    EXPECT_EQ(window.right, right);
    EXPECT_EQ(window.text_x, name_column);
}

}  // namespace
