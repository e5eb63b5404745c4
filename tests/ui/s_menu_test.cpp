/*
 * Tests a scrolling pick list by its return value, its first shown line and the cells it draws on
 * an in-memory console. open builds the text and draws a fresh s_menu; select then takes the
 * starting line and reads queued keys until one chooses or leaves. Where a test wants to see the
 * page, it lets the key script run dry, so that select throws and the screen stays as it was. The
 * caption box tests need no keys: they compare the screen around drawing and destroying the list.
 */
#include "ui/s_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/memory_console.h"
#include "support/key_script.h"
#include "support/screen_text.h"

namespace {

std::string numbered_lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i) text += '\n';
        text += (i < 10 ? "line 0" : "line ") + std::to_string(i);
    }
    return text;
}

// The usual list window: columns 20-60, rows 6-20, a page of 11 lines on rows 8-18.
constexpr int left = 20, top = 6, right = 60, bottom = 20;
constexpr int hot = 14;

class s_menu_test : public ::testing::Test {
protected:
    memory_console con;
    std::string text;
    // Declared after con and text so that it is destroyed before them: the destructor puts the
    // covered screen back and needs the console for it.
    std::unique_ptr<s_menu> list;

    void open(int lines, const char* caption = nullptr) {
        text = numbered_lines(lines);
        list = std::make_unique<s_menu>(&text[0], left, top, right, bottom, 3, 7, hot, caption, 30);
        // The assignment above destroys the earlier list, which restores the screen under it, so
        // drawing has to come afterwards or the new page could be overwritten.
        list->draw();
    }
    // Opens the list on a line and stops at the first key read, with the page shown.
    void show_at(int lines, int line) {
        open(lines);
        EXPECT_THROW(list->select(line), key_script_exhausted);
    }
    // Page row 0 is screen row 8, and columns 22 to 28 hold the 7 characters of one numbered line.
    // A row past the end of the list reads as 7 blanks.
    std::string shown_line(int page_row) { return screen_text(top + 2 + page_row, 22, 28); }
};

TEST_F(s_menu_test, page_of_eleven_lines) {
    open(40);
    EXPECT_EQ(list->page(), 11);
}

TEST_F(s_menu_test, opening_line_is_brought_onto_the_page) {
    struct open_case {
        int lines;
        int line;
        const char* first_shown;
        const char* last_shown;
        int bar_row;
    } cases[] = {
        {40, 30, "line 29", "line 39", 1},  // the last page is shown whole
        {40, 12, "line 12", "line 22", 0},  {40, 10, "line 00", "line 10", 10},
        {40, 39, "line 29", "line 39", 10}, {5, 4, "line 00", "       ", 4},
    };
    for (const open_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " of " << c.lines);
        show_at(c.lines, c.line);
        EXPECT_EQ(shown_line(0), c.first_shown) << screen_dump();
        EXPECT_EQ(shown_line(10), c.last_shown) << screen_dump();
        for (int row = 0; row < 11; ++row) {
            const char attr = row == c.bar_row ? 'f' : '7';
            EXPECT_EQ(screen_attrs(top + 2 + row, 22, 59), std::string(38, attr)) << row;
        }
    }
}

TEST_F(s_menu_test, more_marks_show_exactly_when_lines_lie_beyond_the_page) {
    struct marks_case {
        int lines;
        int line;
        bool above;
        bool below;
    } cases[] = {{40, 0, false, true},   {40, 12, true, true},  {40, 35, true, false},
                 {11, 10, false, false}, {12, 11, true, false}, {0, 0, false, false}};
    for (const marks_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " of " << c.lines);
        show_at(c.lines, c.line);
        const struct {
            int row;
            bool visible;
            unsigned char arrow;
        } edges[] = {{top + 1, c.above, 24}, {bottom - 1, c.below, 25}};
        for (const auto& edge : edges) {
            // A mark that does not apply is still written, but with attribute 0, black on black.
            // The characters are therefore the same in both cases and only the attribute tells
            // them apart.
            const unsigned char attr = edge.visible ? hot : 0;
            EXPECT_EQ(console_cell(left + 1, edge.row).ch, edge.arrow);
            EXPECT_EQ(console_cell(right - 1, edge.row).ch, edge.arrow);
            EXPECT_EQ(console_cell(left + 1, edge.row).attr, attr);
            EXPECT_EQ(console_cell(right - 1, edge.row).attr, attr);
            EXPECT_EQ(screen_text(edge.row, 37, 42), "*MORE*") << screen_dump();
            EXPECT_EQ(screen_attrs(edge.row, 37, 42), std::string(6, attr ? 'e' : '0'));
        }
    }
}

