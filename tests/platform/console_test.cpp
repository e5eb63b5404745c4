#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/memory_console.h"
#include "support/screen_text.h"

TEST(Teletype, ScrollsAtBottomRow) {
    memory_console con;
    console_goto(1, 25);
    stdout_write("last\nnext");
    EXPECT_EQ(screen_text(24, 1, 4), "last") << screen_dump();
    EXPECT_EQ(screen_text(25, 1, 4), "next") << screen_dump();
}

TEST(Teletype, RecorderSeesOutputAndEcho) {
    memory_console con;
    std::string recorded;
    stdout_set_recorder(&recorded);
    con.type("ab");
    con.key(key_backspace);
    con.key(key_enter);
    stdout_write("> ");
    char line[10];
    EXPECT_EQ(stdin_read_line(line, sizeof line), 1);
    stdout_set_recorder(nullptr);
    EXPECT_STREQ(line, "a");
    EXPECT_EQ(recorded, "> ab\b \b\n");
}

TEST(Teletype, WrapsAtColumn80AndScrollsFromTheCorner) {
    memory_console con;
    console_goto(78, 24);
    stdout_write("abcdef");
    EXPECT_EQ(screen_text(24, 78, 80), "abc") << screen_dump();
    EXPECT_EQ(screen_text(25, 1, 3), "def") << screen_dump();
    console_goto(79, 25);
    console_set_colour(2);
    stdout_write("xyZ");
    EXPECT_EQ(screen_text(24, 79, 80), "xy") << screen_dump();
    EXPECT_EQ(screen_text(25, 1, 1), "Z") << screen_dump();
    EXPECT_EQ(screen_text(25, 2, 4), "   ") << "the new row starts blank\n" << screen_dump();
    EXPECT_EQ(screen_attrs(25, 2, 2), "2");
    EXPECT_EQ(console_column(), 2);
    EXPECT_EQ(console_row(), 25);
}

TEST(Teletype, ControlCharactersMoveTheCursor) {
    memory_console con;
    console_goto(10, 5);
    stdout_write("abc\bX\rY\nZ");
    EXPECT_EQ(screen_text(5, 1, 12), "Y        abX") << screen_dump();
    EXPECT_EQ(screen_text(6, 1, 1), "Z") << screen_dump();
}

TEST(ScreenModel, PutCharAtTheCornerNeitherScrollsNorMoves) {
    memory_console con;
    console_goto(1, 1);
    console_put_char('T');
    console_goto(80, 25);
    console_set_colour(0x0E);
    console_put_char('A');
    console_put_char('B');  // overwrites the corner: the cursor has nowhere to go
    EXPECT_EQ(console_cell(80, 25).ch, 'B');
    EXPECT_EQ(console_cell(80, 25).attr, 0x0E);
    EXPECT_EQ(console_cell(1, 1).ch, 'T') << screen_dump();
    EXPECT_EQ(console_column(), 80);
    EXPECT_EQ(console_row(), 25);
}

TEST(ScreenModel, PutCharWrapsToTheNextRow) {
    memory_console con;
    console_goto(80, 3);
    console_write("ab");
    EXPECT_EQ(screen_text(3, 80, 80), "a");
    EXPECT_EQ(screen_text(4, 1, 1), "b");
}

TEST(ScreenModel, RectangleCopyRoundTrip) {
    memory_console con;
    console_set_colour(0x1F);
    for (int row = 3; row <= 6; ++row) {
        console_goto(10, row);
        console_printf("row %d text", row);
    }
    std::string before = screen_dump();
    std::vector<screen_cell> saved(5 * 4);
    console_get_rect(11, 3, 15, 6, saved.data());
    console_set_colour(7);
    console_goto(1, 1);
    for (int i = 0; i < 80 * 25; ++i) console_put_char('#');
    console_put_rect(11, 3, 15, 6, saved.data());
    EXPECT_EQ(screen_text(4, 10, 16), "#ow 4 #") << screen_dump();
    EXPECT_EQ(screen_attrs(4, 10, 16), "7+++++7") << screen_dump();
    std::vector<screen_cell> whole(80 * 25);
    console_clear();
    console_set_colour(0x1F);
    for (int row = 3; row <= 6; ++row) {
        console_goto(10, row);
        console_printf("row %d text", row);
    }
    console_get_rect(1, 1, 80, 25, whole.data());
    console_clear();
    console_put_rect(1, 1, 80, 25, whole.data());
    EXPECT_EQ(screen_dump(), before);
}

