/*
 * Checks which message of an action is kept, how counts are worded, and how the bottom row is
 * borrowed and given back. The current message is state shared between tests, so those that report
 * one begin with start_status_action and call it again at the end to leave nothing behind.
 */
#include "ui/status_line.h"

#include <gtest/gtest.h>

#include "platform/memory_console.h"
#include "support/screen_text.h"

namespace {

TEST(status_messages, the_most_important_of_one_action_shows_and_a_new_action_forgets_it) {
    start_status_action();
    report_result("Loaded KEEP.ARE");
    EXPECT_EQ(status_message(), "Loaded KEEP.ARE");
    report_file_form("Original kept as KEEP.ORG");
    report_result("Saved KEEP.QBK");
    // The result came later but ranks lower. Importance rises from result to file form to failure,
    // and order matters only between equals.
    EXPECT_EQ(status_message(), "Original kept as KEEP.ORG");
    report_failure("\n   Couldn't open\n      File.  ");
    report_file_form("Older shop lines");
    EXPECT_EQ(status_message(), "Couldn't open File.") << "on one line with single blanks";
    report_failure("Second failure");
    EXPECT_EQ(status_message(), "Second failure") << "the later of the same importance";
    start_status_action();
    EXPECT_EQ(status_message(), "");
    report_result("Created area 12");
    EXPECT_EQ(status_message(), "Created area 12");
    start_status_action();
}

TEST(status_messages, counts_are_grouped_in_thousands_with_the_noun_in_its_number) {
    const struct {
        long count;
        const char* text;
    } cases[] = {{0, "0 lines"},
                 {1, "1 line"},
                 {999, "999 lines"},
                 {1234, "1,234 lines"},
                 {1000000, "1,000,000 lines"}};
    for (const auto& c : cases) EXPECT_EQ(counted(c.count, "line"), c.text) << c.count;
}

TEST(status_line_row, shows_while_it_lives_then_gives_the_row_back) {
    memory_console con;
    console_set_colour(0x1E);
    console_goto(1, 25);
    console_write("under the line");
    const std::string attrs_under = screen_attrs(25);
    // Puts the cursor away from row 25, so the checks below can tell that drawing the line
    // restored position and colour.
    console_goto(5, 6);
    start_status_action();
    report_result(std::string(100, 'x'));
    {
        const status_line_shown shown({"A_LONG_NAME.ARE", 310, true});
        // The file, area and change mark with their blanks take 42 columns and one blank ends the
        // row, so 80 - 42 - 1 = 37 of the 100 x's fit.
        EXPECT_EQ(screen_text(25),
                  " File A_LONG_NAME.ARE  Area 310  Changed  " + std::string(37, 'x') + " ")
            << "a long message gives way to the area's facts";
        EXPECT_EQ(console_column(), 5);
        EXPECT_EQ(console_row(), 6);
        EXPECT_EQ(console_colour(), 0x1E);
    }
    // The row comes back when shown is destroyed at the end of the block: 14 characters of text
    // and 66 blanks.
    EXPECT_EQ(screen_text(25), "under the line" + std::string(66, ' '));
    EXPECT_EQ(screen_attrs(25), attrs_under);
    start_status_action();
}

}  // namespace
