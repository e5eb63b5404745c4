/*
 * Runs the room form on the yard, room 3000, and checks what it draws, what its keys change and
 * what it returns. Keys are queued first, and then the form is run in one of two ways. open_form
 * stops it where it waits for a key after the queued ones are used up, so the screen can be read
 * as it stands; a direct call of edit_room needs a leaving key at the end of the script and gives
 * the result.
 */
#include "editors/room_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "room_editor_fixture.h"
#include "support/key_script.h"
#include "support/screen_fill.h"
#include "support/screen_text.h"

namespace {

class room_form : public room_form_test {
protected:
    // The form as it stands before its first key.
    void open_form() {
        // True means that the form was still waiting when the keys ran out; it would be false if
        // the form had returned by itself.
        EXPECT_TRUE(con.run_until_keys_run_out([this] { edit_room(*yard); }));
    }

    // New entries go to the end, so the form lists the keywords in the order of the calls.
    void add_extra_description(const char* keywords) {
        replace_string(append_extra_description(yard->extra_descriptions)->keywords, keywords);
    }
};

TEST_F(room_form, shows_every_label_and_value_in_its_place) {
    replace_string(yard->description, "A muddy yard.\nA well stands here.");
    yard->sector_type = 3;
    add_extra_description("well");
    add_extra_description("mud");
    yard->exits[0].to_room = 3001;
    // There is no room 3999, so this exit reads "(Unknown)". The south exit below gets a
    // description but no room and reads "(Nowhere)"; exits left untouched read "(None)".
    yard->exits[1].to_room = 3999;
    replace_string(yard->exits[2].direction_description, "A wall.");
    yard->exits[4].to_room = 3002;
    replace_string(yard->rspec, "rspec_shrine");
    // Direction 2 is south, as in the index of exits. The letter 'P' does not appear on the form.
    yard->trigger = new room_trigger("block_exit", 2, 'P');
    open_form();
    struct placed {
        int row;
        int column;
        const char* text;
    };
    const placed texts[] = {
        {1, 50, "'!' to Copy, '*' to Delete"},
        {2, 1, "Vnum:"},
        {2, 7, "3000"},
        {4, 1, "1. Room Title:"},
        {4, 16, "The yard"},
        {6, 1, "2. Room Description:"},
        {7, 1, "A muddy yard."},
        {8, 1, "A well stands here."},
        {13, 1, "3. Sector Type:"},
        {13, 17, "Forest"},
        {13, 38, "4. Flags"},
        {13, 56, "5. Extra Descriptions"},
        {14, 56, "well"},
        {15, 1, "Exits:"},
        {15, 56, "mud"},
        {16, 1, "N. North ->"},
        {16, 13, "#3001: The gate"},
        {17, 1, "E.  East ->"},
        {17, 13, "#3999: (Unknown)"},
        {18, 1, "S. South ->"},
        {18, 13, "(Nowhere)"},
        {19, 1, "W.  West ->"},
        {19, 13, "(None)"},
        {20, 1, "U.    Up ->"},
        {20, 13, "#3002: The road"},
        {21, 1, "D.  Down ->"},
        {21, 13, "(None)"},
        {23, 1, "6.   Rspec:"},
        {23, 13, "rspec_shrine"},
        {24, 1, "7. Trigger:"},
        {24, 13, "(South)"},
        {24, 21, "block_exit"},
    };
    // The expected screen starts as 25 blank rows of 80 columns and gets the texts laid over it,
    // so stray text anywhere on the form fails the test too.
    std::vector<std::string> expected(25, padded(""));
    for (const placed& t : texts) {
        const std::string text = t.text;
        // Positions count from 1 and the strings from 0: "Forest" at row 13, column 17 goes into
        // expected[12] at index 16.
        expected[t.row - 1].replace(t.column - 1, text.size(), text);
    }
    for (int row = 1; row <= 25; ++row)
        EXPECT_EQ(screen_text(row), expected[row - 1]) << "row " << row << screen_dump();
    // Labels in 3 with their hot keys in 11, values in 15 to the end of their fields.
    EXPECT_EQ(screen_attrs(1, 50, 56), "3b33333");
    EXPECT_EQ(screen_attrs(16, 1, 11), "bb333333333");
    // The value's colour covers the whole field, columns 13 to 54, although "#3001: The gate"
    // fills only 15 of these 42 cells.
    EXPECT_EQ(screen_attrs(16, 13, 54), std::string(42, 'f'));
    EXPECT_EQ(screen_attrs(4, 16, 80), std::string(65, 'f'));
    EXPECT_EQ(screen_attrs(24, 13, 53), std::string(41, 'f'));
}

TEST_F(room_form, a_new_room_shows_empty_texts_and_none_everywhere) {
    delete yard;
    // Given only the area, the room takes number 3100. The pointer must be set again because
    // open_form edits the room it points to.
    yard = new room_class(for_area{31});
    open_form();
    EXPECT_EQ(screen_text(2, 7, 13), "3100   ");
    EXPECT_EQ(screen_text(4, 16, 80), std::string(65, ' '));
    for (int row = 7; row <= 11; ++row) EXPECT_EQ(screen_text(row), padded(""));
    for (int row = 16; row <= 21; ++row) EXPECT_EQ(screen_text(row, 13, 54), padded("(None)", 42));
    EXPECT_EQ(screen_text(23, 13, 53), padded("(None)", 41));
    EXPECT_EQ(screen_text(24, 13, 53), padded("(None)", 41));
}

TEST_F(room_form, the_trigger_row_names_the_direction_then_the_trigger) {
    struct trigger_row {
        int direction;
        const char* shown;  // columns 13 to 53
    };
    const trigger_row rows[] = {
        {0, "(North) on_enter"},
        {1, "(East) on_enter"},
        {2, "(South) on_enter"},
        {3, "(West) on_enter"},
        {4, "(Up) on_enter"},
        {5, "(Down) on_enter"},
        {-1, ""},  // no exit fires it: nothing is left of what was there
        {6, ""},
    };
    yard->trigger = new room_trigger("on_enter", 0, 'A');
    for (const trigger_row& r : rows) {
        SCOPED_TRACE(r.direction);
        yard->trigger->direction = static_cast<int16_t>(r.direction);
        // Without the pattern, a row that the form forgot to write could pass as blank. The last
        // two directions, -1 and 6, lie just outside 0 to 5 and must leave the row empty.
        fill_screen_with_pattern();
        open_form();
        EXPECT_EQ(screen_text(24, 13, 53), padded(r.shown, 41));
    }
}

TEST_F(room_form, key_5_edits_the_extra_descriptions_in_the_room_colours) {
    queue_keys(con, "5");
    open_form();
    EXPECT_EQ(screen_attrs(6, 21, 59), std::string(39, '2')) << screen_dump();
    // C makes an entry and 1 opens its keywords. The four Escs end the typing, which is kept, then
    // close the entry's window, the list and the form.
    queue_keys(con, "5C1well\x1b\x1b\x1b\x1b");
    edit_room(*yard);
    ASSERT_NE(yard->extra_descriptions, nullptr);
    EXPECT_STREQ(yard->extra_descriptions->keywords, "well");
}

TEST_F(room_form, a_deleted_extra_description_leaves_no_keywords_behind) {
    add_extra_description("well");
    add_extra_description("mud");
    fill_screen_with_pattern();
    queue_keys(con, "5{Down}\r*\x1b");  // the second entry deleted in its window
    open_form();
    EXPECT_EQ(screen_text(14, 56, 80), padded("well", 25)) << screen_dump();
    // "mud" stood on row 15. The form has to blank that row after the list closes, along with the
    // rest of the column down to row 25.
    for (int row = 15; row <= 25; ++row) EXPECT_EQ(screen_text(row, 56, 80), padded("", 25));
}

TEST_F(room_form, the_leaving_keys_give_their_results_and_clear_the_screen) {
    struct leaving {
        const char* key;
        int result;
    };
    // The results match the form's top line: 1 asks for a copy, -1 for deletion, and 0 just
    // leaves.
    for (const leaving& l : {leaving{"\x1b", 0}, leaving{"!", 1}, leaving{"*", -1}}) {
        SCOPED_TRACE(l.key);
        queue_keys(con, l.key);
        EXPECT_EQ(edit_room(*yard), l.result);
        for (int row = 1; row <= 25; ++row) ASSERT_EQ(screen_text(row), padded("")) << row;
    }
}

TEST_F(room_form, the_exit_keys_open_their_exit_form_in_either_case) {
    struct exit_key {
        char key;
        const char* direction;
    };
    const exit_key keys[] = {{'N', "NORTH"}, {'n', "NORTH"}, {'E', "EAST"}, {'e', "EAST"},
                             {'S', "SOUTH"}, {'s', "SOUTH"}, {'W', "WEST"}, {'w', "WEST"},
                             {'U', "UP"},    {'u', "UP"},    {'D', "DOWN"}, {'d', "DOWN"}};
    for (const exit_key& k : keys) {
        SCOPED_TRACE(k.key);
        con.key(k.key);
        open_form();
        // The \xcd on both sides makes the match the framed title and not another use of the word;
        // find_on_screen gives the row it is on.
        EXPECT_EQ(find_on_screen(std::string("\xcd") + k.direction + "\xcd"), 8) << screen_dump();
        EXPECT_EQ(find_on_screen("1. To Room:"), 10);
    }
}

TEST_F(room_form, extended_keys_never_act_as_the_letters_of_their_scan_codes) {
    // Delete is "S", F10 "D", F11 "W", keypad + "N", Num Lock "E"; then the digits, "!"
    // and "*" of the other keys.
    for (int scan : {83, 68, 87, 78, 69, 85, 49, 50, 51, 52, 53, 54, 55, 33, 42, 27})
        con.extended(scan);
    con.key(key_escape);
    // 99 is none of the form's results, so the 0 checked below must have come from edit_room.
    int result = 99;
    // False shows that the form ended on the one real Esc. Had an extended key opened another
    // screen, that Esc would have closed only this screen and the form would still be waiting.
    EXPECT_FALSE(con.run_until_keys_run_out([&] { result = edit_room(*yard); }));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(con.script_done());
}

TEST_F(room_form, each_key_edits_its_own_part_of_the_room) {
    struct edit {
        const char* keys;
        std::function<void(const room_class&)> check;
    };
    // The keys bring the screen back to the room form, and the loop adds the Esc that leaves it.
    // For the flags, three steps down reach bit 3, which is 1 << 3 = 8. The trigger takes two
    // picks, first the trigger and then its direction, where one step down from north gives 1,
    // east.
    const edit edits[] = {
        {"1{End}, dry\x1b", [](const room_class& r) { EXPECT_STREQ(r.title, "The yard, dry"); }},
        {"2Dry.\rDusty.\x1b",
         [](const room_class& r) { EXPECT_STREQ(r.description, "Dry.\nDusty."); }},
        {"3{Down}\r", [](const room_class& r) { EXPECT_EQ(r.sector_type, 2); }},   // from City
        {"4{Down 3}\r\x1b", [](const room_class& r) { EXPECT_EQ(r.flags, 8u); }},  // Indoors
        {"6{Down 8}\r", [](const room_class& r) { EXPECT_STREQ(r.rspec, "rspec_shrine"); }},
        {"7{Down 7}\r{Down}\r",
         [](const room_class& r) {
             // Stops this check before the null pointer would be used; it returns from the lambda
             // only, so the loop goes on.
             ASSERT_NE(r.trigger, nullptr);
             EXPECT_STREQ(r.trigger->name, "locked_passage");
             EXPECT_EQ(r.trigger->direction, 1);
             EXPECT_EQ(r.trigger->letter, 'P');
         }},
        {"s1{Down 2}\r\x1b", [](const room_class& r) { EXPECT_EQ(r.exits[2].to_room, 3001); }},
    };
    // The yard is shared, so earlier edits stay in place; each check looks only at the part its
    // own keys changed.
    for (const edit& e : edits) {
        SCOPED_TRACE(e.keys);
        queue_keys(con, std::string(e.keys) + "\x1b");
        EXPECT_EQ(edit_room(*yard), 0);
        e.check(*yard);
        EXPECT_TRUE(con.script_done());
    }
}

}  // namespace
