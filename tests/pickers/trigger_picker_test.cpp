/*
 * Drives the trigger picker through its two lists, first the name and then the direction, and
 * checks what becomes of the room_trigger pointer passed in. The picker may fill that pointer, set
 * it to null or leave it alone. Names and entry letters come from TRIGGERS.LST, which some tests
 * rewrite or remove. Scripts that stop halfway leave a list on the screen to be read; complete
 * ones let the picker return.
 */
#include "pickers/trigger_picker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/editor_fixture.h"
#include "support/key_script.h"
#include "support/screen_text.h"

namespace {

class trigger_picker : public editor_test {
protected:
    // The fixture owns whatever trigger points to when the test ends, including an object the
    // picker put there.
    ~trigger_picker() override { delete trigger; }

    // The lines of the pick list window open at the end of the script, blanks trimmed.
    std::vector<std::string> offered_lines(int first_row, int last_row, int first_column,
                                           int last_column) {
        std::vector<std::string> lines;
        // The script runs out while a list waits for a key, which ends the call with the window
        // still drawn. Keys queued beforehand decide which of the two lists that is.
        EXPECT_TRUE(con.run_until_keys_run_out([this] { pick_trigger(trigger); }));
        for (int row = first_row; row <= last_row; ++row) {
            std::string line = screen_text(row, first_column, last_column);
            // On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
            // line is erased and then skipped.
            line.erase(line.find_last_not_of(' ') + 1);
            if (!line.empty()) lines.push_back(line);
        }
        return lines;
    }

    // Null means the room has no trigger. Anything else must come from new, since the fixture
    // deletes it.
    room_trigger* trigger = nullptr;
};

TEST_F(trigger_picker, offers_none_and_the_names_of_the_list_file_in_file_order) {
    EXPECT_EQ(offered_lines(8, 18, 28, 52),
              (std::vector<std::string>{"(None)", "on_enter", "on_leave", "block_exit",
                                        "guarded_exit", "open_door", "close_door", "locked_passage",
                                        "drop_item", "say_password"}))
        << screen_dump();
}

TEST_F(trigger_picker, a_name_then_a_direction_make_a_trigger_with_the_entry_letter) {
    struct choice {
        const char* keys;
        const char* name;
        int direction;
        char letter;
    };
    const choice choices[] = {
        {"{Down}\r\r", "on_enter", 0, 'A'},
        {"{Down 3}\r{Down 2}\r", "block_exit", 2, 'P'},
        {"{Down 9}\r{Down 5}\r", "say_password", 5, 'A'},
    };
    for (const choice& c : choices) {
        SCOPED_TRACE(c.keys);
        delete trigger;
        trigger = nullptr;
        queue_keys(con, c.keys);
        pick_trigger(trigger);
        // Stops the test here if nothing was made, as the checks below read through the pointer.
        ASSERT_NE(trigger, nullptr);
        EXPECT_STREQ(trigger->name, c.name);
        EXPECT_EQ(trigger->direction, c.direction);
        EXPECT_EQ(trigger->letter, c.letter);
    }
}

TEST_F(trigger_picker, the_directions_are_offered_from_north_whatever_the_trigger_had) {
    trigger = new room_trigger("guarded_exit", 3, 'P');
    // The name list opens on the trigger's own entry; Enter keeps it.
    queue_keys(con, "\r");
    EXPECT_EQ(offered_lines(11, 16, 38, 43),
              (std::vector<std::string>{"North", "East", "South", "West", "Up", "Down"}))
        << screen_dump();
    EXPECT_EQ(screen_attrs(11, 38, 42), "fffff");  // the bar on North
    // The first Enter keeps the name and the second takes North, so the old direction 3 becomes 0.
    queue_keys(con, "\r\r");
    pick_trigger(trigger);
    EXPECT_STREQ(trigger->name, "guarded_exit");
    EXPECT_EQ(trigger->direction, 0);
}

TEST_F(trigger_picker, none_removes_the_trigger) {
    trigger = new room_trigger("on_leave", 1, 'A');
    queue_keys(con, "{Up 2}\r");
    pick_trigger(trigger);
    EXPECT_EQ(trigger, nullptr);
}

TEST_F(trigger_picker, esc_in_either_list_keeps_the_trigger_as_it_was) {
    // The second script picks another name before Esc, so the name must not be stored until a
    // direction has been chosen too.
    for (const char* keys : {"\x1b", "{Down}\r\x1b"}) {
        SCOPED_TRACE(keys);
        delete trigger;
        trigger = new room_trigger("open_door", 4, 'A');
        // Comparing pointers as well as fields shows that Esc keeps the same object, not an equal
        // copy.
        room_trigger* before = trigger;
        queue_keys(con, keys);
        pick_trigger(trigger);
        ASSERT_EQ(trigger, before);
        EXPECT_STREQ(trigger->name, "open_door");
        EXPECT_EQ(trigger->direction, 4);
        EXPECT_EQ(trigger->letter, 'A');
    }
}

TEST_F(trigger_picker, entries_the_area_file_cannot_carry_are_not_offered) {
    // "S" would end the #TRIGGERS block and "*" make the line a comment.
    folder.write_file("TRIGGERS.LST",
                      "S stop_all~\n* hidden~\nP real~\nA twice~\nP twice~\n- END~\n");
    EXPECT_EQ(offered_lines(8, 18, 28, 52),
              (std::vector<std::string>{"(None)", "real", "twice", "twice"}))
        << screen_dump();
    queue_keys(con, "{Down}\r\r");
    pick_trigger(trigger);
    EXPECT_STREQ(trigger->name, "real");
    EXPECT_EQ(trigger->letter, 'P');
    // A name listed twice takes the letter of its first entry.
    queue_keys(con, "{Down 3}\r\r");
    pick_trigger(trigger);
    EXPECT_STREQ(trigger->name, "twice");
    EXPECT_EQ(trigger->letter, 'A');
}

TEST_F(trigger_picker, a_missing_list_file_is_reported_and_the_trigger_kept) {
    std::remove("TRIGGERS.LST");
    trigger = new room_trigger("on_enter", 0, 'A');
    // The first call is left waiting at the message so that it can be read from the screen; the
    // second gets a key and returns.
    EXPECT_TRUE(con.run_until_keys_run_out([this] { pick_trigger(trigger); }));
    EXPECT_NE(find_on_screen("Couldn't open file: triggers.lst"), 0) << screen_dump();
    queue_keys(con, " ");
    room_trigger* before = trigger;
    pick_trigger(trigger);
    EXPECT_EQ(trigger, before);
}

}  // namespace
