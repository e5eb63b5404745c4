/*
 * Checks how rooms are created, found, copied and destroyed. A room enters the shared room_list at
 * the head when constructed and leaves it when deleted, so the list order is newest first and
 * lookups by vnum prefer the newest. The tests use this order both to predict results and to reach
 * the room made last. A room owns its strings, trigger and extra descriptions, so a copy must get
 * its own and deletion must release them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/owned_string.h"
#include "support/area_records_fixture.h"

namespace {

using room_records = area_records_test;

// Walks from the head, so the vnums come out newest first.
std::vector<int16_t> vnums_in_list() {
    std::vector<int16_t> vnums;
    for (const room_class* room = room_list; room; room = room->next) vnums.push_back(room->vnum);
    return vnums;
}

TEST_F(room_records, new_room_takes_the_first_free_vnum_of_its_hundred_and_starts_empty) {
    struct vnum_case {
        const char* name;
        std::vector<int> existing;
        int16_t area_number;
        int16_t expected;
    };
    std::vector<int> full_hundred;
    // Takes all of 300 to 399, so the search for a free vnum has to go on past the hundred and
    // ends at 400, which belongs to the next area's range.
    for (int vnum = 300; vnum <= 399; ++vnum) full_hundred.push_back(vnum);
    const vnum_case cases[] = {
        {"no rooms", {}, 3, 300},
        {"a gap", {300, 302}, 3, 301},
        {"a full hundred spills over", full_hundred, 3, 400},
        {"rooms of other hundreds do not count", {299, 400, 12}, 3, 300},
    };
    for (const vnum_case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_editing_state();
        for (int vnum : c.existing) new room_class(static_cast<int16_t>(vnum));
        // for_area selects the constructor that chooses a vnum from an area number. A plain
        // int16_t would be taken as the vnum itself, giving room 3 instead of room 300.
        room_class* room = new room_class(for_area{c.area_number});
        EXPECT_EQ(room->vnum, c.expected);
        EXPECT_EQ(room_list, room);
    }
    // The last case is not followed by a reset, so the head is still the room it created, and the
    // default values are checked on that one.
    const room_class* room = room_list;
    EXPECT_EQ(room->title, nullptr);
    EXPECT_EQ(room->description, nullptr);
    EXPECT_EQ(room->rspec, nullptr);
    EXPECT_EQ(room->trigger, nullptr);
    EXPECT_EQ(room->extra_descriptions, nullptr);
    EXPECT_EQ(room->flags, 0u);
    EXPECT_EQ(room->sector_type, 1);
    for (const room_exit& exit : room->exits) {
        EXPECT_FALSE(exit.is_present());
        EXPECT_EQ(exit.key, 0);
        EXPECT_EQ(exit.door_type, 0);
        EXPECT_EQ(exit.door_keywords, nullptr);
        EXPECT_EQ(exit.door_name, nullptr);
    }
}

TEST_F(room_records, find_room_returns_the_shared_vnum_nearest_the_head) {
    new room_class(int16_t{10});
    room_class* older = new room_class(int16_t{20});
    // Shares vnum 20 with the room before it and hides that one, being nearer the head. Deleting
    // it must bring the older room back into view, not make the vnum disappear.
    room_class* newer = new room_class(int16_t{20});
    EXPECT_EQ(find_room(20), newer);
    delete newer;
    EXPECT_EQ(find_room(20), older);
    EXPECT_EQ(find_room(30), nullptr);
}

TEST_F(room_records, destroying_a_room_unlinks_it_from_any_place_in_the_list) {
    const int16_t positions[] = {1, 2, 3};  // tail, middle, head of the list 3, 2, 1
    for (int16_t doomed : positions) {
        SCOPED_TRACE(doomed);
        reset_editing_state();
        // Indexed by vnum for easy reading, so slot 0 stays null and is not used.
        room_class* rooms[4] = {};
        for (int16_t vnum = 1; vnum <= 3; ++vnum) rooms[vnum] = new room_class(vnum);
        delete rooms[doomed];
        std::vector<int16_t> expected;
        // Counts down because the list runs 3, 2, 1. With 2 removed, for example, the expected
        // order is 3, 1.
        for (int16_t vnum = 3; vnum >= 1; --vnum)
            if (vnum != doomed) expected.push_back(vnum);
        EXPECT_EQ(vnums_in_list(), expected);
    }
}

TEST_F(room_records, clearing_destroys_every_room_with_all_it_owns) {
    // Gives each room something of several owned kinds: plain strings, a trigger, a string inside
    // an exit and an extra description. The vnum also serves as the exit index, and 1 to 3 are
    // within the six directions.
    for (int16_t vnum = 1; vnum <= 3; ++vnum) {
        room_class* room = new room_class(vnum);
        room->title = copy_string("t");
        room->rspec = copy_string("rspec_x");
        room->trigger = new room_trigger("trap", 2, 'P');
        room->exits[vnum].door_name = copy_string("door");
        append_extra_description(room->extra_descriptions)->keywords = copy_string("k");
    }
    clear_room_list();
    EXPECT_EQ(room_list, nullptr);  // and leak detection sees nothing left
}

TEST_F(room_records, copy_takes_texts_flags_and_extra_descriptions_but_no_exits_or_trigger) {
    room_class* source = new room_class(int16_t{500});
    source->title = copy_string("Garden");
    source->description = copy_string("Roses.\nMore roses.");
    source->rspec = copy_string("rspec_bloom");
    // Sets the highest of the 32 bits, so the copy would show it if the flags passed through a
    // narrower type.
    source->flags = 0x80000004u;
    source->sector_type = 3;
    source->trigger = new room_trigger("gate", 0, 'A');
    source->exits[0].to_room = 501;
    source->exits[0].direction_description = copy_string("North.");
    const char* keywords[] = {"rose", "bench", "fountain"};
    for (const char* k : keywords) {
        extra_description* entry = append_extra_description(source->extra_descriptions);
        entry->keywords = copy_string(k);
        entry->description = copy_string(std::string("A ") + k + ".");
    }
    // Vnum 500 is taken by the source, so the target gets 501. The copy must leave that number
    // alone, since two rooms would otherwise share 500.
    room_class* target = new room_class(for_area{5});
    copy_room_from(target, source);

    EXPECT_EQ(target->vnum, 501);
    EXPECT_STREQ(target->title, "Garden");
    // Equal text at a different address: sharing the pointer would leave the target with freed
    // memory once the source is deleted.
    EXPECT_NE(target->title, source->title);
    EXPECT_STREQ(target->description, source->description);
    EXPECT_STREQ(target->rspec, "rspec_bloom");
    EXPECT_EQ(target->flags, 0x80000004u);
    EXPECT_EQ(target->sector_type, 3);
    EXPECT_EQ(target->trigger, nullptr);
    for (const room_exit& exit : target->exits) EXPECT_FALSE(exit.is_present());
    // Follows the copied chain in step with the keywords, which proves the order is kept; the null
    // check after the loop proves that nothing extra was added.
    const extra_description* copied = target->extra_descriptions;
    for (const char* k : keywords) {
        ASSERT_NE(copied, nullptr);
        EXPECT_STREQ(copied->keywords, k);
        EXPECT_STREQ(copied->description, (std::string("A ") + k + ".").c_str());
        copied = copied->next;
    }
    EXPECT_EQ(copied, nullptr);
    delete source;  // the copy owns its own strings
    EXPECT_STREQ(target->extra_descriptions->keywords, "rose");
}

// Null texts have to stay null in the copy and not turn into empty strings, which the reader
// treats as a different state.
TEST_F(room_records, copy_of_a_room_without_texts_leaves_them_unset) {
    room_class* source = new room_class(int16_t{1});
    room_class* target = new room_class(int16_t{2});
    copy_room_from(target, source);
    EXPECT_EQ(target->title, nullptr);
    EXPECT_EQ(target->description, nullptr);
    EXPECT_EQ(target->rspec, nullptr);
    EXPECT_EQ(target->extra_descriptions, nullptr);
}

TEST(directions, opposites_pair_up) {
    // The first four directions pair at a distance of two, 0 with 2 and 1 with 3, but 4 and 5 pair
    // with each other, so a single "add two" rule would not cover the table.
    const int expected[direction_count] = {2, 3, 0, 1, 5, 4};
    for (int d = 0; d < direction_count; ++d) EXPECT_EQ(opposite_direction(d), expected[d]) << d;
}

}  // namespace
