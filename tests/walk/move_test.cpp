/*
 * Walks between the fixture's rooms and checks what a move prints: first the report on the door
 * and the trigger of the exit taken, then the display of the room reached. Moves that fail are
 * checked as well, with a look afterwards to show that the builder has not moved.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/reset_class.h"
#include "model/room_class.h"
#include "walk_fixture.h"

namespace {

using move_test = walk_test;

TEST_F(move_test, moving_reports_doors_and_triggers) {
    // North has door type 1, reset to state 1. The way back has type 5, which doors.lst lacks, and
    // state 2. East has no door and so no report, and the store's west door has no reset.
    std::vector<std::string> answers = walk({"north", "s", "e", "w"});
    // A closed door and a preventing trigger are reported and do not stop the move.
    EXPECT_EQ(answers[1], std::string("* You just passed through a door of type Plain Door.\n"
                                      "* It had been reset to Closed.\n"
                                      "* TRIGGER - trap_north(Prevent)\n") +
                              north_room_display);
    // A door type the list lacks, and a door state above 1.
    EXPECT_EQ(answers[2], std::string("* You just passed through a door of type unknown.\n"
                                      "* It had been reset to Locked.\n") +
                              gate_hall_display);
    EXPECT_EQ(answers[3], store_display);
    EXPECT_EQ(answers[4], std::string("* You just passed through a door of type Plain Door.\n"
                                      "* It had not been reset to anything.\n") +
                              gate_hall_display);
}

TEST_F(move_test, door_states_and_trigger_letters) {
    struct case_t {
        int16_t state;
        char letter;
        int16_t trigger_direction;
        const char* report;
    } cases[] = {
        {0, 'A', 0, "been reset to Open.\n* TRIGGER - trap_north(Allow)\n"},
        {1, 'p', 0, "been reset to Closed.\n* TRIGGER - trap_north(Allow)\n"},
        {7, 'P', 1, "been reset to Locked.\n"},  // the trigger is on another exit
    };
    // Of the three letters only the capital P reads as Prevent; p counts as Allow. In the last
    // case the trigger sits on exit 1, so going north does not mention it.
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.report);
        find_door_reset(3000, 0)->argument3 = c.state;
        room_class* hall = find_room(3000);
        hall->trigger->letter = c.letter;
        hall->trigger->direction = c.trigger_direction;
        std::string text = answer("n");
        const std::string start = "* You just passed through a door of type Plain Door.\n* It had ";
        EXPECT_EQ(text, start + c.report + north_room_display);
    }
}

TEST_F(move_test, exits_that_cannot_be_passed_keep_the_builder_in_place) {
    // West leads to 0 and down now to -4: both count as no exit. Up leads to 3099, a real number
    // without a room, and gets its own message.
    find_room(3000)->exits[5].to_room = -4;
    std::vector<std::string> answers = walk({"west", "d", "up", "look"});
    EXPECT_EQ(answers[1], "Alas, you cannot go that way.\n");
    EXPECT_EQ(answers[2], "Alas, you cannot go that way.\n");
    EXPECT_EQ(answers[3], "Can't go there, Room #3099 not in area.\n");
    EXPECT_EQ(answers[4], gate_hall_display);
}

}  // namespace