TEST(ScreenModel, RectangleOverTheEdgeKeepsItsLayout) {
    memory_console con;
    console_goto(79, 25);
    console_write("yz");
    // Columns 79-82 x rows 24-26: only 79-80 x 24-25 lie on the screen.
    std::vector<screen_cell> cells(4 * 3, screen_cell{'?', 9});
    console_get_rect(79, 24, 82, 26, cells.data());
    EXPECT_EQ(cells[4].ch, 'y');
    EXPECT_EQ(cells[5].ch, 'z');
    EXPECT_EQ(cells[2].ch, '?');
    EXPECT_EQ(cells[8].ch, '?');
    for (auto& c : cells) c = {'*', 4};
    console_put_rect(79, 24, 82, 26, cells.data());
    EXPECT_EQ(screen_text(24, 78, 80), " **") << screen_dump();
    EXPECT_EQ(screen_text(25, 78, 80), " **") << screen_dump();
    EXPECT_EQ(screen_text(1, 1, 3), "   ") << "nothing may wrap around\n" << screen_dump();
}

TEST(StandardInput, LineEditing) {
    struct line_case {
        const char* name;
        std::vector<int> keys;  // >= 256: an extended key
        int size;
        std::string line;
        std::string echo;
    };
    const line_case cases[] = {
        {"plain", {'l', 'o', 'o', 'k', key_enter}, 20, "look", "look\n"},
        {"backspace", {'a', 'b', key_backspace, 'c', key_enter}, 20, "ac", "ab\b \bc\n"},
        {"backspace on empty line", {key_backspace, 'x', key_enter}, 20, "x", "x\n"},
        {"size limit", {'a', 'b', 'c', 'd', 'e', key_enter}, 4, "abc", "abc\n"},
        {"room again after backspace",
         {'a', 'b', 'c', 'd', key_backspace, 'e', key_enter},
         4,
         "abe",
         "abc\b \be\n"},
        {"extended and control keys ignored",
         {'n', 256 + scan_up, 1, 256 + scan_delete, key_escape, 'e', key_enter},
         20,
         "ne",
         "ne\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        memory_console con;
        for (int k : c.keys) {
            if (k >= 256)
                con.extended(k - 256);
            else
                con.key(k);
        }
        std::string echo;
        stdout_set_recorder(&echo);
        char line[40];
        int length = stdin_read_line(line, c.size);
        stdout_set_recorder(nullptr);
        EXPECT_EQ(std::string(line), c.line);
        EXPECT_EQ(length, (int)c.line.size());
        EXPECT_EQ(echo, c.echo);
        EXPECT_TRUE(con.script_done());
    }
}

TEST(Keyboard, ExtendedKeysArriveAsZeroThenScanCode) {
    memory_console con;
    con.key('a');
    con.extended(scan_down);
    con.key(key_escape);
    con.extended(scan_page_up);
    const int expected[] = {'a', 0, scan_down, key_escape, 0, scan_page_up};
    for (int want : expected) EXPECT_EQ(console_read_key(), want);
    EXPECT_THROW(console_read_key(), key_script_exhausted);
}

TEST(Pause, CountsSecondsWithoutWaiting) {
    memory_console con;
    console_pause(2);
    console_pause(3);
    EXPECT_EQ(con.paused_seconds(), 5);
}
