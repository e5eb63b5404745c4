/*
 * Checks how resets enter, leave and are found in the global lists. M, E and G resets share one
 * list, while O, P, D and R have a list each; construction links a reset at the tail, or behind a
 * given reset, and destruction unlinks it. A group is not stored anywhere: it is the run of E and
 * G resets after an M, so each insertion or removal can change who owns what. Most checks compare
 * a list written out as text.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/record_editing.h"
#include "support/area_records_fixture.h"

namespace {

using reset_lists = area_records_test;

// The list as type letters and first numbers, e.g. "M1 E2 G3".
std::string list_text(const reset_class* list) {
    std::string text;
    for (const reset_class* reset = list; reset; reset = reset->next) {
        if (!text.empty()) text += ' ';
        text += reset->type + std::to_string(reset->argument1);
    }
    return text;
}

// The reset links itself into the list for its type, so callers may drop the pointer.
reset_class* make_reset(char type, int16_t argument1) {
    reset_class* reset = new reset_class(type);
    reset->argument1 = argument1;
    return reset;
}

TEST_F(reset_lists, each_type_joins_the_tail_of_its_list_with_the_default_numbers) {
    const char* types = "MEGOPDRMOPDR";
    // The index becomes the first number, so the texts below show the order of creation: the
    // second M is at index 7 and reads "M7".
    for (int i = 0; types[i]; ++i) make_reset(types[i], static_cast<int16_t>(i));
    EXPECT_EQ(list_text(mob_reset_list), "M0 E1 G2 M7");
    EXPECT_EQ(list_text(obj_reset_list), "O3 O8");
    EXPECT_EQ(list_text(put_reset_list), "P4 P9");
    EXPECT_EQ(list_text(door_reset_list), "D5 D10");
    EXPECT_EQ(list_text(r_reset_list), "R6 R11");
    reset_class fresh('O');
    EXPECT_EQ(fresh.next, nullptr);
    EXPECT_EQ(fresh.argument1, 0);
    EXPECT_EQ(fresh.argument2, 1);
    EXPECT_EQ(fresh.argument3, 0);
}

TEST_F(reset_lists, reset_of_an_unknown_type_joins_no_list) {
    {
        reset_class stray('X');
        EXPECT_EQ(stray.next, nullptr);
        for (reset_class* list :
             {mob_reset_list, obj_reset_list, put_reset_list, door_reset_list, r_reset_list})
            EXPECT_EQ(list, nullptr);
    }
    // Made after the block has destroyed the stray reset, so it also shows that destroying an
    // unlisted reset leaves the lists usable.
    make_reset('M', 1);
    EXPECT_EQ(list_text(mob_reset_list), "M1");
}

TEST_F(reset_lists, reset_made_after_a_mobile_reset_leads_its_group) {
    reset_class* first = make_reset('M', 1);
    make_reset('G', 2);
    make_reset('M', 3);
    (new reset_class('E', first))->argument1 = 4;
    EXPECT_EQ(list_text(mob_reset_list), "M1 E4 G2 M3");
    make_reset('G', 5);  // still goes to the tail
    EXPECT_EQ(list_text(mob_reset_list), "M1 E4 G2 M3 G5");
}

TEST_F(reset_lists, tail_stays_right_after_the_last_reset_is_destroyed_or_passed) {
    make_reset('O', 1);
    reset_class* last = make_reset('O', 2);
    // The tail has to step back to O1 here, or O3 would be linked behind a destroyed reset.
    delete last;
    make_reset('O', 3);
    EXPECT_EQ(list_text(obj_reset_list), "O1 O3");
    reset_class* mobile = make_reset('M', 4);
    (new reset_class('G', mobile))->argument1 = 5;
    // G5 was inserted behind the last reset and so became the tail. If M4 were still taken for the
    // tail, linking M6 there would lose G5.
    make_reset('M', 6);
    EXPECT_EQ(list_text(mob_reset_list), "M4 G5 M6");
    clear_reset_lists();
    make_reset('O', 7);
    EXPECT_EQ(list_text(obj_reset_list), "O7");
}

TEST_F(reset_lists, destroying_a_mobile_reset_hands_its_group_to_the_previous_one) {
    make_reset('M', 1);
    reset_class* second = make_reset('M', 2);
    make_reset('E', 3);
    make_reset('G', 4);
    // Plain deletion unlinks the one reset; E3 and G4 stay and now follow M1, which makes them
    // part of its group.
    delete second;
    EXPECT_EQ(list_text(mob_reset_list), "M1 E3 G4");
}

TEST_F(reset_lists, deleting_a_mobile_reset_takes_its_group_and_leaves_the_neighbours) {
    struct delete_case {
        const char* name;
        const char* types;
        int doomed;  // index into types
        const char* left;
    };
    const delete_case cases[] = {
        {"first group", "GMEMGME", 1, "G0 M3 G4 M5 E6"},
        {"middle group", "GMEMGME", 3, "G0 M1 E2 M5 E6"},
        {"last group", "GMEMGME", 5, "G0 M1 E2 M3 G4"},
        {"mobile reset without a group", "GMEMME", 3, "G0 M1 E2 M4 E5"},
    };
    for (const delete_case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_reset_lists();
        reset_class* resets[8] = {};
        for (int i = 0; c.types[i]; ++i)
            resets[i] = make_reset(c.types[i], static_cast<int16_t>(i));
        // Unlike delete, this takes the E and G resets up to the next M as well: index 3 of
        // "GMEMGME" removes M3 and G4 and stops at M5. G0 has no mobile reset before it and stays.
        remove_mob_reset(*resets[c.doomed]);
        EXPECT_EQ(list_text(mob_reset_list), c.left);
    }
}

TEST_F(reset_lists, find_door_reset_returns_the_first_match_of_room_and_direction) {
    make_reset('D', 10)->argument2 = 1;
    reset_class* first = make_reset('D', 10);
    first->argument2 = 2;
    make_reset('D', 10)->argument2 = 2;
    make_reset('D', 11)->argument2 = 3;
    make_reset('O', 10)->argument2 = 3;
    // The third door reset has the same room and direction, so the earlier one must win.
    EXPECT_EQ(find_door_reset(10, 2), first);
    EXPECT_EQ(find_door_reset(11, 3), door_reset_list->next->next->next);
    // Only the O reset has 10 and 3, and it is in another list.
    EXPECT_EQ(find_door_reset(10, 3), nullptr);
    EXPECT_EQ(find_door_reset(12, 1), nullptr);
}

TEST_F(reset_lists, clearing_empties_all_five_lists) {
    const char* types = "MEGOPDR";
    for (int i = 0; types[i]; ++i) make_reset(types[i], 0);
    clear_reset_lists();
    for (reset_class* list :
         {mob_reset_list, obj_reset_list, put_reset_list, door_reset_list, r_reset_list})
        EXPECT_EQ(list, nullptr);
}

}  // namespace
