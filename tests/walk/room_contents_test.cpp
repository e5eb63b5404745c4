#include "walk/room_contents.h"

#include <gtest/gtest.h>

#include "model/obj_class.h"
#include "model/room_class.h"
#include "walk_fixture.h"

namespace {

using room_contents_test = walk_test;

TEST_F(room_contents_test, objects_on_the_floor_by_keyword_and_count) {
    struct case_t {
        int16_t room;
        const char* word;
        int16_t count;
        int found;  // the object's vnum, 0 for none
    } cases[] = {
        // Unlike "look", the search starts its count at the objects: the guard mobile of
        // the room does not use up the first match.
        {3000, "guard", 1, 3003},
        {3000, "guard", 2, 3004},
        {3000, "guard", 3, 0},
        {3000, "sack", 1, 3000},
        {3000, "Guard", 1, 0},
        {3000, "bread", 1, 0},  // on the floor of another room
        {3002, "loaf", 1, 3002},
        {3000, "sword", 1, 0},  // only inside the bag and in a statue's extra description
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << "." << c.word << " in " << c.room);
        const obj_class* obj = find_object_in_room({c.word, c.count}, find_room(c.room));
        EXPECT_EQ(obj ? obj->vnum : 0, c.found);
    }
}

}  // namespace
