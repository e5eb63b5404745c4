/*
 * Tests how doors behave while the builder walks. A door he has not tried lets him pass and only
 * reports the state its reset gives it; once he has worked it, its present state decides whether
 * he gets through. That state is shared by both sides of the door and lasts for one walk. The door
 * used here is the hall's exit north, exits[0], with the north room behind it.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/owned_string.h"
#include "model/room_class.h"
#include "walk_fixture.h"

namespace {

using doors_test = walk_test;

// The door north of the gate hall is reset to closed, the one back south to locked.
const std::string north_report =
    "* You just passed through a door of type Plain Door.\n* It had been reset to Closed.\n"
    "* TRIGGER - trap_north(Prevent)\n";
const std::string south_report =
    "* You just passed through a door of type unknown.\n* It had been reset to Locked.\n";

TEST_F(doors_test, a_door_never_tried_passes_with_the_report_of_its_reset) {
    std::vector<std::string> answers = walk({"n", "s"});
    EXPECT_EQ(answers[1], north_report + north_room_display);
    EXPECT_EQ(answers[2], south_report + gate_hall_display);
}

TEST_F(doors_test, a_door_closed_in_the_walk_stops_the_builder) {
    std::vector<std::string> answers =
        walk({"close north", "open door", "close DOOR", "n", "ope n", "n"});
    EXPECT_EQ(answers[1], "It's already closed.\n");  // as its reset leaves it
    EXPECT_EQ(answers[2], "Ok.\n");
    EXPECT_EQ(answers[3], "Ok.\n");
    EXPECT_EQ(answers[4], "The door is closed.\n");
    EXPECT_EQ(answers[5], "Ok.\n");
    // Open, it passes with the report, which still tells its reset.
    EXPECT_EQ(answers[6], north_report + north_room_display);
}

TEST_F(doors_test, a_door_without_its_key_in_the_area_cannot_be_locked) {
    // The order of the checks shows here: an open door is refused as not closed, then the key is
    // looked for, and only then does the lock matter. The door is merely closed, yet "un n" is
    // answered with the missing key.
    std::vector<std::string> answers = walk({"loc n", "un n", "open n", "loc n"});
    EXPECT_EQ(answers[1], "There is no key for it in this area.\n");
    EXPECT_EQ(answers[2], "There is no key for it in this area.\n");
    EXPECT_EQ(answers[3], "Ok.\n");
    EXPECT_EQ(answers[4], "It's not closed.\n");
}

TEST_F(doors_test, lock_and_unlock_with_the_key_of_the_area) {
    find_room(3000)->exits[0].key = 3001;  // the long sword
    replace_string(find_room(3000)->exits[0].door_name, "oak door");
    // Unlocking leaves the door closed, so closing it afterwards is refused. While it is locked,
    // walking north gets the same "closed" answer as at a merely closed door, now with the name
    // set above.
    std::vector<std::string> answers = walk(
        {"unlock n", "lock north", "lock n", "open n", "n", "unlock door", "c n", "un n", "o n"});
    EXPECT_EQ(answers[1], "It's already unlocked.\n");
    EXPECT_EQ(answers[2], "You lock it with a long sword.\n");
    EXPECT_EQ(answers[3], "It's already locked.\n");
    EXPECT_EQ(answers[4], "It's locked.\n");
    EXPECT_EQ(answers[5], "The oak door is closed.\n");
    EXPECT_EQ(answers[6], "You unlock it with a long sword.\n");
    EXPECT_EQ(answers[7], "It's already closed.\n");  // "c" is close
    EXPECT_EQ(answers[8], "It's already unlocked.\n");
}

TEST_F(doors_test, opening_one_side_opens_the_other) {
    // The south side is reset to locked; opened from the hall it passes, closed from the
    // north room it stops.
    std::vector<std::string> answers = walk({"open n", "n", "s", "n", "close s", "s"});
    // The report still says Locked: it tells the reset of the south side, not the present state.
    EXPECT_EQ(answers[3], south_report + gate_hall_display);
    EXPECT_EQ(answers[5], "Ok.\n");
    EXPECT_EQ(answers[6], "The door is closed.\n");
}

// A direction and a keyword are refused in different words, and the keyword is repeated in lower
// case: "GATE" comes back as "gate".
TEST_F(doors_test, what_is_not_a_door_gets_the_games_words) {
    struct case_t {
        const char* line;
        const char* answer;
    } cases[] = {
        {"open", "Open what?\n"},
        {"close", "Close what?\n"},
        {"lock", "Lock what?\n"},
        {"unlock", "Unlock what?\n"},
        {"close east", "You can't do that.\n"},  // an exit without a door
        {"close w", "You can't do that.\n"},     // an exit to look at only
        {"open south", "I see no door south here.\n"},
        {"open GATE", "I see no gate here.\n"},
        {"open tapestry", "I see no tapestry here.\n"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(answer(c.line), c.answer);
    }
}

TEST_F(doors_test, every_walk_starts_from_the_door_resets) {
    // Leaves the door closed by hand. If that state outlived the walk, the next "n" would be
    // stopped.
    walk({"open n", "close n"});
    EXPECT_EQ(answer("n"), north_report + north_room_display);
}

TEST_F(doors_test, the_map_shows_a_door_closed_in_the_walk) {
    std::vector<std::string> answers = walk({"close n", "map"});
    // The search starts at 10, past the line feeds at 4 and 7, so the comparison covers the first
    // three lines of the map.
    EXPECT_EQ(answers[2].substr(0, answers[2].find('\n', 10)), "3001\n #\n3000^ -+-- 3002");
}

}  // namespace
