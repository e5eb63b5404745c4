/*
 * Tests the table of hundreds and the dialogue that moves vnums from one hundred to another. The
 * fixture builds records that link themselves into global lists, a test queues keys, screen checks
 * and expected windows on the console, and revnum_area then plays the queue to its end. The checks
 * afterwards read the records through kept pointers or through find_mobile and find_room. The
 * script has to be complete before revnum_area starts, so checks of the screen stand among the
 * keys and not after the call.
 */
#include "menus/revnum.h"

#include <gtest/gtest.h>

#include <string>

#include "model/area_class.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "support/editor_fixture.h"
#include "support/message_window.h"
#include "support/screen_text.h"

namespace {

const char warning[] =
    " *WARNING*: The Area Numbers you are\n Re-Vnumming to must be Unique or Bad\n"
    " Things may happen. Continue(Y/N)?";

TEST(hundred_table, holds_each_hundred_once_and_at_most_sixteen) {
    hundred_table table;
    // 305 and 399 both give the hundred 3, and entries keep the order in which their hundreds were
    // first met: 3, 0, 12.
    for (int16_t number : {305, 399, 0, -1, 7, 1200}) add_hundred(number, table);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].old_hundred, 3);
    EXPECT_EQ(table[1].old_hundred, 0);  // 0, -1 and 7 share the hundred 0
    EXPECT_EQ(table[2].old_hundred, 12);
    EXPECT_EQ(table[0].new_hundred, 3);

    hundred_table full;
    // The vnums run from 105 to 1705; the table is full after 1605, so the hundred 17 gets no
    // entry.
    for (int h = 1; h <= 17; ++h) add_hundred(static_cast<int16_t>(h * 100 + 5), full);
    ASSERT_EQ(full.size(), max_hundreds);
    EXPECT_EQ(full.back().old_hundred, 16);
    full.back().new_hundred = 20;
    // The hundred 16 now maps to 20, and the rest 5 is kept: 20 * 100 + 5 = 2005.
    EXPECT_EQ(remap_vnum(1605, full), 2005);
    EXPECT_EQ(remap_vnum(1705, full), 1705) << "a hundred the table could not hold stays";
}

TEST(hundred_table, remapping_keeps_the_last_two_digits) {
    hundred_table table = {{3, 4}, {0, 5}};
    // remap_vnum itself does move 0, to 500 here; sparing the 0 of a reset is the work of
    // revnum_area. 1200 has no entry and comes back as it was.
    const struct {
        int16_t number;
        int16_t moved;
    } cases[] = {{305, 405}, {399, 499}, {300, 400}, {7, 507}, {0, 500}, {1200, 1200}};
    for (const auto& c : cases) EXPECT_EQ(remap_vnum(c.number, table), c.moved) << c.number;
}

// An area of the hundred 3: a mobile with a shop, a container whose key is an object of
// the area, rooms with exits, and resets, one of whose numbers is 0.
class revnum_dialogue : public editor_test {
protected:
    // The records are made with new and not deleted here: they stand on the global lists, which
    // the destructor of area empties. The pointers are valid until then.
    revnum_dialogue() {
        area.area_number = 3;
        mob = new mob_class(static_cast<int16_t>(305));
        mob->shop = new shop_record;
        mob->shop->keeper = 305;
        chest = new obj_class(static_cast<int16_t>(320));
        // With item type 15, values[2] holds the vnum of a key and has to move along with that
        // key, from 321 to 421.
        chest->item_type = 15;
        chest->values[2] = 321;
        lamp = new obj_class(static_cast<int16_t>(321));
        lamp->values[2] = 330;  // not a container: not a key
        room = new room_class(static_cast<int16_t>(301));
        room->exits[0].to_room = 310;
        room->exits[0].key = 321;
        room->exits[1].to_room = 0;
        room->exits[2].to_room = -1;
        mob_reset = new reset_class('M');
        mob_reset->argument1 = 305;
        mob_reset->argument3 = 0;
        give = new reset_class('G');
        give->argument1 = 321;
        give->argument3 = 301;  // an E or G reset's third number is left alone
        door = new reset_class('D');
        door->argument1 = 301;
    }
    void run_dialogue() {
        revnum_area(area);
        EXPECT_TRUE(con.script_done());
    }
    // The key of an entry, then its new hundred typed.
    void change(char key, const char* hundred) {
        con.key(key);
        con.type(hundred);
        con.key(key_enter);
    }

