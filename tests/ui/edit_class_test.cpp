/*
 * Checks edit_text by queuing keys on an in-memory console, running the editor on them and
 * comparing the returned text or the screen. The fixture offers two ways to run it: edit() ends
 * the script with Esc and hands back the text, while show_after() leaves Esc out, so the editor's
 * window is still on the screen when the keys run out. Tables of cases pair a text, a line limit
 * and keys with the expected outcome. Keys have to be queued before the editor is called, since it
 * takes its input from that queue.
 */
#include "ui/edit_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/owned_string.h"
#include "platform/memory_console.h"
#include "support/key_script.h"
#include "support/screen_fill.h"
#include "support/screen_text.h"

namespace {

// Lines "line 01", "line 02", ... joined by line feeds.
std::string numbered_lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        if (i > 1) text += '\n';
        // Padding to two digits keeps the number in columns 6 and 7, where line_number_on reads
        // it.
        text += (i < 10 ? "line 0" : "line ") + std::to_string(i);
    }
    return text;
}

// One run of edit(): the text given, the line limit, the keys without the closing Esc, and the
// text that must come back. A max_lines of 1 makes a one-line field.
struct edit_case {
    const char* name;
    std::string given;
    int max_lines;
    std::string keys;
    std::string expected;
};

class edit_text_test : public ::testing::Test {
protected:
    // Queues the keys, then Esc, and returns what edit_text gives back.
    std::string edit(const std::string& given, int max_lines, const std::string& keys) {
        queue_keys(con, keys);
        con.key(key_escape);
        std::string text = edit_text(given.c_str(), max_lines, "Room Description");
        // Keys left over would mean that the editor returned before it reached the Esc, and they
        // would spill into the next case on the same console.
        EXPECT_TRUE(con.script_done());
        return text;
    }

    // Runs the editor on the keys and leaves the screen as it was while it waited for
    // the next one.
    void show_after(const std::string& given, int max_lines, const std::string& keys) {
        queue_keys(con, keys);
        // No Esc is queued, so the editor is stopped while it waits and never gets to restore the
        // screen. The text it was editing is lost; only the screen can be checked afterwards.
        ASSERT_TRUE(con.run_until_keys_run_out(
            [&] { edit_text(given.c_str(), max_lines, "Room Description"); }));
    }

    void check(const std::vector<edit_case>& cases) {
        for (const auto& c : cases) {
            // Puts the case's name into the failure message, as the cases share one EXPECT line.
            SCOPED_TRACE(c.name);
            EXPECT_EQ(edit(c.given, c.max_lines, c.keys), c.expected);
        }
    }

    memory_console con;
};

// Where the cursor is after a key sequence is shown by typing "#" there.
TEST_F(edit_text_test, cursor_moves_across_lines) {
    // In the case of the short line crossed, the cursor starts its way up in column 10 of line
    // three, lands in column 3 behind "ab" and keeps column 3 on line one, so "#" comes after
    // "lo". The old column 10 is not remembered.
    const std::vector<edit_case> cases = {
        {"Left in column 1 goes to the end of the previous line", "abc\ndef", 100, "{Down}{Left}#",
         "abc#\ndef"},
        {"Right at a line end goes to the start of the next line", "abc\ndef", 100, "{End}{Right}#",
         "abc\n#def"},
        {"Left at the start of the text stays", "abc", 100, "{Left}#", "#abc"},
        {"Right at the end of the text stays", "ab", 100, "{Right 3}#", "ab#"},
        {"Up to a shorter line lands at its end", "ab\nlonger line", 100, "{Down}{End}{Up}#",
         "ab#\nlonger line"},
        {"Down to a shorter line lands at its end", "longer line\nab", 100, "{End}{Down}#",
         "longer line\nab#"},
        {"a short line crossed shortens the column of the next moves",
         "long line one\nab\nlong line three", 100, "{Down 2}{Right 9}{Up 2}#",
         "lo#ng line one\nab\nlong line three"},
        {"Up on the first line and Down on the last do nothing", "ab\ncd", 100,
         "{Right}{Up}#{Down 2}$", "a#b\ncd$"},
        {"Home and End", "abc\ndef", 100, "{Down}{End}#{Home}$", "abc\n$def#"},
    };
    check(cases);
}

