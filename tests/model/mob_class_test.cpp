/*
 * Checks the mobile record itself, apart from any file: its defaults, its place in the global
 * mob_list, the choice of a new vnum, the search, the destruction and the copying. Constructing a
 * mobile links it at the head of the list and destroying it unlinks it, so the tests often drop
 * the pointer that new returns and reach the records through the list. The fixture deletes what is
 * left after each test.
 */
#include "model/mob_class.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/owned_string.h"

namespace {

class mobile_record : public ::testing::Test {
protected:
    void TearDown() override { clear_mob_list(); }

    std::vector<int16_t> vnums_in_list() const {
        std::vector<int16_t> vnums;
        for (const mob_class* mob = mob_list; mob; mob = mob->next) vnums.push_back(mob->vnum);
        return vnums;
    }
};

TEST_F(mobile_record, starts_with_the_defaults_at_the_head_of_the_list) {
    new mob_class(7);
    const mob_class* mob = new mob_class(8);
    EXPECT_EQ(vnums_in_list(), (std::vector<int16_t>{8, 7}));
    EXPECT_EQ(mob->names, nullptr);
    EXPECT_EQ(mob->look_description, nullptr);
    EXPECT_EQ(mob->affect_flags, 0u);
    EXPECT_EQ(mob->action_flags, 0u);
    EXPECT_EQ(mob->level, 1);
    EXPECT_EQ(mob->alignment, 0);
    EXPECT_EQ(mob->sex, 1);
    EXPECT_EQ(mob->special_function, nullptr);
    EXPECT_EQ(mob->shop, nullptr);
    EXPECT_EQ(mob->animal, 0);
    EXPECT_EQ(mob->no_wear, 0);
    // These two defaults are the pair for which write_mobile leaves out the L line.
    EXPECT_EQ(mob->languages_known, 32768u);
    EXPECT_EQ(mob->preferred_language, 65535u);
}

// The search starts at the area number times 100 and takes the first gap: with 500, 501 and 503 in
// use, area 5 gets 502. Vnums below the start, such as 499, do not count, and the order of the
// list does not matter.
TEST_F(mobile_record, a_new_mobile_of_the_area_takes_the_first_free_vnum) {
    struct vnum_case {
        int16_t area_number;
        std::vector<int16_t> existing;
        int16_t expected;
    } cases[] = {
        {5, {}, 500},
        {5, {501, 500, 503}, 502},
        {5, {499, 400}, 500},
        {0, {0, 1}, 2},
    };
    for (const vnum_case& c : cases) {
        SCOPED_TRACE(c.area_number);
        // Without this the mobiles of earlier cases would still hold their vnums, and the third
        // case could not get 500 again.
        clear_mob_list();
        for (int16_t vnum : c.existing) new mob_class(vnum);
        mob_class* created = new mob_class(for_area{c.area_number});
        EXPECT_EQ(created->vnum, c.expected);
        EXPECT_EQ(mob_list, created);
    }
}

// With 300 to 399 all in use, area 3 gets 400, a number beyond its own hundred, rather than a
// failure.
TEST_F(mobile_record, the_free_vnum_search_passes_the_hundred) {
    for (int vnum = 300; vnum < 400; ++vnum) new mob_class(static_cast<int16_t>(vnum));
    EXPECT_EQ((new mob_class(for_area{3}))->vnum, 400);
}

// Two mobiles may share a vnum. The search runs from the head, so the newer one hides the older
// until it is deleted.
TEST_F(mobile_record, find_mobile_returns_the_first_in_list_order) {
    mob_class* older = new mob_class(501);
    new mob_class(502);
    mob_class* newer = new mob_class(501);
    EXPECT_EQ(find_mobile(501), newer);
    delete newer;
    EXPECT_EQ(find_mobile(501), older);
    EXPECT_EQ(find_mobile(503), nullptr);
}

TEST_F(mobile_record, destruction_unlinks_from_any_place_and_frees_the_shop) {
    new mob_class(1);
    mob_class* middle = new mob_class(2);
    new mob_class(3);
    // The shop belongs to the mobile from here on and goes with it; the test does not free it.
    middle->shop = new shop_record;
    replace_string(middle->names, "owned");
    delete middle;
    EXPECT_EQ(vnums_in_list(), (std::vector<int16_t>{3, 1}));
    // Deleting the head must also move mob_list on to the next record.
    delete mob_list;
    EXPECT_EQ(vnums_in_list(), (std::vector<int16_t>{1}));
}

TEST_F(mobile_record, copy_from_copies_all_but_next_vnum_and_shop) {
    // Both mobiles are locals, destroyed when the test body ends and so unlinked before TearDown
    // clears the list.
    mob_class source(501);
    replace_string(source.names, "wren");
    replace_string(source.short_description, "a wren");
    replace_string(source.long_description, "A wren hops.");
    replace_string(source.special_function, "spec_one_spell");
    replace_string(source.spell_name, "bolt");
    source.affect_flags = 6;
    source.action_flags = 9;
    source.level = 20;
    source.alignment = -500;
    source.sex = 2;
    source.animal = 1;
    source.no_wear = 1;
    source.languages_known = 3;
    source.preferred_language = 4;
    source.shop = new shop_record;

    mob_class copy(600);
    // A null in the source must replace a string already set in the copy, not leave it standing.
    replace_string(copy.look_description, "replaced by the source's null");
    copy.copy_from(source);

    EXPECT_EQ(copy.vnum, 600);
    EXPECT_EQ(copy.shop, nullptr);
    // The copy was made last, so it stands right before the source; copying must not disturb that
    // link.
    EXPECT_EQ(copy.next, &source);
    EXPECT_STREQ(copy.names, "wren");
    // Each mobile needs a string of its own, because each frees its strings when destroyed.
    EXPECT_NE(copy.names, source.names);
    EXPECT_STREQ(copy.short_description, "a wren");
    EXPECT_STREQ(copy.long_description, "A wren hops.");
    EXPECT_EQ(copy.look_description, nullptr);
    EXPECT_STREQ(copy.special_function, "spec_one_spell");
    EXPECT_NE(copy.special_function, source.special_function);
    EXPECT_STREQ(copy.spell_name, "bolt");
    EXPECT_EQ(copy.affect_flags, 6u);
    EXPECT_EQ(copy.action_flags, 9u);
    EXPECT_EQ(copy.level, 20);
    EXPECT_EQ(copy.alignment, -500);
    EXPECT_EQ(copy.sex, 2);
    EXPECT_EQ(copy.animal, 1);
    EXPECT_EQ(copy.no_wear, 1);
    EXPECT_EQ(copy.languages_known, 3u);
    EXPECT_EQ(copy.preferred_language, 4u);
}

}  // namespace
