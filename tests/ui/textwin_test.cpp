/*
 * Exercises textwin on an in-memory console by reading back the characters and colours of the
 * cells. A window's path is construction, which cuts the caller's text to the inner width and
 * draws nothing, then draw, then destruction, which puts back what the window covered. Windows
 * share one screen, so overlapping ones have to go in the reverse order of their creation. Rows
 * and columns count from 1.
 */
#include "ui/textwin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/memory_console.h"
#include "support/screen_fill.h"
#include "support/screen_text.h"

namespace {

class textwin_test : public ::testing::Test {
protected:
    memory_console con;
    // The restore checks need a background that is not blank: on an empty screen, clearing the
    // window's area would look the same as restoring it.
    void SetUp() override { fill_screen_with_pattern(); }
};

TEST_F(textwin_test, create_draw_destroy_leaves_screen_identical) {
    const std::string before = screen_dump();
    char text[] = "~1~. Names:\nsecond line";
    {
        textwin window(text, 10, 5, 40, 12, 1, 7, 9);
        EXPECT_EQ(screen_dump(), before) << "construction must not draw";
        window.draw();
        EXPECT_NE(screen_dump(), before);
    }
    EXPECT_EQ(screen_dump(), before);
}

TEST_F(textwin_test, nested_windows_destroyed_in_reverse_order) {
    const std::string before = screen_dump();
    char outer_text[] = "outer";
    char inner_text[] = "inner";
    // Held by pointer so that reset() can end it after the inner window. The other way round, the
    // inner one would put back the piece of the outer window it had covered.
    auto outer = std::make_unique<textwin>(outer_text, 5, 3, 50, 15, 1, 7, 9);
    outer->draw();
    const std::string with_outer = screen_dump();
    {
        textwin inner(inner_text, 30, 10, 70, 20, 4, 12, 3);  // overlaps the outer one
        inner.draw();
    }
    EXPECT_EQ(screen_dump(), with_outer);
    outer.reset();
    EXPECT_EQ(screen_dump(), before);
}

TEST_F(textwin_test, draw_shows_frame_blank_inside_and_text_in_margin) {
    char text[] = "ab";
    // Columns 10 to 20 are 11 cells: two corners and 9 bars. Text starts two cells in from the
    // corner, so "ab" stands at row 7, column 12.
    textwin window(text, 10, 5, 20, 9, 1, 7, 9);
    window.draw();
    const std::string top = "\xC9" + std::string(9, '\xCD') + "\xBB";
    const std::string bottom = "\xC8" + std::string(9, '\xCD') + "\xBC";
    EXPECT_EQ(screen_text(5, 10, 20), top) << screen_dump();
    EXPECT_EQ(screen_text(9, 10, 20), bottom) << screen_dump();
    EXPECT_EQ(screen_attrs(5, 10, 20), std::string(11, '1'));
    EXPECT_EQ(screen_text(6, 10, 20), "\xBA         \xBA");
    EXPECT_EQ(screen_text(7, 10, 20), "\xBA ab      \xBA");
    EXPECT_EQ(screen_attrs(7, 10, 20), "17777777771");
}

TEST_F(textwin_test, hot_key_markup_colours_the_marked_characters) {
    char text[] = "~1~. Change Filename:";
    textwin window(text, 10, 5, 40, 9, 5, 7, 13);
    window.draw();
    // Each tilde colours the one character after it and takes no cell itself: "1" and "." get
    // colour 13, read back as the hex digit d.
    EXPECT_EQ(screen_text(7, 12, 32), "1. Change Filename:  ") << screen_dump();
    EXPECT_EQ(screen_attrs(7, 12, 32), "dd" + std::string(19, '7')) << screen_dump();
}

TEST_F(textwin_test, fit_text_cuts_lines_in_place) {
    // Inner width of a window from column 1 to 14 is 10; "~" counts toward it.
    struct fit_case {
        const char* text;
        const char* fitted;
    } cases[] = {
        {"0123456789", "0123456789"},
        {"0123456789ABC", "0123456789"},
        {"~1~. Change Filename:", "~1~. Chang"},
        {"short\n0123456789AB\nlast line is long", "short\n0123456789\nlast line "},
        {"\n\n", "\n\n"},
    };
    for (const fit_case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        // The window cuts inside the buffer it is given, so each case works on a writable copy.
        textwin window(&text[0], 1, 1, 14, 5, 1, 7, 9);
        EXPECT_STREQ(text.c_str(), c.fitted);
    }
    textwin without_text(nullptr, 1, 1, 13, 5, 1, 7, 9);
    without_text.draw();
    EXPECT_EQ(screen_text(3, 2, 12), std::string(11, ' '));
}

TEST_F(textwin_test, mark_cut_off_at_line_end_colours_nothing) {
    // Cutting to 3 leaves "ab~": the mark must not swallow the line feed.
    char text[] = "ab~c\nxy";
    textwin window(text, 1, 1, 7, 6, 1, 7, 9);
    window.draw();
    EXPECT_EQ(screen_text(3, 3, 5), "ab ") << screen_dump();
    EXPECT_EQ(screen_text(4, 3, 5), "xy ") << screen_dump();
}

TEST_F(textwin_test, render_text_runs_long_lines_on_and_stops_when_full) {
    const std::string row_below = screen_text(5, 1, 10);
    textwin window(nullptr, 1, 1, 10, 6, 1, 7, 9);
    // Columns 2 to 4 hold three characters, so the text runs on as "abc", "def", "g" and fills
    // rows 2 to 4; "h" finds no row left and is dropped.
    window.render_text("abcdefg\nh", 2, 2, 4, 4);
    EXPECT_EQ(screen_text(2, 2, 4), "abc");
    EXPECT_EQ(screen_text(3, 2, 4), "def");
    EXPECT_EQ(screen_text(4, 2, 4), "g  ") << "a full row ends with the text, not a blank row";
    EXPECT_EQ(screen_text(5, 1, 10), row_below);
    window.render_text("abc\nde", 2, 2, 4, 4);
    EXPECT_EQ(screen_text(3, 2, 4), "de ") << "a line of exactly the width takes one row";
}

TEST_F(textwin_test, paint_row_changes_only_attributes) {
    const std::string chars = screen_text(3, 5, 9);
    textwin window(nullptr, 1, 1, 20, 6, 1, 7, 9);
    window.paint_row(3, 5, 9, 14);
    EXPECT_EQ(screen_text(3, 5, 9), chars);
    EXPECT_EQ(screen_attrs(3, 5, 9), "eeeee");
    EXPECT_NE(screen_attrs(3, 4, 4), "e");
}

}  // namespace