TEST_F(edit_text_test, deleting_keys) {
    // Where "#" ends the keys it also shows the cursor: after a Backspace that joins two lines it
    // stands at the seam, between "abc" and "def".
    const std::vector<edit_case> cases = {
        {"Backspace at the start of a line joins it to the previous one", "abc\ndef", 100,
         "{Down}{Backspace}#", "abc#def"},
        {"Backspace at the start of the text does nothing", "abc", 100, "{Backspace}", "abc"},
        {"Delete on a line feed joins the lines", "abc\ndef", 100, "{End}{Del}", "abcdef"},
        {"Delete at the end of the text does nothing", "ab", 100, "{End}{Del}#", "ab#"},
        {"Delete in a line removes the character under the cursor", "abc", 100, "{Right}{Del}",
         "ac"},
    };
    check(cases);
}

TEST_F(edit_text_test, only_printable_ascii_other_than_tilde_is_typed) {
    // A byte above 127 already in the text stays and is shown; "\n" is Ctrl-J, a line
    // feed typed as a key.
    const std::string given = "caf\xe9";
    // Of these keys only "A", the blank and "z" get through. They land in front of the given text
    // because the cursor starts at its first character.
    EXPECT_EQ(edit(given, 100, "~\t\x01\x7f\xc3\xa9\nA ~z"), "A z" + given);
    show_after(given, 100, "");
    // Five columns are read for four characters, so the blank behind the last one is checked too.
    EXPECT_EQ(screen_text(10, 1, 5), given + " ") << screen_dump();
}

// Building blocks for lines near the limit: 70 characters, a blank and "bcdefghi" make 79, so one
// more key reaches 80.
const std::string seventy_as(70, 'a');
const std::string seventy_nine_as(79, 'a');

TEST_F(edit_text_test, a_line_reaching_80_characters_is_broken) {
    // The break replaces a blank if there is a usable one and otherwise inserts a line feed. In
    // the first case "z" is the 80th character, so "bcdefghiz" moves down and "Q" follows it. In
    // the last, the join gives 75 + 7 = 82 characters; the blank in column 79 becomes the line
    // feed, and the typed "#" brings the first line to 79, which is still allowed.
    const std::vector<edit_case> cases = {
        {"the last word goes to a new line with the cursor behind it", "", 100,
         seventy_as + " bcdefghizQ", seventy_as + "\nbcdefghizQ"},
        {"the cursor in front of the last word stays where it is", seventy_as + " bcdefghi", 100,
         "XY", "XY" + seventy_as + "\nbcdefghi"},
        {"the rightmost blank is the one given up", "ab c d" + std::string(73, 'x'), 100, "{End}e",
         "ab c\nd" + std::string(73, 'x') + "e"},
        {"without a blank the 80th character starts the new line", "", 100, seventy_nine_as + "bc",
         seventy_nine_as + "\nbc"},
        {"a blank typed as the 80th character is kept", seventy_nine_as, 100, "{End} c",
         seventy_nine_as + "\n c"},
        {"a blank in the first two columns is not a break point", "a" + std::string(78, 'b'), 100,
         "{Right} {Down}#", "a " + std::string(77, 'b') + "\nb#"},
        {"joining two lines wraps the joined line", std::string(75, 'a') + "\nxyz wvu", 100,
         "{End}{Del}#", std::string(75, 'a') + "#xyz\nwvu"},
    };
    check(cases);
}

TEST_F(edit_text_test, a_one_line_field_returns_one_line) {
    // In the last case "x" at the end of 100 characters is refused, so the text comes back whole
    // although it is longer than a line that can be typed.
    const std::vector<edit_case> cases = {
        {"Enter does nothing", "ab", 1, "{Right}{Enter}", "ab"},
        {"a line feed in the given text is cut off with what follows", "abc\ndef", 1, "", "abc"},
        {"a longer text given is returned whole when no key changes it", std::string(100, 'n'), 1,
         "{End}x{Home}", std::string(100, 'n')},
    };
    check(cases);
}

TEST_F(edit_text_test, enter_works_while_fewer_than_99_line_feeds) {
    const struct {
        int line_feeds;
        int expected;
    } cases[] = {{0, 1}, {98, 99}, {99, 99}};
    // A text of 98 line feeds has 99 lines, and Enter brings it to 100, the max_lines passed here.
    // With 99 line feeds it has 100 lines already and Enter adds nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line_feeds);
        std::string result = edit(std::string(c.line_feeds, '\n'), 100, "{Enter}");
        EXPECT_EQ(std::count(result.begin(), result.end(), '\n'), c.expected);
    }
}

