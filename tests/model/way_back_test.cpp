/*
 * Makes the return exit for an exit of one room and checks the room at the other end, the list of
 * door resets and the result code. The fixture loads a small area in which the forge leads north
 * to the yard and the yard leads back south. Most tests first take the yard's exit away, because
 * make_way_back refuses to replace one. Directions run 0 north, 1 east, 2 south, so the way back
 * from 0 is 2.
 */
#include "model/way_back.h"

#include <gtest/gtest.h>

#include <string>

#include "base/owned_string.h"
#include "model/area_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "platform/memory_console.h"
#include "support/area_file_loading.h"
#include "support/where_used_area.h"
#include "support/written_text.h"

namespace {

class way_back : public ::testing::Test {
protected:
    way_back() {
        load_area_text(area, where_used_area);
        forge = find_room(1201);
        yard = find_room(1202);
    }

    static std::string written(const room_class* room) {
        return written_text([room](area_output& out) { room->write_room(out); });
    }
    // The yard without its exit south.
    void remove_yard_exit() {
        // Clearing to_room alone would not do: an exit that still has a description counts as
        // present, and make_way_back would return exit_there.
        room_exit& south = yard->exits[2];
        south.to_room = 0;
        free_string(south.direction_description);
        free_string(south.door_keywords);
    }
    static int door_resets() {
        int count = 0;
        for (const reset_class* r = door_reset_list; r; r = r->next) ++count;
        return count;
    }

    memory_console con;
    area_class area;
    room_class* forge;  // north to the yard through a locked oak door, key 1205
    room_class* yard;   // south back to the forge, without a door
};

TEST_F(way_back, the_way_back_gets_the_door_its_key_and_its_door_reset) {
    remove_yard_exit();
    EXPECT_EQ(make_way_back(*forge, 0), way_back_result::made);
    const room_exit& back = yard->exits[2];
    EXPECT_EQ(back.to_room, 1201);
    EXPECT_EQ(back.door_type, 1);
    EXPECT_EQ(back.key, 1205);
    EXPECT_STREQ(back.door_keywords, "door");
    EXPECT_STREQ(back.door_name, "oak door");
    EXPECT_NE(back.door_keywords, forge->exits[0].door_keywords);  // a copy of its own
    // A door reset is found by room and direction, held in argument1 and argument2; argument3 is
    // the door's state. The count of 2 is the forge's own reset plus the new one.
    const reset_class* door = find_door_reset(1202, 2);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->argument3, 2);  // locked, as the forge's side
    EXPECT_EQ(door_resets(), 2);
    // The forge's side is as it was.
    EXPECT_EQ(forge->exits[0].to_room, 1202);
    EXPECT_EQ(find_door_reset(1201, 0)->argument3, 2);
}

TEST_F(way_back, an_exit_without_a_door_reset_makes_no_door_reset_and_a_stale_one_takes_the_state) {
    remove_yard_exit();
    // Deleting the reset also takes it off door_reset_list, so the empty list below shows that
    // none was made for the yard.
    delete find_door_reset(1201, 0);
    EXPECT_EQ(make_way_back(*forge, 0), way_back_result::made);
    EXPECT_EQ(door_reset_list, nullptr);

    remove_yard_exit();
    reset_class* door = new reset_class('D');
    door->argument1 = 1201;
    door->argument2 = 0;
    door->argument3 = 1;
    // This reset already names the yard's south side, with state 0. It must take the forge's state
    // 1 and not gain a twin, so the count stays at 2.
    reset_class* stale = new reset_class('D');
    stale->argument1 = 1202;
    stale->argument2 = 2;
    stale->argument3 = 0;
    EXPECT_EQ(make_way_back(*forge, 0), way_back_result::made);
    EXPECT_EQ(stale->argument3, 1);
    EXPECT_EQ(door_resets(), 2);
}

TEST_F(way_back, nothing_changes_when_the_room_is_elsewhere_or_already_has_the_exit) {
    forge->exits[1].to_room = 3001;  // east, out of the area
    const struct {
        int direction;
        way_back_result result;
    } cases[] = {
        {0, way_back_result::exit_there},  // the yard's exit south is there
        {1, way_back_result::outside_the_area},
        {3, way_back_result::leads_nowhere},
    };
    remove_yard_exit();
    // An exit that can only be looked at is an exit.
    replace_string(yard->exits[2].direction_description, "The forge.");
    // Comparing the rooms as written catches a change in any field that write_room puts out.
    const std::string forge_before = written(forge), yard_before = written(yard);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        EXPECT_EQ(make_way_back(*forge, c.direction), c.result);
        EXPECT_EQ(written(forge), forge_before);
        EXPECT_EQ(written(yard), yard_before);
        EXPECT_EQ(door_resets(), 1);
    }
}

}  // namespace
