#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "platform/console.h"
#include "support/key_script.h"
#include "support/screen_text.h"
#include "walk_fixture.h"

namespace {

using editing_test = walk_test;

TEST_F(editing_test, refusals_are_one_line_and_change_nothing) {
    struct case_t {
        const char* line;
        const char* answer;
    } cases[] = {
        {"medit", "Medit whom?\n"},
        {"medit dragon", "They aren't here.\n"},
        {"medit captain", "They aren't here.\n"},  // in another room
        {"oedit", "Oedit what?\n"},
        {"oedit 9.bag", "That isn't here.\n"},
        {"redit sideways", "Redit argument(if any) must be a direction.\n"},
        {"redit North", "Redit argument(if any) must be a direction.\n"},  // case counts
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> answers = walk({c.line});
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_EQ(answers[1], c.answer);
    }
}

TEST_F(editing_test, a_loaded_reset_left_naming_nothing_goes_and_the_room_is_shown_from_row_2) {
    const int mob_resets_before = record_count(mob_reset_list);
    const int obj_resets_before = record_count(obj_reset_list);
    std::vector<std::string> rows;
    std::string row_2_colours;
    queue_keys(con, "mload{Enter}");
    queue_keys(con, "{Esc}");  // leaves the mobile reset form at once
    con.then([&] {
        rows = {screen_text(1), screen_text(2)};
        row_2_colours = screen_attrs(2, 1, 20);
    });
    queue_keys(con, "oload{Enter}*");  // its delete key only leaves here
    queue_keys(con, "look{Enter}quit{Enter}");
    run_walk_through();

    EXPECT_EQ(rows[0], std::string(80, ' '));
    EXPECT_EQ(rows[1].substr(0, 22), " [3000] The Gate Hall ");
    EXPECT_EQ(row_2_colours, std::string(20, '7'));  // whatever colour the form left
    // Neither reset named what it places, so neither is kept (the game refuses such a reset).
    EXPECT_EQ(record_count(mob_reset_list), mob_resets_before);
    EXPECT_EQ(record_count(obj_reset_list), obj_resets_before);
    const std::string last_look = transcript.substr(transcript.rfind("look\n"));
    EXPECT_EQ(last_look.find("#0 - Not in Area"), std::string::npos) << last_look;
}

TEST_F(editing_test, a_loaded_reset_given_its_mobile_stays_in_the_room) {
    const int mob_resets_before = record_count(mob_reset_list);
    queue_keys(con, "mload{Enter}1{Enter}{Esc}");  // picks the first mobile of the list
    queue_keys(con, "quit{Enter}");
    run_walk_through();

    ASSERT_EQ(record_count(mob_reset_list), mob_resets_before + 1);
    reset_class* last = mob_reset_list;
    while (last->next) last = last->next;
    EXPECT_GT(last->argument1, 0);
    EXPECT_EQ(last->argument3, 3000);
}

TEST_F(editing_test, redit_with_a_direction_opens_the_exit_form_over_the_text_and_puts_it_back) {
    std::vector<std::string> after;
    bool window_shown = false;
    auto rows = [] {
        std::vector<std::string> all;
        for (int row = 1; row <= screen_height; ++row) all.push_back(screen_text(row));
        return all;
    };
    queue_keys(con, "redit north{Enter}");
    con.then([&] { window_shown = console_cell(16, 8).ch == 201; });
    queue_keys(con, "{Esc}");
    con.then([&] { after = rows(); });
    queue_keys(con, "quit{Enter}");
    run_walk_through();

    EXPECT_TRUE(window_shown);
    // No cell of the window is left, and the room display starts where the cursor was put
    // back: the line after the command (the display may scroll the text up, so the rows
    // are found by their text).
    for (const std::string& row : after)
        EXPECT_EQ(row.find_first_of("\xc9\xbb\xc8\xbc\xba\xcd"), std::string::npos) << row;
    int command_row = 0;
    for (int row = 1; row <= screen_height; ++row)
        if (after[row - 1].find("> redit north") != std::string::npos) command_row = row;
    ASSERT_GT(command_row, 0) << screen_dump();
    ASSERT_LT(command_row, screen_height);
    EXPECT_EQ(after[command_row].substr(0, 22), " [3000] The Gate Hall ") << screen_dump();
}

TEST_F(editing_test, the_editors_copy_and_delete_keys_only_leave_them) {
    const int mobiles = record_count(mob_list);
    const int objects = record_count(obj_list);
    std::string mobile_form, object_form, room_form;
    queue_keys(con, "medit 1.guard{Enter}");
    con.then([&] { mobile_form = screen_text(17, 1, 22); });
    queue_keys(con, "!");
    queue_keys(con, "medit guard{Enter}*");
    queue_keys(con, "oedit bag{Enter}");
    con.then([&] { object_form = screen_text(16, 41, 63); });
    queue_keys(con, "*");
    queue_keys(con, "redit{Enter}");
    con.then([&] { room_form = screen_text(4, 1, 14); });
    queue_keys(con, "!redit{Enter}*");
    queue_keys(con, "quit{Enter}");
    run_walk_through();

    EXPECT_EQ(mobile_form, "0. Look Description:  ");
    EXPECT_EQ(object_form, "0. Extra Descriptions  ");
    EXPECT_EQ(room_form, "1. Room Title:");
    EXPECT_EQ(record_count(mob_list), mobiles);
    EXPECT_EQ(record_count(obj_list), objects);
    EXPECT_NE(find_room(3000), nullptr);
    // Each editor is followed by the room display.
    size_t displays = 0;
    for (size_t at = transcript.find(" [3000] The Gate Hall"); at != std::string::npos;
         at = transcript.find(" [3000] The Gate Hall", at + 1))
        ++displays;
    EXPECT_EQ(displays, 6u);  // the first look and one after each of the five editors
}

}  // namespace
