/*
 * Checks the form for one exit of a room by feeding it scripted keys and looking at the screen,
 * the exit's fields and the list of door resets. open_form stops at the point where the keys run
 * out, to see the form while it is still up, whereas tests of the outcome end their keys with Esc
 * so that edit_exit returns. A door reset is found by room number and direction, so some tests
 * plant resets of another room or direction to show that those are left alone.
 */
#include "editors/exit_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "room_editor_fixture.h"
#include "support/key_script.h"
#include "support/message_window.h"
#include "support/screen_fill.h"
#include "support/screen_text.h"
#include "ui/editor_results.h"

namespace {

class exit_form : public room_form_test {
protected:
    room_exit& north() { return yard->exits[0]; }

    // The exit form of the direction as it stands before its first key.
    void open_form(int direction) {
        // With no Esc queued the form does not leave by itself, so the run ends when it asks for a
        // key that is not there; keys queued beforehand are used first.
        EXPECT_TRUE(con.run_until_keys_run_out([&] { edit_exit(*yard, direction); }));
    }

    // The door state shown after each key of the script, the first before any key.
    std::vector<std::string> door_states_shown(const std::string& keys) {
        std::vector<std::string> shown;
        // Nine columns are read, the width of Don't Set, so shorter states come back padded with
        // blanks.
        auto look = [&] { shown.push_back(screen_text(13, 33, 41)); };
        con.then(look);
        for (char key : keys) {
            con.key(key);
            con.then(look);
        }
        con.key(key_escape);
        edit_exit(*yard, 0);
        return shown;
    }
};

TEST_F(exit_form, the_direction_name_is_centred_on_the_top_row_in_yellow) {
    struct centred {
        int direction;
        int first_column;
        const char* name;
    };
    // The middle lies at column 40: NORTH covers 38 to 42 and UP, of even length, covers 40 and
    // 41.
    const centred names[] = {{0, 38, "NORTH"}, {1, 39, "EAST"}, {2, 38, "SOUTH"},
                             {3, 39, "WEST"},  {4, 40, "UP"},   {5, 39, "DOWN"}};
    for (const centred& n : names) {
        SCOPED_TRACE(n.name);
        open_form(n.direction);
        const int width = static_cast<int>(std::string(n.name).size());
        const int last_column = n.first_column + width - 1;
        EXPECT_EQ(screen_text(8, n.first_column, last_column), n.name) << screen_dump();
        EXPECT_EQ(screen_attrs(8, n.first_column, last_column), std::string(width, 'e'));
        EXPECT_EQ(screen_text(8, n.first_column - 1, n.first_column - 1), "\xcd");
        EXPECT_EQ(screen_text(8, last_column + 1, last_column + 1), "\xcd");
    }
}

TEST_F(exit_form, shows_each_value_after_its_label_cut_at_column_63) {
    north().to_room = 3001;
    north().door_type = 1;
    north().key = 1200;
    const std::string long_keywords = "gate door portal wicket grille bars";
    const std::string long_name = "the great iron gate of the yard";
    replace_string(north().door_keywords, long_keywords.c_str());
    replace_string(north().door_name, long_name.c_str());
    replace_string(north().direction_description, "An iron gate.");
    open_form(0);
    const char* rows[] = {
        "1. To Room: #3001: The gate",
        "2. Door Type: Door",
        "3. Door Keywords: gate door portal wicket gril",
        "4. Door Reset: Don't Set",
        "5. Key: #1200: a brass key",
        "6. Direction Description",
        "7. Door Name(Optional): the great iron gate of",
    };
    // Label and value together end at column 63, and the 47 cells read reach 64, so the blank
    // before the frame is checked too. In row 12 the label fills 18 to 35 and leaves 28 cells for
    // the keywords.
    for (int row = 10; row <= 16; ++row)
        EXPECT_EQ(screen_text(row, 18, 64), padded(rows[row - 10], 47)) << screen_dump();
    EXPECT_EQ(screen_attrs(10, 18, 29), "aa2222222222");  // hot key 10, labels 2
    EXPECT_EQ(screen_attrs(12, 36, 63), std::string(28, 'f'));
    EXPECT_EQ(screen_text(12, 65, 65), "\xba");  // the frame is not drawn over

    queue_keys(con, "\x1b");
    edit_exit(*yard, 0);
    EXPECT_EQ(north().door_keywords, long_keywords);  // only the view is cut
    EXPECT_EQ(north().door_name, long_name);
}

TEST_F(exit_form, key_4_steps_the_door_reset_through_open_closed_locked_and_back) {
    north().door_type = 1;
    // This reset has the same direction but belongs to room 3001, so a search by direction alone
    // would step the wrong one.
    reset_class* other = door_reset(3001, 0, 2);
    EXPECT_EQ(door_states_shown("4444"),
              (std::vector<std::string>{"Don't Set", "Open     ", "Closed   ", "Locked   ",
                                        "Don't Set"}));
    EXPECT_EQ(door_reset_list, other);
    EXPECT_EQ(other->next, nullptr);

    queue_keys(con, "44\x1b");
    edit_exit(*yard, 0);
    reset_class* made = find_door_reset(3000, 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(other->next, made);  // appended at the tail
    EXPECT_EQ(made->type, 'D');
    EXPECT_EQ(made->argument3, 1);
}

TEST_F(exit_form, a_door_state_from_a_file_outside_0_to_2_shows_blank_and_steps_on) {
    struct odd_state {
        int16_t state;
        const char* after_4;  // shown after one press
    };
    north().door_type = 1;
    // One press takes -1 up to 0, which is open, while 5 already lies past locked, so the press
    // removes the reset.
    for (const odd_state& odd : {odd_state{-1, "Open     "}, odd_state{5, "Don't Set"}}) {
        SCOPED_TRACE(odd.state);
        door_reset(3000, 0, odd.state);
        EXPECT_EQ(door_states_shown("4"), (std::vector<std::string>{"         ", odd.after_4}));
        // After the case of 5 there is no reset left to find, and delete on the null pointer does
        // nothing.
        delete find_door_reset(3000, 0);
    }
}

TEST_F(exit_form, key_4_on_an_exit_without_a_door_makes_no_door_reset) {
    queue_keys(con, "4");
    open_form(0);
    // The message window's text starts at column 21 of row 10, with an empty line.
    EXPECT_EQ(screen_text(10, 21, 59), std::string(39, ' ')) << screen_dump();
    EXPECT_EQ(screen_text(11, 21, 59), padded("  No Door, cannot create Door Reset.", 39));
    queue_keys(con, "4{Del}\x1b");  // Delete closing the message is not taken as "S"
    edit_exit(*yard, 0);
    EXPECT_EQ(door_reset_list, nullptr);
}

TEST_F(exit_form, a_door_type_of_0_or_less_deletes_the_door_reset) {
    struct door_change {
        const char* doors_list;  // null: the shipped list
        const char* keys;
        int door_type;
        bool reset_kept;
    };
    // Each case starts at door type 1, so with the shipped list Up reaches 0 and Down 3 reaches 4.
    // The case with its own list comes last, as the file it writes stays in the folder for any
    // case after it.
    const door_change changes[] = {
        {nullptr, "2{Up}\r", 0, false},
        {nullptr, "2{Down 3}\r", 4, true},
        {"Rubble~ -1\nDoor~ 1\nEND~\n", "2{Up}\r", -1, false},
    };
    for (const door_change& change : changes) {
        SCOPED_TRACE(change.keys);
        if (change.doors_list) folder.write_file("DOORS.LST", change.doors_list);
        north().door_type = 1;
        door_reset(3000, 0, 2);
        reset_class* east = door_reset(3000, 1, 1);
        queue_keys(con, std::string(change.keys) + "\x1b");
        edit_exit(*yard, 0);
        EXPECT_EQ(north().door_type, change.door_type);
        EXPECT_EQ(find_door_reset(3000, 0) != nullptr, change.reset_kept);
        EXPECT_NE(find_door_reset(3000, 1), nullptr);  // another exit's door keeps its reset
        delete east;
        delete find_door_reset(3000, 0);
    }
}

TEST_F(exit_form, texts_of_blanks_only_are_released_on_leaving) {
    replace_string(north().door_keywords, "   ");
    // These are the six characters that isspace counts as blank in the C locale, so a test for the
    // space alone would leave this text in place.
    replace_string(north().direction_description, " \t\n\v\f\r");
    replace_string(north().door_name, " ");
    room_exit& east = yard->exits[1];
    replace_string(east.door_keywords, " x ");
    queue_keys(con, "\x1b");
    edit_exit(*yard, 0);
    EXPECT_EQ(north().door_keywords, nullptr);
    EXPECT_EQ(north().direction_description, nullptr);
    EXPECT_EQ(north().door_name, nullptr);
    queue_keys(con, "\x1b");
    edit_exit(*yard, 1);
    EXPECT_STREQ(east.door_keywords, " x ");
}

TEST_F(exit_form, each_key_edits_its_own_part_of_the_exit) {
    struct edit {
        const char* keys;
        std::function<void(const room_exit&)> check;
    };
    // The edits pile up on the same north exit: the second case takes back the room that the first
    // one chose. The tilde typed in the keywords is dropped, as it ends a string in the area file.
    const edit edits[] = {
        {"1{Down 2}\r", [](const room_exit& e) { EXPECT_EQ(e.to_room, 3001); }},
        {"1{Up 3}\r", [](const room_exit& e) { EXPECT_EQ(e.to_room, -1); }},  // "(None)"
        {"3a~b\r", [](const room_exit& e) { EXPECT_STREQ(e.door_keywords, "ab"); }},
        {"5{Down}\r", [](const room_exit& e) { EXPECT_EQ(e.key, 1200); }},
        {"6A gate.\x1b",
         [](const room_exit& e) { EXPECT_STREQ(e.direction_description, "A gate."); }},
        {"7iron gate\x1b", [](const room_exit& e) { EXPECT_STREQ(e.door_name, "iron gate"); }},
    };
    for (const edit& e : edits) {
        SCOPED_TRACE(e.keys);
        // The added Esc leaves the form itself; the cases for 6 and 7 have an Esc of their own
        // that closes the text editor.
        queue_keys(con, std::string(e.keys) + "\x1b");
        edit_exit(*yard, 0);
        e.check(north());
        EXPECT_TRUE(con.script_done());
    }
}

TEST_F(exit_form, leaves_the_screen_and_the_destination_room_as_they_were) {
    // The gate's south exit leads elsewhere than the yard, so a form that tidied up the way back
    // would change 2999 to 3000.
    gate->exits[2].to_room = 2999;
    fill_screen_with_pattern();
    const std::string before = screen_dump();
    queue_keys(con, "1{Down 2}\r\x1b");  // the north exit now leads to the gate
    edit_exit(*yard, 0);
    EXPECT_EQ(screen_dump(), before);
    EXPECT_EQ(north().to_room, 3001);
    EXPECT_EQ(gate->exits[2].to_room, 2999);  // no exit back is made or mended
}

TEST_F(exit_form, a_door_reset_stays_when_its_exit_leads_nowhere_any_more) {
    north().to_room = 3001;
    north().door_type = 1;
    door_reset(3000, 0, 2);
    queue_keys(con, "1{Up 3}\r\x1b");  // "(None)"
    edit_exit(*yard, 0);
    EXPECT_FALSE(north().is_present());
    // The reset is tied to room 3000 and direction 0, not to where the exit leads, so clearing the
    // destination alone does not remove it.
    EXPECT_NE(find_door_reset(3000, 0), nullptr);
}

TEST_F(exit_form, a_direction_outside_0_to_5_opens_nothing) {
    for (int direction : {-1, 6}) EXPECT_EQ(edit_exit(*yard, direction), 0);
}

TEST_F(exit_form, b_makes_the_way_back_and_says_so_or_why_not) {
    north().to_room = 3001;
    north().door_type = 1;
    north().key = 1200;
    replace_string(north().door_keywords, "gate");
    door_reset(3000, 0, 1);
    yard->exits[1].to_room = 4000;  // east, out of the area
    // The order matters: the first case makes the south exit of 3001 that the second then finds
    // taken. East leads to a room outside the area and west to none.
    const struct {
        int direction;
        const char* keys;
        const char* message;
    } cases[] = {
        {0, "B", "\n       Way back made from #3001."},
        {0, "b", "\n Room #3001 already has an exit south."},
        {1, "B", "\n    Room #4000 is not in this area."},
        {3, "B", "\n      This exit leads to no room."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        queue_keys(con, c.keys);
        expect_message(con, c.message);
        queue_keys(con, " \x1b");
        EXPECT_EQ(edit_exit(*yard, c.direction), edit_leave);
        EXPECT_TRUE(con.script_done());
    }
    // South, 2, is the way back from north, 0, and the door type, key, keywords and reset state
    // are copied with it.
    const room_exit& back = gate->exits[2];
    EXPECT_EQ(back.to_room, 3000);
    EXPECT_EQ(back.door_type, 1);
    EXPECT_EQ(back.key, 1200);
    EXPECT_STREQ(back.door_keywords, "gate");
    ASSERT_NE(find_door_reset(3001, 2), nullptr);
    EXPECT_EQ(find_door_reset(3001, 2)->argument3, 1);
    // A refused way back must not create the room it lacks.
    EXPECT_EQ(find_room(4000), nullptr);
}

}  // namespace
