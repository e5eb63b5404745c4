/*
 * Drives the building commands of a walk through typed lines, then checks both the answers and the
 * records behind them. walk() runs a whole session starting in the gate hall, room 3000: its first
 * answer is the room shown on entry, and the answer to the nth line is at index n. Changes made
 * before or during a walk are still in the global lists afterwards, so tests whose cases delete
 * something reload the area themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/owned_string.h"
#include "model/mob_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "walk_fixture.h"

namespace {

using building_test = walk_test;

// The object vnums of the O resets into the room, in list order.
std::vector<int> floor_objects(int16_t room_vnum) {
    std::vector<int> vnums;
    // The list covers the whole area; argument3, the room, picks out this room's entries.
    for (const reset_class* r = obj_reset_list; r; r = r->next)
        if (r->argument3 == room_vnum) vnums.push_back(r->argument1);
    return vnums;
}

// The types and first numbers of mob_reset_list, as "M3000 E3001 ...".
std::string mob_resets() {
    std::string text;
    for (const reset_class* r = mob_reset_list; r; r = r->next)
        text += (text.empty() ? "" : " ") + std::string(1, r->type) + std::to_string(r->argument1);
    return text;
}

TEST_F(building_test, goto_a_room_or_a_mobile) {
    const std::string no_such = "No such location.\n";
    // Two guards are placed in the area, one in the hall and one in the store, so "2.guard" leads
    // to the store and "3.guard" is refused. 68539 is cut to 68539 - 65536 = 3003.
    struct case_t {
        const char* line;
        std::string answer;
        const char* then_look;  // the room the builder stands in afterwards
    } cases[] = {
        {"goto", "Goto where?\n", gate_hall_display},
        {"goto 3003", dead_end_display, dead_end_display},
        {"goto 003003", dead_end_display, dead_end_display},
        {"goto 68539", dead_end_display, dead_end_display},  // 16 bits, as every vnum
        {"goto 3999", no_such, gate_hall_display},
        {"goto 3003 ", no_such, gate_hall_display},  // a number and a blank is a name
        {"goto captain", store_display, store_display},
        {"goto 2.guard", store_display, store_display},  // over the whole area
        {"goto 3.guard", no_such, gate_hall_display},
        {"goto Captain", no_such, gate_hall_display},
        {"goto blob", "Room #3050 is not in this area.\n", gate_hall_display},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.line);
        // The look after the command tells where the builder really stands, since a refused goto
        // must leave him in the hall. Three answers come back: the entry display and one for each
        // line.
        std::vector<std::string> answers = walk({c.line, "look"});
        ASSERT_EQ(answers.size(), 3u);
        EXPECT_EQ(answers[1], c.answer);
        EXPECT_EQ(answers[2], c.then_look);
    }
}

TEST_F(building_test, rcreate_refusals) {
    struct case_t {
        const char* line;
        const char* answer;
    } cases[] = {
        {"rcreate", "Rcreate in which direction?\n"},
        {"rcreate North", "Rcreate argument must be a direction.\n"},
        {"rcreate north ", "Rcreate argument must be a direction.\n"},
        {"rcreate northwest", "Rcreate argument must be a direction.\n"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(answer(c.line), c.answer);
    }
    // 3004 is the number the first new room gets in this area, so its absence shows that the
    // refusals created nothing.
    EXPECT_EQ(find_room(3004), nullptr);
}

TEST_F(building_test, rcreate_with_every_vnum_taken_says_so_and_changes_nothing) {
    // One flag for each 16-bit vnum. The cast to uint16_t moves the negative ones to the upper
    // half, -1 to 65535 and -32768 to 32768, so they can index the vector.
    std::vector<bool> present(65536);
    for (const room_class* room = room_list; room; room = room->next)
        present[static_cast<uint16_t>(room->vnum)] = true;
    // Fills the gaps but skips 0, which in an exit means that it leads nowhere. The pointers are
    // not kept; the test relies on the constructor to enter the rooms among the existing ones.
    for (int vnum = -32768; vnum <= 32767; ++vnum)
        if (vnum != 0 && !present[static_cast<uint16_t>(vnum)]) new room_class(int16_t(vnum));
    const room_class* head = room_list;
    const int16_t north = find_room(3000)->exits[0].to_room;
    EXPECT_EQ(answer("rcreate north"), "Every room vnum is taken.\n");
    EXPECT_EQ(room_list, head);
    // Compared as well, because a refusal that came after redirecting the exit would leave the
    // hall changed.
    EXPECT_EQ(find_room(3000)->exits[0].to_room, north);
}

TEST_F(building_test, rcreate_up_twice_redirects_the_exit_and_keeps_the_first_new_room) {
    // The hall's up exit first leads to room 3099, which is not in the area. The first command
    // points it at 3004 and the second at 3005, while 3004 keeps its own exit down to the hall.
    std::vector<std::string> answers = walk({"rcreate up", "r u", "look", "up", "down"});
    EXPECT_EQ(answers[1], "Ok.\n");
    EXPECT_EQ(answers[2], "Ok.\n");
    EXPECT_EQ(answers[3], gate_hall_display);  // the builder stays; exits unchanged in name
    EXPECT_EQ(answers[4], " [3005] A Room <city>\n[Exits: down]\nYou see an empty room.\n");
    EXPECT_EQ(answers[5], gate_hall_display);

    const room_class* first = find_room(3004);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->title, "A Room");
    EXPECT_STREQ(first->description, "You see an empty room.");
    EXPECT_EQ(first->exits[5].to_room, 3000);
    EXPECT_EQ(find_room(3000)->exits[4].to_room, 3005);
    EXPECT_EQ(find_room(3005)->exits[5].to_room, 3000);
}

TEST_F(building_test, rcreate_keeps_the_door_of_an_existing_exit) {
    EXPECT_EQ(answer("rcreate n"), "Ok.\n");
    const room_exit& north = find_room(3000)->exits[0];
    EXPECT_EQ(north.to_room, 3004);
    EXPECT_EQ(north.door_type, 1);
    EXPECT_STREQ(north.door_keywords, "door");
    EXPECT_EQ(find_room(3004)->exits[2].to_room, 3000);
    EXPECT_EQ(find_room(3001)->exits[2].to_room, 3000);  // the old room keeps its way back
}

TEST_F(building_test, dig_links_two_rooms_both_ways) {
    // Extra blanks before an argument are skipped here. Opposite exits are 0 and 2, 1 and 3, 4 and
    // 5, so south from 3000 is matched by north from 3003.
    std::vector<std::string> answers = walk({"dig south 3003", "di  down   3001", "s"});
    EXPECT_EQ(answers[1], "Ok.\n");
    EXPECT_EQ(answers[2], "Ok.\n");
    EXPECT_EQ(find_room(3000)->exits[2].to_room, 3003);
    EXPECT_EQ(find_room(3003)->exits[0].to_room, 3000);
    EXPECT_EQ(find_room(3000)->exits[5].to_room, 3001);
    EXPECT_EQ(find_room(3001)->exits[4].to_room, 3000);
    EXPECT_EQ(answers[3], replaced(dead_end_display, "none", "north"));
}

TEST_F(building_test, dig_refusals_change_nothing) {
    struct case_t {
        const char* line;
        const char* answer;
    } cases[] = {
        {"dig", "Dig in which direction?\n"},
        {"dig sideways 3003", "Dig argument must be a direction.\n"},
        {"dig North 3003", "Dig argument must be a direction.\n"},
        {"dig south", "Dig to which room? Give its vnum after the direction.\n"},
        {"dig south 30x", "Dig to which room? Give its vnum after the direction.\n"},
        {"dig south 3050", "Room #3050 is not in this area.\n"},
        {"dig east 3003", "There is already an exit east here.\n"},
        {"dig north 3003", "There is already an exit north here.\n"},
        {"dig up 3003", "There is already an exit up here.\n"},  // to a room of no area
        {"dig west 3002", "Room #3002 already has an exit east.\n"},
    };
    // Gives 3002 an exit east beforehand, so that the last case is refused because of the far side
    // alone: the hall's own west exit leads nowhere and does not stand in the way.
    find_room(3002)->exits[1].to_room = 3003;
    // No reload between the cases: a refusal leaves the exits as they were for the next one.
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(answer(c.line), c.answer);
    }
    EXPECT_EQ(find_room(3000)->exits[2].to_room, 0);
    EXPECT_EQ(find_room(3000)->exits[3].to_room, 0);
    EXPECT_EQ(find_room(3003)->exits[0].to_room, 0);
}

TEST_F(building_test, dig_gives_both_sides_the_door_of_an_exit_leading_nowhere) {
    // The hall's west exit leads nowhere but has a description; give it a door.
    room_exit& west = find_room(3000)->exits[3];
    west.door_type = 1;
    west.key = 3001;
    replace_string(west.door_keywords, "gate iron");
    replace_string(west.door_name, "iron gate");
    EXPECT_EQ(answer("dig west 3003"), "Ok.\n");
    const room_exit& back = find_room(3003)->exits[1];
    EXPECT_EQ(west.to_room, 3003);
    EXPECT_STREQ(west.direction_description, "A blank wall.");
    EXPECT_EQ(back.to_room, 3000);
    EXPECT_EQ(back.door_type, 1);
    EXPECT_EQ(back.key, 3001);
    EXPECT_STREQ(back.door_keywords, "gate iron");
    EXPECT_STREQ(back.door_name, "iron gate");
    // Type, key, keywords and name of the door are copied to the way back. The description is not,
    // as it tells what is seen from the hall.
    EXPECT_EQ(back.direction_description, nullptr);

    // The door of the other side, when this side has none.
    room_exit& hatch = find_room(3001)->exits[4];
    hatch.door_type = 1;
    replace_string(hatch.door_keywords, "hatch");
    EXPECT_EQ(answer("dig down 3001"), "Ok.\n");
    const room_exit& down = find_room(3000)->exits[5];
    EXPECT_EQ(down.door_type, 1);
    EXPECT_STREQ(down.door_keywords, "hatch");
    // Null because the hatch was given keywords but no name, and the copy adds none.
    EXPECT_EQ(down.door_name, nullptr);
    EXPECT_EQ(hatch.to_room, 3000);
}

TEST_F(building_test, opurge_one_or_all) {
    struct case_t {
        const char* line;
        const char* answer;
        std::vector<int> left;
    } cases[] = {
        {"opurge", "Opurge what?\n", {3000, 3003, 3004, 3098}},
        {"opurge nothing", "That isn't here.\n", {3000, 3003, 3004, 3098}},
        {"opurge bread", "That isn't here.\n", {3000, 3003, 3004, 3098}},  // in another room
        {"opurge 2.guard", "Ok.\n", {3000, 3003, 3098}},
        {"op bag", "Ok.\n", {3003, 3004, 3098}},
        {"opurge ALL", "Ok.\n", {}},  // the missing object's reset goes too
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.line);
        // Each successful case removes resets for good, so the next one needs a fresh area.
        reload_area();
        EXPECT_EQ(answer(c.line), c.answer);
        EXPECT_EQ(floor_objects(3000), c.left);
        // The reset of another room stays: even ALL is limited to the room the builder stands in.
        EXPECT_EQ(floor_objects(3002), std::vector<int>{3002});
        EXPECT_EQ(record_count(put_reset_list), 2);  // puts into the bag stay
    }
}

TEST_F(building_test, mpurge_removes_a_mobile_reset_with_its_equipment) {
    // E and G resets belong to the M before them, so purging the guard takes "M3000 E3001 E3005
    // G3002" together and stops at M3097. The cases point into this string, so it has to outlive
    // them unchanged.
    const std::string all = "M3000 E3001 E3005 G3002 M3097 M3001 E3001 M3002";
    struct case_t {
        const char* line;
        const char* answer;
        const char* left;
    } cases[] = {
        {"mpurge", "Mpurge whom?\n", all.c_str()},
        {"mpurge captain", "They aren't here.\n", all.c_str()},
        {"mpurge 2.guard", "They aren't here.\n", all.c_str()},
        {"mpurge guard", "Ok.\n", "M3097 M3001 E3001 M3002"},
        {"mp all", "Ok.\n", "M3001 E3001 M3002"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.line);
        reload_area();
        EXPECT_EQ(answer(c.line), c.answer);
        EXPECT_EQ(mob_resets(), c.left);
        EXPECT_NE(find_mobile(3000), nullptr);  // the mobile itself stays
    }
}

TEST_F(building_test, a_purged_room_shows_what_is_left) {
    std::vector<std::string> answers = walk({"mpurge all", "opurge all", "look"});
    // The RSPEC line, the exits and the description are not resets of mobiles or objects, so both
    // purges leave them alone.
    EXPECT_EQ(answers[3],
              " [3000] The Gate Hall [DARK] [INDOORS] <inside>\n"
              "* RSPEC - spec_guard_room\n"
              "[Exits: north east up]\n"
              "A wide hall.\nTorches burn here.\n");
}

}  // namespace
