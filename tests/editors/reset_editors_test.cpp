/*
 * Runs the mobile, object and put reset forms and the group list on scripted keys, then checks the
 * returned values, the numbers stored in the resets and the text on the screen. A reset links
 * itself into its global list when it is constructed, so the order in which a test makes resets
 * decides which group they belong to. Keys and callbacks queued on con take effect in the order
 * they were queued; a callback put before the closing {Esc} therefore reads the screen while it is
 * still open.
 */
#include "editors/reset_editors.h"

#include <gtest/gtest.h>

#include <string>

#include "base/owned_string.h"
#include "editors/reset_group_editor.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_group.h"
#include "model/room_class.h"
#include "support/editor_fixture.h"
#include "support/key_script.h"
#include "support/screen_text.h"

namespace {

// An area of one mobile, two rooms and three objects to point resets at.
class reset_editors : public editor_test {
protected:
    reset_editors() {
        new_named<mob_class>(501, "the guard", &mob_class::short_description);
        new_named<room_class>(601, "A Hall", &room_class::title);
        // Rooms and objects are made from the highest number down because a new record goes to the
        // front of its list. The pickers then show 600, 601 and 700, 701, 702, which the {Down}
        // counts in the tests rely on.
        new_named<room_class>(600, "A Gate", &room_class::title);
        for (int16_t vnum : {702, 701, 700})
            new_named<obj_class>(vnum, ("object " + std::to_string(vnum)).c_str(),
                                 &obj_class::short_description);
    }
    // The pointer to member lets one helper name mobiles, rooms and objects, whose visible name is
    // not the same field in each type.
    template <class record>
    static void new_named(int16_t vnum, const char* name, char* record::*field) {
        record* r = new record(vnum);
        // The record needs its own copy: an object's name comes from a temporary std::string that
        // is gone after the call.
        r->*field = copy_string(name);
    }
    // An M reset of mobile 501 in room 600, with E and G resets after it as the letters
    // say ("EGE"), their objects 700, 701, ... in that order.
    static reset_class* mob_reset_with(const char* group) {
        // The M reset has to be made before the others, since a group is whatever follows its
        // mobile reset in the list.
        reset_class* m = new reset_class('M');
        m->argument1 = 501;
        m->argument3 = 600;
        // Numbers run on across both letters, so "EGE" gives E700, G701, E702. From the fourth
        // letter on they name objects that the fixture does not have.
        int16_t object = 700;
        for (const char* letter = group; *letter; ++letter) {
            reset_class* r = new reset_class(*letter);
            r->argument1 = object++;
        }
        return m;
    }
    // The mobile list as letters and first numbers: "M501 E700 G701".
    static std::string mob_resets() {
        std::string text;
        for (const reset_class* r = mob_reset_list; r; r = r->next)
            text +=
                (text.empty() ? "" : " ") + std::string(1, r->type) + std::to_string(r->argument1);
        return text;
    }
};

// Rows and columns count from 1.
struct placed_text {
    const char* text;
    int column;
    int row;
    char colour;  // as screen_attrs shows it
};

TEST_F(reset_editors, the_mobile_reset_form_shows_its_labels_values_and_group) {
    reset_class* m = mob_reset_with("EGE");
    m->argument2 = 3;
    const placed_text expected[] = {
        {"'*' to Delete", 63, 1, '3'},
        {"1. Mobile:", 1, 2, '3'},
        {"#501: the guard", 12, 2, 'f'},
        {"2. To Room:", 1, 4, '3'},
        {"#600: A Gate", 13, 4, 'f'},
        {"3. Count:", 1, 6, '3'},
        {"3", 11, 6, 'f'},
        {"4. Equipment", 1, 8, '3'},
        {"5. Inventory", 41, 8, '3'},
        {"#700: object 700", 1, 9, 'f'},
        {"#702: object 702", 1, 10, 'f'},
        {"#701: object 701", 41, 9, 'f'},
    };
    // Checked from a callback because the form has to be on the screen, waiting for the {Esc}
    // queued below.
    con.then([&] {
        for (const placed_text& p : expected) {
            // The last column is inclusive: "3. Count:" has 9 characters from column 1, so it ends
            // at 1 + 9 - 1 = 9.
            const int last = p.column + static_cast<int>(std::string(p.text).size()) - 1;
            EXPECT_EQ(screen_text(p.row, p.column, last), p.text) << screen_dump();
            // The hot keys are shown in colour 11; every other cell in the text's colour.
            std::string colours = screen_attrs(p.row, p.column, last);
            for (char& c : colours)
                if (c == 'b') c = p.colour;
            EXPECT_EQ(colours, std::string(colours.size(), p.colour)) << p.text;
        }
        // The group has one G reset, on row 9, so the inventory column is blank on row 10.
        EXPECT_EQ(screen_text(10, 41, 60), std::string(20, ' '));
    });
    queue_keys(con, "{Esc}");
    EXPECT_EQ(edit_mob_reset(*m), 0);
}

TEST_F(reset_editors, pickers_and_counts_keep_their_numbers_on_esc) {
    reset_class* m = mob_reset_with("");
    m->argument2 = 4;
    // The first three Escs each close the picker or count that the digit opened; the fourth leaves
    // the form.
    queue_keys(con, "1{Esc}2{Esc}3{Esc}{Esc}");
    edit_mob_reset(*m);
    EXPECT_EQ(m->argument1, 501);
    EXPECT_EQ(m->argument3, 600);
    EXPECT_EQ(m->argument2, 4);
}

TEST_F(reset_editors, each_form_sets_its_numbers) {
    reset_class* o = new reset_class('O');
    // Objects are listed 700, 701, 702 and rooms 600, 601 (the lists' own order).
    queue_keys(con, "1{Down 2}{Enter}2{Down}{Enter}312{Enter}*");
    // The new reset names no object or room yet, so the pickers start at the top: two steps down
    // from 700 give 702, one from 600 gives 601. Key 3 then takes the count 12, and '*' returns -1
    // with the chosen numbers kept.
    EXPECT_EQ(edit_obj_reset(*o), -1);
    EXPECT_EQ(o->argument1, 702);
    EXPECT_EQ(o->argument3, 601);
    EXPECT_EQ(o->argument2, 12);

    reset_class* p = new reset_class('P');
    queue_keys(con, "1{Enter}2{Down}{Enter}{Esc}");
    // Key 2 of this form picks an object too, not a room: one step down from 700 gives 701.
    EXPECT_EQ(edit_put_reset(*p), 0);
    EXPECT_EQ(p->argument1, 700);
    EXPECT_EQ(p->argument3, 701);
}

TEST_F(reset_editors, a_new_equipment_reset_is_first_of_its_group_and_stays_unchanged) {
    reset_class* m = mob_reset_with("G");
    // "C" twice, the first new reset given the count 5 in its window.
    queue_keys(con, "4C35{Enter}{Esc}C{Esc}{Esc}{Esc}");
    // Key 4 opens the equipment list and each C makes a reset and opens its window. The last three
    // Escs close the second window, the list and the form.
    edit_mob_reset(*m);
    std::vector<reset_class*> equipment = reset_group(*m, 'E');
    ASSERT_EQ(equipment.size(), 2u);
    EXPECT_EQ(equipment[0]->argument2, 1);  // the newer one, left as it was made
    EXPECT_EQ(equipment[1]->argument2, 5);
    // No object was picked for the new resets, so both still have the number 0, and they stand
    // before the G reset.
    EXPECT_EQ(mob_resets(), "M501 E0 E0 G700");
}

TEST_F(reset_editors, deleting_the_only_equipment_reset_leaves_the_inventory) {
    reset_class* m = mob_reset_with("EG");
    // The list is run without the form around it, so a single {Esc} after the deletion ends the
    // run.
    queue_keys(con, "{Enter}*{Esc}");
    edit_reset_group(*m, 'E');
    EXPECT_EQ(mob_resets(), "M501 G701");
}

TEST_F(reset_editors, the_highlight_after_a_deletion) {
    reset_class* m = mob_reset_with("EEE");
    // Line 2 of 3 goes, the highlight moves to line 1, which goes next; then line 0.
    queue_keys(con, "{Down 2}{Enter}*{Enter}*{Esc}");
    edit_reset_group(*m, 'E');
    EXPECT_EQ(mob_resets(), "M501 E700");

    mob_reset_with("EE");
    // M501 E700 is left from the first half, so the second mobile reset is the third entry of the
    // list.
    reset_class* second = mob_reset_list->next->next;
    queue_keys(con, "{Enter}*{Enter}*{Esc}");
    edit_reset_group(*second, 'E');
    EXPECT_EQ(mob_resets(), "M501 E700 M501");
}

TEST_F(reset_editors, a_group_ends_at_the_next_mobile_reset) {
    reset_class* first = mob_reset_with("E");
    // This group also starts at 700. Its E and G resets must not show up under the first mobile
    // reset.
    mob_reset_with("EG");
    std::string lines;
    con.then([&] { lines = screen_text(8, 23, 40) + "|" + screen_text(9, 23, 40); });
    queue_keys(con, "{Esc}");
    edit_reset_group(*first, 'E');
    EXPECT_EQ(lines, "#700: object 700  |                  ");
    EXPECT_EQ(reset_group(*first, 'G').size(), 0u);

    std::string left_column;
    // Row 9 holds the first group's only equipment line; one taken from the second group would
    // appear here on row 10.
    con.then([&] { left_column = screen_text(10, 1, 20); });
    queue_keys(con, "{Esc}");
    edit_mob_reset(*first);
    EXPECT_EQ(left_column, std::string(20, ' '));
}

TEST_F(reset_editors, an_unknown_object_shows_as_unknown_in_the_list_and_in_its_window) {
    reset_class* m = mob_reset_with("E");
    m->next->argument1 = 999;
    std::string line, window;
    con.then([&] { line = screen_text(8, 23, 40); });
    queue_keys(con, "{Enter}");
    // Queued after {Enter}, so it reads the window opened on the reset, while the callback above
    // reads the list.
    con.then([&] { window = screen_text(10, 34, 50); });
    queue_keys(con, "{Esc}{Esc}");
    edit_reset_group(*m, 'E');
    EXPECT_EQ(line, "#999: (Unknown)   ");
    EXPECT_EQ(window, "#999: (Unknown)  ");
}

TEST_F(reset_editors, the_group_columns_stop_at_the_last_row) {
    // The column starts on row 9, so row 25 shows the entry with index 25 - 9 = 16, object 700 +
    // 16 = 716. The fixture has objects only up to 702, hence "(Unknown)".
    reset_class* m = mob_reset_with("EEEEEEEEEEEEEEEEEEEE");  // 20 equipment resets
    std::string last_row;
    con.then([&] { last_row = screen_text(25, 1, 16); });
    queue_keys(con, "{Esc}");
    edit_mob_reset(*m);
    EXPECT_EQ(last_row, "#716: (Unknown) ");  // the 17th, on row 25; no row beyond
}

}  // namespace