    area_class area;
    mob_class* mob;
    obj_class* chest;
    obj_class* lamp;
    room_class* room;
    reset_class* mob_reset;
    reset_class* give;
    reset_class* door;
};

TEST_F(revnum_dialogue, moves_every_vnum_and_reference_of_a_hundred) {
    // Runs when the script gets to it, before the first key is read, so it sees the dialogue as it
    // opens.
    con.then([] {
        EXPECT_NE(screen_text(5).find("1. Change Area Number \"3\" to:"), std::string::npos)
            << screen_dump();
        EXPECT_NE(screen_text(6).find("2. Change Area Number \"0\" to:"), std::string::npos)
            << screen_dump();
        EXPECT_NE(screen_text(7).find("V. Do Re-Vnum"), std::string::npos) << screen_dump();
    });
    change('1', "4");
    // A hundred of one digit has its value one column after the label.
    con.then([] { EXPECT_EQ(screen_text(5, 52, 54), "4  ") << screen_dump(); });
    con.key('V');
    expect_message(con, warning);
    con.key('y');
    run_dialogue();

    EXPECT_EQ(area.area_number, 4);
    EXPECT_EQ(mob->vnum, 405);
    EXPECT_EQ(mob->shop->keeper, 405);
    EXPECT_EQ(chest->vnum, 420);
    EXPECT_EQ(chest->values[2], 421);
    EXPECT_EQ(lamp->values[2], 330);
    EXPECT_EQ(room->vnum, 401);
    EXPECT_EQ(room->exits[0].to_room, 410);
    EXPECT_EQ(room->exits[0].key, 421);
    EXPECT_EQ(room->exits[1].to_room, 0);
    EXPECT_EQ(room->exits[2].to_room, -1);
    EXPECT_EQ(mob_reset->argument1, 405);
    EXPECT_EQ(mob_reset->argument3, 0) << "a reset number 0 names no record";
    EXPECT_EQ(give->argument1, 421);
    EXPECT_EQ(give->argument3, 301);
    EXPECT_EQ(door->argument1, 401);
}

TEST_F(revnum_dialogue, the_hundred_0_moves_small_numbers_but_no_reset_number_0_or_below) {
    new mob_class(static_cast<int16_t>(7));
    reset_class* unset = new reset_class('O');
    // One reset carries both cases: 7 belongs to the hundred 0 and becomes 507, while -1 must stay
    // as it is.
    unset->argument1 = 7;
    unset->argument3 = -1;
    // The new mobile stands at the head of the list, so the hundred 0 is met first.
    change('1', "5");
    con.key('v');
    con.key('Y');  // the warning
    run_dialogue();
    EXPECT_NE(find_mobile(507), nullptr);
    EXPECT_EQ(unset->argument1, 507);
    EXPECT_EQ(unset->argument3, -1);
    EXPECT_EQ(mob_reset->argument3, 0);
    EXPECT_EQ(mob->vnum, 305);
    EXPECT_EQ(area.area_number, 3);
}

// 326 is the last hundred that fits whole into sixteen signed bits: 326 * 100 + 99 = 32699, while
// 327 * 100 + 99 = 32799 is beyond 32767.
TEST_F(revnum_dialogue, a_typed_hundred_beyond_326_becomes_326_and_esc_changes_nothing) {
    change('1', "500");
    con.then([] { EXPECT_EQ(screen_text(5, 52, 54), "326") << screen_dump(); });
    con.key('x');  // a key of no entry
    con.key('V');
    expect_message(con, warning);
    // Declining the warning keeps the dialogue open with nothing rewritten, so Esc is still needed
    // to leave it.
    con.key('n');  // back in the dialogue
    con.key(key_escape);
    run_dialogue();
    EXPECT_EQ(mob->vnum, 305);
    EXPECT_EQ(room->exits[0].to_room, 310);
    EXPECT_EQ(area.area_number, 3);
}