// One run of show_after() on 30 numbered lines: the number expected on row 10, the top text row,
// and the screen row of the cursor, which lies between 10 and 20.
struct scroll_case {
    const char* name;
    std::string keys;
    int first_line_shown;
    int cursor_row;
};

// "line NN" on a text row, as the number NN.
int line_number_on(int row) { return std::atoi(screen_text(row, 6, 7).c_str()); }

TEST_F(edit_text_test, the_view_follows_the_cursor_one_line_at_a_time) {
    const std::vector<scroll_case> cases = {
        {"the eleventh line is on row 20", "{Down 10}", 1, 20},
        {"Down from row 20 scrolls by one line", "{Down 11}", 2, 20},
        {"Right at the end of row 20 scrolls by one line", "{Down 10}{End}{Right}", 2, 20},
        {"Page Down moves ten lines", "{PgDn}", 1, 20},
        {"two Page Downs scroll the tenth line off", "{PgDn 2}", 11, 20},
        {"Page Up moves ten lines back without scrolling while on the page", "{PgDn 2}{PgUp}", 11,
         10},
        {"Up from row 10 scrolls back by one line", "{PgDn 2}{Up 11}", 10, 10},
        {"Left from column 1 of row 10 scrolls back to the previous line's end",
         "{PgDn 2}{Up 10}{Left}", 10, 10},
        {"Page Up at the top stops at the first line", "{Down 15}{PgUp 2}", 1, 10},
        {"Page Down at the bottom stops at the last line", "{PgDn 5}", 20, 20},
        {"Enter on row 20 scrolls by one line", "{Down 10}{End}{Enter}", 2, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show_after(numbered_lines(30), 100, c.keys);
        EXPECT_EQ(line_number_on(10), c.first_line_shown) << screen_dump();
        EXPECT_EQ(console_row(), c.cursor_row);
        // The text area is rows 10 to 20 and the double line stays on row 21.
        EXPECT_EQ(screen_text(21), std::string(80, '\xcd'));
    }
}

// A wrap on the last text row scrolls by one line, whichever side of the break the
// cursor is on, so the new line comes into view.
TEST_F(edit_text_test, a_wrap_on_row_20_scrolls_the_new_line_into_view) {
    const struct {
        const char* name;
        std::string keys;
        std::string row_20;
        int cursor_row;
        int cursor_column;
    } cases[] = {
        {"typing at the end moves the cursor with the word", "{End}z", "bcdefghiz", 20, 10},
        {"typing at the start leaves the cursor on its line", "z", "bcdefghi", 19, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show_after(numbered_lines(10) + "\n" + seventy_as + " bcdefghi", 100,
                   std::string("{Down 10}") + c.keys);
        EXPECT_EQ(screen_text(20), c.row_20 + std::string(80 - c.row_20.size(), ' '))
            << screen_dump();
        EXPECT_EQ(line_number_on(10), 2);
        EXPECT_EQ(console_row(), c.cursor_row);
        EXPECT_EQ(console_column(), c.cursor_column);
    }
}

// The one row of a one-line field keeps the cursor on it, even for a given text that
// needs a second row.
TEST_F(edit_text_test, a_one_line_field_shows_the_line_of_the_cursor) {
    // In the first case 77 characters and "xy" make 79, so "z" would be the 80th and is refused.
    const struct {
        const char* name;
        std::string given;
        std::string keys;
        std::string row_10;
        int cursor_column;
    } cases[] = {
        {"the 80th character is refused, the cursor stays behind the 79th", std::string(77, 'a'),
         "{End}xyz", std::string(77, 'a') + "xy", 80},
        {"a longer text shows its first 79 characters", std::string(100, 'n'), "",
         std::string(79, 'n'), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show_after(c.given, 1, c.keys);
        // The text takes 79 columns and column 80 must stay blank; the cursor may still stand
        // there.
        EXPECT_EQ(screen_text(10), c.row_10 + " ") << screen_dump();
        EXPECT_EQ(console_row(), 10);
        EXPECT_EQ(console_column(), c.cursor_column);
    }
}

TEST_F(edit_text_test, the_screen_shows_the_box_and_is_restored_with_every_change_kept) {
    // The bottom line comes right below the text rows, at 10 + max_lines, but no lower than row
    // 21: 1 gives 11, 5 gives 15 and 100 gives 21.
    const struct {
        int max_lines;
        int bottom_row;
    } cases[] = {{1, 11}, {100, 21}, {5, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.max_lines);
        fill_screen_with_pattern();
        // The pattern is saved before the editor draws, as the reference for the comparison at the
        // end of the loop.
        std::vector<screen_cell> before(screen_width * screen_height);
        console_get_rect(1, 1, screen_width, screen_height, before.data());

        show_after("old", c.max_lines, "new ");
        EXPECT_EQ(screen_text(7), "\xc9" + std::string(78, '\xcd') + "\xbb") << screen_dump();
        EXPECT_EQ(screen_text(8, 1, 30), "\xba Editting Room Description...");
        EXPECT_EQ(screen_text(8, 80, 80), "\xba");
        EXPECT_EQ(screen_attrs(8, 2, 79), std::string(78, 'd'));
        EXPECT_EQ(screen_text(9), "\xc8" + std::string(78, '\xcd') + "\xbc");
        // Three whole rows of 80 cells are joined, hence 240 digits.
        EXPECT_EQ(screen_attrs(7) + screen_attrs(9) + screen_attrs(c.bottom_row),
                  std::string(240, '5'));
        EXPECT_EQ(screen_text(c.bottom_row), std::string(80, '\xcd'));
        EXPECT_EQ(screen_text(10, 1, 8), "new old ");
        EXPECT_EQ(screen_attrs(10), std::string(80, '7'));
        EXPECT_TRUE(console_cursor_visible());

        // The run above was stopped with its window open, so the pattern is put back by hand. The
        // second run then starts from the saved screen and ends with Esc, which lets the editor
        // restore it.
        console_put_rect(1, 1, screen_width, screen_height, before.data());
        EXPECT_EQ(edit("old", c.max_lines, "new "), "new old");
        std::vector<screen_cell> after(screen_width * screen_height);
        console_get_rect(1, 1, screen_width, screen_height, after.data());
        for (int i = 0; i < screen_width * screen_height; ++i) {
            // ASSERT stops at the first cell that differs; EXPECT would print a whole screen dump
            // for each one.
            ASSERT_EQ(after[i].ch, before[i].ch) << "cell " << i << screen_dump();
            ASSERT_EQ(after[i].attr, before[i].attr) << "cell " << i << screen_dump();
        }
        EXPECT_FALSE(console_cursor_visible());
    }
}

TEST_F(edit_text_test, a_null_text_is_edited_as_the_empty_text) {
    // The call is made directly because edit() takes a std::string, whose c_str() is never null.
    con.type("ab");
    con.key(key_escape);
    EXPECT_EQ(edit_text(nullptr, 100, "Name"), "ab");
}

// 250 lines of 49 characters: longer than anything that can be typed, no line to wrap.
std::string long_text() {
    std::string text;
    // 250 times 50 characters with the line feeds makes 12,500. The letter changes from line to
    // line, so a lost or doubled line shows in the comparison.
    for (int i = 0; i < 250; ++i) text += std::string(49, 'a' + i % 26) + "\n";
    return text;
}

TEST_F(edit_text_test, a_text_longer_than_can_be_typed_is_never_cut) {
    const std::string given = long_text();
    ASSERT_GT(given.size(), 11999u);
    // In the second case Del takes the first character and Backspace, on the empty last line, the
    // final line feed. That makes two characters fewer, which is substr(1, size - 2). Thirty Page
    // Downs cover 300 lines, enough to reach the end.
    const std::vector<edit_case> cases = {
        {"moving through it and leaving returns it unchanged", given, 100, "{PgDn 30}{End}", given},
        {"typing is refused but deleting works on the whole text", given, 100,
         "x{Enter}{Del}{PgDn 30}{Backspace}", given.substr(1, given.size() - 2)},
    };
    check(cases);
}

TEST_F(edit_text_test, a_full_text_refuses_characters_and_loses_none_when_a_line_breaks) {
    // 11,998 characters ending in a line of 79 without a blank: one more character fits,
    // and the line feed that breaks the line then goes beyond the typing limit.
    std::string given;
    // 148 lines of 80 with their line feed are 11,840 characters; 78 and a line feed make 11,919,
    // and the last 79 bring it to 11,998.
    for (int i = 0; i < 148; ++i) given += seventy_nine_as + "\n";
    given += std::string(78, 'b') + "\n" + std::string(79, 'c');
    ASSERT_EQ(given.size(), 11998u);
    // "x" is the 80th character of its line and starts a new one, so the text grows by two to
    // 12,000; "y" is then refused.
    std::string result = edit(given, 100, "{PgDn 20}{End}xy");
    EXPECT_EQ(result, given + "\nx");
}

}  // namespace