TEST_F(s_menu_test, keys_move_scroll_and_choose) {
    struct select_case {
        const char* name;
        int lines;
        bool with_caption;
        int line;
        std::string keys;
        int chosen;
        int first_shown;
    } cases[] = {
        {"Enter", 40, false, 7, "{Enter}", 7, 0},
        {"Enter on an empty list", 0, false, 0, "{Enter}", -1, 0},
        {"Page Down on an empty list", 0, false, 0, "{PgDn}{Enter}", -1, 0},
        {"Esc", 40, false, 7, "{Down}{Esc}", -1, 0},
        {"C without a caption", 40, false, 7, "C", -1, 0},
        {"C with a caption", 40, true, 7, "C", -2, 0},
        {"c with a caption", 40, true, 7, "c", -2, 0},
        {"other keys are ignored", 40, false, 3, "xH{Left}{Enter}", 3, 0},
        {"Up on the first line", 40, false, 0, "{Up}{Enter}", 0, 0},
        {"Down on the last line", 5, false, 4, "{Down}{Enter}", 4, 0},
        {"Down off the page scrolls one line", 40, false, 10, "{Down}{Enter}", 11, 1},
        {"Up off the page scrolls one line", 40, false, 12, "{Up}{Enter}", 11, 11},
        {"Down inside the page", 40, false, 3, "{Down}{Down}{Enter}", 5, 0},
        {"Page Down on a short list", 5, false, 0, "{PgDn}{Enter}", 4, 0},
        {"Page Down", 40, false, 2, "{PgDn}{Enter}", 13, 11},
        {"Page Down twice", 40, false, 0, "{PgDn}{PgDn}{Enter}", 22, 22},
        {"Page Down at the end stops at the last line", 40, false, 35, "{PgDn}{Enter}", 39, 29},
        {"Page Up", 40, false, 30, "{PgUp}{Enter}", 19, 18},
        {"Page Up near the top stops at line 0", 40, false, 5, "{PgUp}{Enter}", 0, 0},
        {"Page Up from the second page", 40, false, 14, "{PgUp}{Enter}", 3, 3},
    };
    for (const select_case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.lines, c.with_caption ? "Caption" : nullptr);
        queue_keys(con, c.keys);
        EXPECT_EQ(list->select(c.line), c.chosen);
        // Keys left over would mean that select returned too early, and they would also be read by
        // the next case, which shares the console.
        EXPECT_TRUE(con.script_done());
        EXPECT_EQ(list->first, c.first_shown);
        if (c.lines > 0) {
            EXPECT_EQ(shown_line(0), numbered_lines(c.lines).substr(8 * c.first_shown, 7))
                << screen_dump();
        }
    }
}

TEST_F(s_menu_test, bar_follows_the_current_line) {
    open(40);
    queue_keys(con, "{Down}{Down}");
    EXPECT_THROW(list->select(0), key_script_exhausted);
    EXPECT_EQ(screen_attrs(top + 2, 22, 59), std::string(38, '7')) << screen_dump();
    EXPECT_EQ(screen_attrs(top + 4, 22, 59), std::string(38, 'f')) << screen_dump();
    EXPECT_EQ(screen_attrs(top + 4, 21, 21), "7") << "the bar starts at text_x";
}

TEST_F(s_menu_test, caption_box_joins_the_window) {
    // Something on the caption rows, to see what the box writes and what it restores.
    console_set_colour(5);
    for (int row = bottom + 1; row <= bottom + 2; ++row) {
        console_goto(1, row);
        console_write(std::string(80, '.').c_str());
    }
    // Taken before the list exists, so the last comparison covers the window as well as the
    // caption box.
    const std::string before = screen_dump();
    open(40, "Pick one");
    // In code page 437, 204 and 185 are the double-line junctions that join the window to the box
    // below it; without a caption the left corner is the plain 200.
    EXPECT_EQ(console_cell(left, bottom).ch, 204);
    EXPECT_EQ(console_cell(right, bottom).ch, 185);
    EXPECT_EQ(screen_text(bottom + 1, left, right),
              "\xBA.........Pick one......................\xBA")
        << screen_dump();
    // The caption starts at column 30, so columns 21 to 29 come before it and 38 to 59 after it.
    // Those cells keep their dots and colour 5, because the box writes only its sides and the
    // caption on this row.
    EXPECT_EQ(screen_attrs(bottom + 1, left, right),
              "3" + std::string(9, '5') + std::string(8, 'e') + std::string(22, '5') + "3");
    EXPECT_EQ(screen_text(bottom + 2, left, right), "\xC8" + std::string(39, '\xCD') + "\xBC");
    EXPECT_EQ(screen_attrs(bottom + 2, left, right), std::string(41, '3'));
    list.reset();
    EXPECT_EQ(screen_dump(), before);
}

TEST_F(s_menu_test, no_caption_leaves_the_rows_below_alone) {
    const std::string below = screen_text(bottom + 1) + screen_attrs(bottom + 1);
    open(40);
    EXPECT_EQ(console_cell(left, bottom).ch, 200);
    EXPECT_EQ(screen_text(bottom + 1) + screen_attrs(bottom + 1), below);
}

}  // namespace