TEST_F(revnum_dialogue, a_mapping_that_breaks_the_area_is_refused_and_the_dialogue_stays) {
    new mob_class(static_cast<int16_t>(405));
    // A vnum that is a round hundred: mapped to the hundred 0 it becomes 0 * 100 + 0 = 0, whereas
    // 305 would become 5.
    new room_class(static_cast<int16_t>(300));
    // The new mobile 405 stands first, so the entries are the hundreds 4, 3 and 0.
    change('2', "4");  // mobiles 305 and 405 would share 405
    con.key('V');
    con.key('y');
    expect_message(con, "\n  Mobiles 405 and 305 would share\n  Vnum 405. Nothing was Changed.");
    con.key(key_enter);
    change('2', "0");  // room 300 would get vnum 0, which ends its block
    con.key('V');
    con.key('y');
    expect_message(con, "\n   Room 300 would get Vnum 0.\n        Nothing was Changed.");
    con.key(key_enter);
    // A refusal leaves the entry open to change, so typing 6 replaces the refused 0. Now 305 goes
    // to 605 and 300 to 600, and 405 keeps its number, so no two records meet.
    change('2', "6");  // the hundreds 3 and 4 go to 6 and 4: allowed
    con.key('V');
    con.key('y');
    run_dialogue();
    EXPECT_EQ(mob->vnum, 605);
    EXPECT_NE(find_mobile(405), nullptr);
    EXPECT_NE(find_room(600), nullptr);
}

// Starts with no records, so that a test decides by itself which hundreds the dialogue offers.
class revnum_single : public editor_test {
protected:
    area_class area;
};

TEST_F(revnum_single, one_hundred_is_rewritten_at_once_without_the_warning) {
    area.area_number = 3;
    mob_class* mob = new mob_class(static_cast<int16_t>(305));
    con.key('1');
    con.type("4\r");
    con.key('V');
    revnum_area(area);
    EXPECT_TRUE(con.script_done());
    EXPECT_EQ(mob->vnum, 405);
    EXPECT_EQ(area.area_number, 4);
}

TEST_F(revnum_single, the_tenth_entry_is_chosen_with_a_colon) {
    // Mobiles are linked at the head: made from the last, they stand in order.
    for (int h = 10; h >= 1; --h) new mob_class(static_cast<int16_t>(h * 100 + 1));
    // The first entry stands in row 5, so the tenth is in row 14. Its key is the tenth character
    // after '0', which is ':' because it follows '9' in ASCII.
    con.then([] {
        EXPECT_NE(screen_text(14).find(":. Change Area Number \"10\" to:"), std::string::npos)
            << screen_dump();
    });
    con.key(':');
    con.type("20\r");
    con.key('V');
    con.key('y');
    revnum_area(area);
    EXPECT_TRUE(con.script_done());
    EXPECT_NE(find_mobile(2001), nullptr);
    EXPECT_EQ(find_mobile(1001), nullptr);
}

TEST_F(revnum_single, seventeen_hundreds_offer_the_first_sixteen) {
    for (int h = 17; h >= 1; --h) new mob_class(static_cast<int16_t>(h * 100 + 1));
    // '@' is the sixteenth character after '0' in ASCII and stands in row 4 + 16 = 20. The V line
    // follows at once in row 21, which shows that no seventeenth entry was drawn.
    con.then([] {
        EXPECT_NE(screen_text(20).find("@. Change Area Number \"16\" to:"), std::string::npos)
            << screen_dump();
        EXPECT_NE(screen_text(21).find("V. Do Re-Vnum"), std::string::npos) << screen_dump();
    });
    con.key('@');
    con.type("30\r");
    con.key('V');
    con.key('y');
    revnum_area(area);
    EXPECT_TRUE(con.script_done());
    EXPECT_NE(find_mobile(3001), nullptr);
    EXPECT_NE(find_mobile(1701), nullptr) << "the seventeenth hundred stays";
}

// A new area has the number -1 and no records, so there is no hundred to offer and the message
// takes the place of the dialogue.
TEST_F(revnum_single, an_area_without_numbers_has_no_vnums_to_change) {
    expect_message(con, "\n           No Vnums to Change.");
    con.key(key_enter);
    revnum_area(area);
    EXPECT_TRUE(con.script_done());
}

}  // namespace
