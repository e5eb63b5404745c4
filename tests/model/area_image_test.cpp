/*
 * Checks that an area_image captures an area together with the global record lists, and that
 * restore_image rebuilds both from it. One test clears a richly filled area and restores it, one
 * does the same with fixture files, and one applies single changes and restores the images from
 * before and after. Equality is judged by taking a second image and, in the first two tests, also
 * by the bytes the area saves as, which would show a loss that the image comparison itself
 * overlooks.
 */
#include "model/area_image.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/owned_string.h"
#include "model/area_writer.h"
#include "model/help_class.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "platform/memory_console.h"
#include "support/area_file_loading.h"
#include "support/temp_folder.h"

namespace {

std::string saved(area_class& area) {
    return area_file_bytes(area);
}

// Rooms, mobiles and objects listed out of vnum order, with every kind of owned part.
void make_rich_area(area_class& area) {
    // Lets the function be called repeatedly on one area: records from the last call would
    // otherwise stay in the global lists beside the new ones.
    area.clear();
    replace_string(area.name, "Rich");
    replace_string(area.author, "Wren");
    replace_string(area.file_name, "RICH.ARE");
    area.area_number = 12;
    // A new mobile goes to the front of its list, so this creation order gives 1202, 1201, 1203,
    // which is neither ascending nor descending. An image that sorted by vnum would be caught.
    for (int16_t vnum : {1203, 1201, 1202}) {
        mob_class* mob = new mob_class(vnum);
        replace_string(mob->short_description, "mob " + std::to_string(vnum));
        replace_string(mob->look_description, "");  // empty, not null
    }
    find_mobile(1201)->shop = new shop_record;
    find_mobile(1201)->shop->buy_types[3] = 9;
    replace_string(find_mobile(1202)->special_function, "spec_one_spell");
    replace_string(find_mobile(1202)->spell_name, "armor");
    for (int16_t vnum : {1209, 1200}) {
        obj_class* obj = new obj_class(vnum);
        // The length 9 is 4 + 1 + 4; without it std::string would stop at the zero byte and hold
        // only "zero".
        replace_string(obj->names, std::string("zero\0byte", 9));
        append_apply(obj->applies, 1, 2);
        append_apply(obj->applies, 3, -4);
        append_extra_description(obj->extra_descriptions)->keywords = copy_string("rune");
    }
    for (int16_t vnum : {1205, 1204}) {
        room_class* room = new room_class(vnum);
        replace_string(room->title, "room " + std::to_string(vnum));
        room->exits[2].to_room = 1204;
        replace_string(room->exits[2].door_name, "gate");
        append_extra_description(room->extra_descriptions)->description = copy_string("dust");
    }
    find_room(1204)->trigger = new room_trigger("trig", 3, 'L');
    replace_string(find_room(1205)->rspec, "rspec_dark");
    replace_string((new help_class(5))->keywords, "BOOK");
    for (char type : {'M', 'G', 'O', 'P', 'D', 'R', 'M'}) (new reset_class(type))->argument1 = 7;
}

class area_image_test : public ::testing::Test {
protected:
    memory_console con;
    temp_folder folder;
    area_class area;
};

TEST_F(area_image_test, restoring_gives_back_the_same_records_in_the_same_order) {
    make_rich_area(area);
    // Taken before the clear, so the image has to hold copies of its own; pointers into the area's
    // records would dangle by the time of the restore.
    const area_image image = take_image(area);
    const std::string bytes = saved(area);
    const int16_t mob_order[] = {1202, 1201, 1203};

    area.clear();
    restore_image(area, image);
    EXPECT_EQ(take_image(area), image);
    EXPECT_EQ(saved(area), bytes);
    int i = 0;
    for (mob_class* mob = mob_list; mob; mob = mob->next) EXPECT_EQ(mob->vnum, mob_order[i++]);
    // Catches a list that came back too short, which the loop alone would let pass.
    EXPECT_EQ(i, 3);
    // Compares by length, since a C string comparison would end at the zero byte and miss "byte".
    EXPECT_EQ(owned_bytes(obj_list->names), std::string("zero\0byte", 9));
    // Empty and null are different states that the image has to keep apart: look_description was
    // set to "", while long_description was not set at all.
    EXPECT_STREQ(find_mobile(1201)->look_description, "");
    EXPECT_EQ(find_mobile(1201)->long_description, nullptr);
    EXPECT_STREQ(find_room(1204)->trigger->name, "trig");
    EXPECT_EQ(mob_reset_list->next->type, 'G');
    EXPECT_EQ(r_reset_list->type, 'R');
}

TEST_F(area_image_test, every_fixture_file_comes_back_as_it_was_loaded) {
    for (const char* name : {"structure", "mobiles", "rooms", "resets", "line_feeds"}) {
        SCOPED_TRACE(name);
        load_area_text(area,
                       read_source_file("tests/model/fixtures/" + std::string(name) + ".are"));
        const area_image image = take_image(area);
        const std::string bytes = saved(area);
        // Empties the area so that the comparisons below cannot succeed on records left over from
        // the load.
        area.clear();
        restore_image(area, image);
        EXPECT_EQ(saved(area), bytes);
        EXPECT_EQ(take_image(area), image);
    }
}

// Each change of a field: the image must see it, and restoring the earlier image must take
// it back (a field the image forgot would fail here).
TEST_F(area_image_test, a_change_of_any_field_is_seen_and_taken_back) {
    // A change must set a value that make_rich_area does not leave behind, or the first check
    // fails: buy_types[3] is 9 there, so the shop case writes to buy_types[4]. The functions run
    // after the table is built, on records made anew for each case, so they look them up through
    // the global lists when called.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"area name", [&] { replace_string(area.name, "Other"); }},
        {"area file name", [&] { free_string(area.file_name); }},
        {"area levels", [&] { area.high_level = 40; }},
        {"area flags", [&] { area.area_flags = 3; }},
        {"line ends", [&] { area.crlf_line_ends = true; }},
        {"mobile order", [] { mob_list->next->vnum = 1200; }},
        {"mobile level", [] { find_mobile(1203)->level = 30; }},
        {"mobile languages", [] { find_mobile(1203)->preferred_language = 2; }},
        {"mobile no_wear", [] { find_mobile(1203)->no_wear = 1; }},
        {"mobile spell", [] { replace_string(find_mobile(1202)->spell_name, "bless"); }},
        {"shop hours", [] { find_mobile(1201)->shop->close_hour = 20; }},
        {"shop buy type", [] { find_mobile(1201)->shop->buy_types[4] = 2; }},
        {"shop removed",
         [] {
             // The shop hangs from a plain pointer in the mobile, so the pointer has to be nulled
             // after the delete, or taking the next image would read freed memory.
             delete find_mobile(1201)->shop;
             find_mobile(1201)->shop = nullptr;
         }},
        {"object cost", [] { obj_list->cost = 5; }},
        {"object value", [] { obj_list->values[3] = 5; }},
        {"object flammable", [] { obj_list->flammable = 1; }},
        {"apply modifier", [] { obj_list->applies->next->modifier = 9; }},
        {"apply added", [] { append_apply(obj_list->applies, 5, 5); }},
        {"object extra text", [] { replace_string(obj_list->extra_descriptions->keywords, "x"); }},
        {"room sector", [] { room_list->sector_type = 4; }},
        {"exit key", [] { room_list->exits[2].key = 1209; }},
        {"exit keywords", [] { replace_string(room_list->exits[5].door_keywords, "hatch"); }},
        {"room rspec", [] { free_string(find_room(1205)->rspec); }},
        {"trigger letter", [] { find_room(1204)->trigger->letter = 'K'; }},
        {"room extra", [] { free_extra_descriptions(room_list->extra_descriptions); }},
        {"help level", [] { help_list->level = 9; }},
        {"reset number", [] { mob_reset_list->next->argument2 = 4; }},
        {"reset removed", [] { delete door_reset_list; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from the same area, so that changes do not add up and a removed shop or
        // reset is there again for the next case.
        make_rich_area(area);
        const area_image before = take_image(area);
        c.change();
        const area_image after = take_image(area);
        EXPECT_NE(after, before);
        // Restores over the changed area with no clear in between, so the records already present
        // have to be replaced, not added to.
        restore_image(area, before);
        EXPECT_EQ(take_image(area), before);
        // Goes forward again, as a redo would: in "shop removed" the first restore brings the shop
        // back and this one has to take it away.
        restore_image(area, after);
        EXPECT_EQ(take_image(area), after);
    }
}

}  // namespace
