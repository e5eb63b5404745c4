/*
 * Checks the shop editor on a mobile with a shop: the values in its window, the field that each
 * key changes and the result it returns. keeper() gives each test the same starting shop, and the
 * expected numbers are counted from its values. Keys and callbacks are queued on con before
 * edit_shop runs; Esc or '*' at the end of the script makes it return, and the shop record is then
 * read directly.
 */
#include "editors/shop_editor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "base/owned_string.h"
#include "model/mob_class.h"
#include "support/editor_fixture.h"
#include "support/key_script.h"
#include "support/screen_runs.h"
#include "ui/editor_results.h"

namespace {

class shop_editor : public editor_test {
protected:
    // A keeper whose shop buys Weapon, nothing, Armor, nothing (below 0) and Scroll.
    static mob_class& keeper() {
        mob_class& mob = *new mob_class(int16_t{1234});
        replace_string(mob.short_description, "the armourer");
        // The values below are, in order, the keeper's number, the race, the five buy types, the
        // opening hour and the closing hour.
        mob.shop = new shop_record;
        *mob.shop = {1234, 2, {5, 0, 9, -1, 2}, 6, 21};
        return mob;
    }
};

TEST_F(shop_editor, shows_the_values_in_the_window) {
    // Each run gives the text, column, row, colour and last column. The buy types 0 and -1 both
    // read "(None)".
    const screen_run runs[] = {
        {"#1234: the armourer", 30, 9, 15, 63},
        {"Weapon", 31, 10, 15, 63},
        {"(None)", 31, 11, 15, 63},
        {"Armor", 31, 12, 15, 63},
        {"(None)", 31, 13, 15, 63},
        {"Scroll", 31, 14, 15, 63},
        {"6", 32, 15, 15, 58},
        {"21", 33, 16, 15, 58},
        {"Dwarf", 27, 17, 15, 63},
    };
    mob_class& mob = keeper();
    con.then([&] {
        for (const screen_run& run : runs) expect_on_screen(run);
    });
    con.key(key_escape);
    EXPECT_EQ(edit_shop(mob), edit_leave);
}

TEST_F(shop_editor, the_shopkeeper_is_the_mobile_edited_not_the_first_with_its_vnum) {
    mob_class& mob = keeper();
    // Joins the front of the mobile list when constructed, so a lookup by number 1234 would find
    // the twin and show the wrong name.
    mob_class twin(int16_t{1234});  // first in the list now
    replace_string(twin.short_description, "the twin");
    std::string shown;
    con.then([&] { shown = screen_text(9, 30, 63); });
    con.key(key_escape);
    edit_shop(mob);
    EXPECT_EQ(shown, "#1234: the armourer" + std::string(15, ' '));
}

TEST_F(shop_editor, key_cases) {
    struct key_case {
        const char* name;
        const char* keys;
        int result;
        std::function<void(const shop_record&)> expect;
    };
    // Picks count from the keeper's values: key 5 opens on type 2, so one step down stores 3, and
    // race 2 becomes 3 the same way. In "6999" the 6 opens the hour and the field keeps two of the
    // three nines, giving 99.
    const key_case cases[] = {
        {"(None) in the picker stores 0", "1{PgUp}{Enter}{Esc}", edit_leave,
         [](const shop_record& s) { EXPECT_EQ(s.buy_types[0], 0); }},
        {"a buy type of 0 opens on (None); the entry below it is the first type",
         "2{Down}{Enter}{Esc}", edit_leave,
         [](const shop_record& s) { EXPECT_EQ(s.buy_types[1], 1); }},
        {"each of keys 1 to 5 picks its own buy type", "5{Down}{Enter}{Esc}", edit_leave,
         [](const shop_record& s) {
             EXPECT_EQ(s.buy_types[4], 3);
             // Picking the fifth type must not turn the untouched -1 into 0, though both show as
             // "(None)".
             EXPECT_EQ(s.buy_types[3], -1);
         }},
        {"Esc in an hour keeps it", "6{Esc}7{Enter}{Esc}", edit_leave,
         [](const shop_record& s) {
             EXPECT_EQ(s.open_hour, 6);
             EXPECT_EQ(s.close_hour, 21);
         }},
        {"hours take any two digits", "6999{Enter}70{Enter}{Esc}", edit_leave,
         [](const shop_record& s) {
             EXPECT_EQ(s.open_hour, 99);
             EXPECT_EQ(s.close_hour, 0);
         }},
        {"the race comes from races.lst, without (None)", "8{Down}{Enter}{Esc}", edit_leave,
         [](const shop_record& s) { EXPECT_EQ(s.race, 3); }},
        {"* asks for the deletion and keeps the changes", "68{Enter}*", edit_delete,
         [](const shop_record& s) { EXPECT_EQ(s.open_hour, 8); }},
        {"Down and Delete act as nothing", "{Down}{Del}{Esc}", edit_leave,
         [](const shop_record& s) { EXPECT_EQ(s.buy_types[0], 5); }},
    };
    for (const key_case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new keeper for each case, deleted at the end of the pass, keeps one case's changes out
        // of the next.
        mob_class& mob = keeper();
        queue_keys(con, c.keys);
        EXPECT_EQ(edit_shop(mob), c.result);
        EXPECT_TRUE(con.script_done());
        // The shop is still there after '*': edit_delete only asks the caller to delete it.
        c.expect(*mob.shop);
        delete &mob;
    }
}

TEST_F(shop_editor, a_missing_race_list_is_reported_and_the_race_kept) {
    // The race name is looked up in this file, so without it race 2 shows as "(Unknown)" and key 8
    // brings a message instead of a picker.
    std::remove("RACES.LST");
    mob_class& mob = keeper();
    std::string race_shown, message;
    con.then([&] { race_shown = screen_text(17, 27, 35); });
    con.key('8');
    con.then([&] { message = screen_text(find_on_screen("Couldn't open file")); });
    // The blank dismisses the message and {Esc} leaves the editor.
    queue_keys(con, " {Esc}");
    EXPECT_EQ(edit_shop(mob), edit_leave);
    EXPECT_EQ(mob.shop->race, 2);
    EXPECT_EQ(race_shown, "(Unknown)");
    EXPECT_NE(message.find("Couldn't open file: races.lst"), std::string::npos);
}

}  // namespace
