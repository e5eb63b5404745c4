/*
 * Covers the two blocks that attach specials and triggers to rooms that already exist. The writers
 * put out one line per room with its title as a comment, and the readers look up the vnum of each
 * line and fill that room only if it has no entry yet. Rooms must therefore be in room_list before
 * a block is read. Both readers stop at the letter S and treat a line that starts with "*" as a
 * comment, which also limits the trigger letters that survive a round trip.
 */
#include "model/room_specials.h"

#include <gtest/gtest.h>

#include "base/owned_string.h"
#include "format/read_context.h"
#include "format/read_primitives.h"
#include "support/area_records_fixture.h"
#include "support/parse_error_catcher.h"

namespace {

class room_specials : public area_records_test {
protected:
    // Rooms 10 "Hall" and 11 without a title.
    void SetUp() override {
        // The constructor also puts the room in room_list, where the block readers find it; these
        // members only give the tests direct access.
        hall = new room_class(int16_t{10});
        hall->title = copy_string("Hall");
        untitled = new room_class(int16_t{11});
    }

    room_class* hall = nullptr;
    room_class* untitled = nullptr;
};

// A null title leaves the comment empty but the "  * " is still written. A trigger line holds
// letter, vnum, direction and name, whereas the room_trigger constructor takes name, direction and
// letter.
TEST_F(room_specials, lines_carry_the_title_as_a_comment) {
    hall->rspec = copy_string("rspec_dark");
    untitled->rspec = copy_string("rspec_wind");
    hall->trigger = new room_trigger("trap_door", 4, 'P');
    untitled->trigger = new room_trigger("bell", 0, 'A');
    std::string written = written_text([this](area_output& f) {
        hall->write_rspec(f);
        untitled->write_rspec(f);
        hall->write_trigger(f);
        untitled->write_trigger(f);
    });
    EXPECT_EQ(written,
              "D 10 rspec_dark  * Hall\nD 11 rspec_wind  * \n"
              "P 10 4 trap_door  * Hall\nA 11 0 bell  * \n");
}

// The hall has a trigger without a name and the other room has none at all; both must be skipped,
// so the joint output is empty.
TEST_F(room_specials, nameless_or_missing_trigger_writes_nothing) {
    hall->trigger = new room_trigger(nullptr, 1, 'P');
    EXPECT_EQ(written_text([this](area_output& f) {
                  hall->write_trigger(f);
                  untitled->write_trigger(f);
              }),
              "");
}

TEST_F(room_specials, first_line_for_a_room_wins_and_unknown_rooms_are_dropped) {
    // The letter at the start of a line is not checked beyond S and "*": the "X" line sets the
    // special just as a "D" line does. Blanks before a "*" do not stop it from being a comment.
    text_file f_bytes(
        "* a comment line\n"
        "D 10 rspec_dark  * Hall\n"
        "D 10 rspec_light  * Hall again\n"
        "D 99 rspec_lost  * nowhere\n"
        "  * another comment\n"
        "X 11 rspec_wind\n"
        "S\n#TRIGGERS");
    read_context f(f_bytes);
    read_rspecs_block(&f, current_records);
    EXPECT_STREQ(hall->rspec, "rspec_dark");
    EXPECT_STREQ(untitled->rspec, "rspec_wind");
    EXPECT_EQ(f.get(), '\n');  // the rest of the "S" line is the block loop's
}

TEST_F(room_specials, shared_vnum_serves_only_the_room_nearest_the_head) {
    // Takes the place of the hall in lookups of vnum 10. The second line for 10 finds this room
    // already filled and is dropped; it must not move on to the older room.
    room_class* newer = new room_class(int16_t{10});
    read_text(read_rspecs_block, "D 10 rspec_a\nD 10 rspec_b\nS\n");
    read_text(read_triggers_block, "P 10 1 trig_a\nP 10 2 trig_b\nS\n");
    EXPECT_STREQ(newer->rspec, "rspec_a");
    ASSERT_NE(newer->trigger, nullptr);
    EXPECT_STREQ(newer->trigger->name, "trig_a");
    EXPECT_EQ(hall->rspec, nullptr);
    EXPECT_EQ(hall->trigger, nullptr);
}

// A name ends at the first blank and the rest of its line is skipped, so "two words" gives "two".
// The commented line for room 11 does not count as its first, which leaves room for the entry with
// direction 3.
TEST_F(room_specials, triggers_keep_letter_direction_and_first_word_of_the_name) {
    read_text(read_triggers_block,
              "P 10 4 trap_door  * Hall\n"
              "A 10 2 other  * second line for the hall\n"
              "* A 11 1 commented\n"
              "A 11 3 two words  * the second word is lost\n"
              "A 98 0 lost\n"
              "S\n");
    ASSERT_NE(hall->trigger, nullptr);
    EXPECT_STREQ(hall->trigger->name, "trap_door");
    EXPECT_EQ(hall->trigger->direction, 4);
    EXPECT_EQ(hall->trigger->letter, 'P');
    ASSERT_NE(untitled->trigger, nullptr);
    EXPECT_STREQ(untitled->trigger->name, "two");
    EXPECT_EQ(untitled->trigger->direction, 3);
}

TEST_F(room_specials, trigger_letters_s_and_star_cannot_be_read_back) {
    hall->trigger = new room_trigger("first", 1, 'S');
    untitled->trigger = new room_trigger("second", 2, '*');
    std::string block = written_text([this](area_output& f) {
        // The "*" line must come first. If the S line led, reading would end there and the "*"
        // line would never be tried.
        untitled->write_trigger(f);
        hall->write_trigger(f);
    });
    // A room that already has a trigger ignores later lines, so the old ones must go for the null
    // checks below to mean anything. The pointers are set to null as well, because the rooms would
    // otherwise free the same triggers again.
    delete hall->trigger;
    hall->trigger = nullptr;
    delete untitled->trigger;
    untitled->trigger = nullptr;
    text_file f_bytes(block + "A 11 5 third\nS\n");
    read_context f(f_bytes);
    read_triggers_block(&f, current_records);
    EXPECT_EQ(untitled->trigger, nullptr);  // its line was a comment, the "S" line ended the block
    EXPECT_EQ(hall->trigger, nullptr);
    skip_rest_of_line(&f);  // the rest of the "S" line is the block loop's
    // Finding the "A" of "A 11 5 third" here shows that the written S line ended the block and
    // that the line after it was left unread.
    EXPECT_EQ(read_char(&f), 'A');
}

TEST_F(room_specials, malformed_lines_end_with_the_readers_message) {
    struct error_case {
        const char* name;
        // Both block readers have this signature, so one table can serve for the two.
        void (*reader)(read_context*, area_records&);
        std::string file;
        const char* message;
        int line;
    };
    // Without a closing S the reader goes on to look for a vnum, so the end of the file shows up
    // as a missing integer. The line is 1 after one full line and 0 when the text has no newline.
    const error_case cases[] = {
        {"rspecs: vnum missing", read_rspecs_block, "D 10 rspec_dark\nD rspec\n",
         "Integer Expected", 1},
        {"rspecs: end of file before S", read_rspecs_block, "D 10 rspec_dark\n", "Integer Expected",
         1},
        {"triggers: direction missing", read_triggers_block, "P 10 trap\n", "Integer Expected", 0},
        {"triggers: end of file before S", read_triggers_block, "* only a comment",
         "Integer Expected", 0},
    };
    for (const error_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the shared newline counter, as the expected lines count from the start of each
        // case's text.
        line_number = 0;
        expect_parse_error([&] { read_text(c.reader, c.file); }, c.message, c.line);
    }
}

}  // namespace
