/*
 * Checks object records and the applies they own. Each constructor puts its record at the head of
 * the shared obj_list and the destructor takes it out again, which is why many results of new are
 * not kept. The fixture empties that list after each test, so that records do not carry over into
 * the next one.
 */
#include "model/obj_class.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/owned_string.h"

namespace {

class object_record : public ::testing::Test {
protected:
    void TearDown() override { clear_obj_list(); }
};

TEST_F(object_record, starts_with_the_defaults_at_the_head_of_the_list) {
    obj_class* older = new obj_class(7);
    const obj_class* obj = new obj_class(8);
    EXPECT_EQ(obj_list, obj);
    EXPECT_EQ(obj->next, older);
    EXPECT_EQ(obj->names, nullptr);
    EXPECT_EQ(obj->extra_descriptions, nullptr);
    EXPECT_EQ(obj->object_flags, 0u);
    EXPECT_EQ(obj->wear_flags, 1u);
    EXPECT_EQ(obj->item_type, 5);
    EXPECT_EQ(obj->cost, 1000u);
    EXPECT_EQ(obj->values[0], 0);
    EXPECT_EQ(obj->values[3], 0);
    EXPECT_EQ(obj->weight, 5);
    EXPECT_EQ(obj->applies, nullptr);
    EXPECT_EQ(obj->metallic, 0);
    EXPECT_EQ(obj->two_handed, 0);
    EXPECT_EQ(obj->flammable, 0);
}

TEST_F(object_record, a_new_object_of_the_area_takes_the_first_free_vnum) {
    // Area 12 starts at 12 * 100 = 1200. 1200 and 1201 are taken, so the first gap is 1202, and
    // 501 plays no part. Once 1202 is used, the next creation passes 1203 and gets 1204.
    for (int16_t vnum : {1200, 1201, 1203, 501}) new obj_class(vnum);
    obj_class* created = new obj_class(for_area{12});
    EXPECT_EQ(created->vnum, 1202);
    EXPECT_EQ(obj_list, created);
    EXPECT_EQ((new obj_class(for_area{12}))->vnum, 1204);
}

TEST_F(object_record, find_object_returns_the_first_in_list_order) {
    new obj_class(3001);
    obj_class* newer = new obj_class(3001);
    EXPECT_EQ(find_object(3001), newer);
    EXPECT_EQ(find_object(3002), nullptr);
}

TEST_F(object_record, destruction_frees_what_it_owns_and_unlinks_from_any_place) {
    new obj_class(1);
    // Insertion at the head makes the list 3, 2, 1, so this record has a neighbour on both sides
    // and its removal must join 3 to 1.
    obj_class* middle = new obj_class(2);
    new obj_class(3);
    replace_string(middle->names, "owned");
    append_apply(middle->applies, 1, 2);
    append_apply(middle->applies, 3, 4);
    replace_string(append_extra_description(middle->extra_descriptions)->keywords, "k");
    delete middle;
    std::vector<int16_t> vnums;
    for (const obj_class* obj = obj_list; obj; obj = obj->next) vnums.push_back(obj->vnum);
    EXPECT_EQ(vnums, (std::vector<int16_t>{3, 1}));
}

TEST_F(object_record, applies_are_added_at_the_end) {
    // append_apply takes the list head by reference: the first call sets it, the second leaves it
    // alone.
    apply* list = nullptr;
    apply* first = append_apply(list, 1, 10);
    apply* second = append_apply(list, 27, -3);
    EXPECT_EQ(list, first);
    EXPECT_EQ(first->next, second);
    EXPECT_EQ(second->location, 27);
    EXPECT_EQ(second->modifier, -3);
    EXPECT_EQ(second->next, nullptr);
    free_applies(list);
    EXPECT_EQ(list, nullptr);
}

}  // namespace
