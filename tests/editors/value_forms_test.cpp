/*
 * Opens the value form of an object through edit_values and checks both the picture it draws and
 * the numbers it leaves. Each test first sets item_type, values or flags on the obj shared through
 * the fixture, then starts the form with a script of keys. The tests use show where the screen is
 * read afterwards, and run where the fields of obj are what counts. Because one obj serves all
 * cases of a loop, a case has to set whatever its result depends on.
 */
#include "editors/value_forms.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/owned_string.h"
#include "object_editor_fixture.h"
#include "support/screen_text.h"

namespace {

class value_forms : public object_editor_test {};

// The form an item type opens: its window, by the corners of its frame, and its first two
// labels (the second is empty for a form of one field).
struct form_case {
    int16_t item_type;
    // Rows and columns of the corner cells themselves, so a frame from left 23 to right 57 is 35
    // cells wide.
    int left, top, right, bottom;
    std::string first_label;
    std::string second_label;
};

TEST_F(value_forms, each_item_type_opens_its_form) {
    // Types that share a form have rows of their own, so a type moved to another form shows up by
    // number. The last six rows, among them 0, 40 and the negative -3, expect the plain form of
    // four numbered values.
    const std::vector<form_case> cases = {
        {1, 23, 9, 57, 15, "1. Enter number of hours:", ""},
        {2, 24, 8, 57, 15, "1. Level:", "2. Spell:"},
        {10, 24, 8, 57, 15, "1. Level:", "2. Spell:"},
        {26, 24, 8, 57, 15, "1. Level:", "2. Spell:"},
        {3, 24, 8, 57, 15, "1. Level:", "2. Maximum Charges:"},
        {33, 24, 8, 57, 15, "1. Level:", "2. Maximum Charges:"},
        {5, 26, 9, 55, 16, "1. Minimum Damage:", "2. Maximum Damage:"},
        {6, 26, 9, 55, 16, "1. Minimum Damage:", "2. Maximum Damage:"},
        {9, 28, 10, 53, 15, "1. Armor Rating:", "2. Metallic?"},
        {14, 28, 10, 53, 15, "1. Armor Rating:", "2. Metallic?"},
        {11, 27, 10, 54, 15, "1. Number of Hours:", "2. Poison?"},
        {19, 27, 10, 54, 15, "1. Number of Hours:", "2. Poison?"},
        {15, 21, 8, 60, 17, "1. Maximum Weight:", "2. Closeable?"},
        {17, 22, 9, 59, 16, "1. Maximum Drink Units:", "2. Current Drink Units:"},
        {20, 25, 10, 55, 14, "1. Number of Coins:", ""},
        {25, 24, 9, 57, 14, "1. Level:", "2. Spell:"},
        {16, 29, 9, 52, 16, "1. Value 1:", "2. Value 2:"},
        {32, 29, 9, 52, 16, "1. Value 1:", "2. Value 2:"},
        {0, 29, 9, 52, 16, "1. Value 1:", "2. Value 2:"},
        {34, 29, 9, 52, 16, "1. Value 1:", "2. Value 2:"},
        {40, 29, 9, 52, 16, "1. Value 1:", "2. Value 2:"},
        {-3, 29, 9, 52, 16, "1. Value 1:", "2. Value 2:"},
    };
    for (const form_case& c : cases) {
        SCOPED_TRACE("item type " + std::to_string(c.item_type));
        obj.item_type = c.item_type;
        show("", [&] { edit_values(obj); });
        // In the PC character set 0xC9 is the upper left and 0xBC the lower right corner of a
        // double-line frame, so the two cells together pin the position and size of the window.
        EXPECT_EQ(screen_text(c.top, c.left, c.left), "\xC9") << screen_dump();
        EXPECT_EQ(screen_text(c.bottom, c.right, c.right), "\xBC");
        EXPECT_EQ(screen_attrs(c.top, c.left, c.right), std::string(c.right - c.left + 1, '8'));
        // The last column is inclusive, hence the + 1: "1. Level:" has 9 characters and, with left
        // at 24, fills columns 26 to 34.
        EXPECT_EQ(screen_text(c.top + 2, c.left + 2, c.left + 1 + int(c.first_label.size())),
                  c.first_label);
        EXPECT_EQ(screen_attrs(c.top + 2, c.left + 2, c.left + 3), "ff");  // the hot key
        if (!c.second_label.empty()) {
            EXPECT_EQ(screen_text(c.top + 3, c.left + 2, c.left + 1 + int(c.second_label.size())),
                      c.second_label);
        }
    }
}

TEST_F(value_forms, types_without_values_say_so_and_change_nothing) {
    for (int16_t type : {8, 12, 13, 18, 22, 23, 27, 30}) {
        SCOPED_TRACE("item type " + std::to_string(type));
        obj.item_type = type;
        // A value other than zero, so that a form that cleared or rewrote the field would be
        // noticed below.
        obj.values[0] = 7;
        show("", [&] { edit_values(obj); });
        // The message has 38 characters; columns 21 to 58 put it in the middle of an 80-column
        // screen.
        EXPECT_EQ(screen_text(11, 21, 58), "No Values necessary for this Item Type")
            << screen_dump();
        // Any key closes the message, and an arrow's scan code is not left behind.
        run("{Down}", [&] { edit_values(obj); });
        EXPECT_EQ(obj.values[0], 7);
    }
}

// Keys typed on a value form, then Esc, and the four values they leave.
struct keys_case {
    const char* what;
    int16_t item_type;
    std::array<int16_t, 4> before;
    // The first digit picks a field and what follows is typed into it: "1250\r" enters 250 in
    // field 1. Toggle fields act on their digit alone, without a return, so "23" switches two of
    // them.
    std::string keys;
    std::array<int16_t, 4> after;
};

TEST_F(value_forms, keys_set_the_values) {
    // Spells of "spells.lst": Armor 1, Teleport 2 (marked N), Bless 3.
    const std::vector<keys_case> cases = {
        {"container bits toggle alone", 15, {0, 0, 0, 0}, "23", {0, 5, 0, 0}},
        {"pickproof is bit 2", 15, {0, 8, 0, 0}, "5", {0, 10, 0, 0}},
        {"a bit toggles off", 15, {0, 15, 0, 0}, "4", {0, 7, 0, 0}},
        {"maximum weight", 15, {0, 0, 0, 0}, "1250\r", {250, 0, 0, 0}},
        {"no key is -1", 15, {0, 0, 1201, 0}, "6{Up}\r", {0, 0, -1, 0}},
        {"the key object", 15, {0, 0, 0, 0}, "6{Down}\r", {0, 0, 1201, 0}},
        {"coins", 20, {5, 0, 0, 0}, "132767\r", {32767, 0, 0, 0}},
        {"coins above 16 bits signed", 20, {5, 0, 0, 0}, "140000\r", {32000, 0, 0, 0}},
        {"coins above 65535 do not wrap", 20, {5, 0, 0, 0}, "170000\r", {32000, 0, 0, 0}},
        {"coins untouched without a digit", 20, {-5, 0, 0, 0}, "1\r", {-5, 0, 0, 0}},
        {"spell (None) is -1", 10, {0, 3, 0, 0}, "2{PgUp}\r", {0, -1, 0, 0}},
        {"potions skip N spells", 10, {0, 0, 0, 0}, "3{Down 2}\r", {0, 0, 3, 0}},
        {"pills skip N spells", 26, {0, 0, 0, 0}, "4{Down 2}\r", {0, 0, 0, 3}},
        {"scrolls offer N spells", 2, {0, 0, 0, 0}, "2{Down 2}\r", {0, 2, 0, 0}},
        {"wands offer N spells", 3, {0, 0, 0, 0}, "4{Down 2}\r", {0, 0, 0, 2}},
        {"level and spell", 25, {0, 0, 0, 0}, "17\r2{Down 2}\r", {0, 0, 7, 2}},
        {"charges", 4, {0, 0, 0, 0}, "19\r25\r34\r", {9, 5, 4, 0}},
        {"drink units and liquid", 17, {0, 0, 0, 0}, "112\r28\r3{Down}\r", {12, 8, 1, 0}},
        {"poison read as 7 toggles to 0", 17, {0, 0, 0, 7}, "4", {0, 0, 0, 0}},
        {"food poison", 19, {0, 0, 0, 0}, "140\r2", {40, 0, 0, 1}},
        {"damage", 5, {0, 0, 0, 0}, "13\r218\r3{Down}\r", {0, 3, 18, 1}},
        {"infinite hours", 1, {0, 0, 0, 0}, "1-1\r", {0, 0, -1, 0}},
        {"signed values", 0, {0, 0, 0, 0}, "1-12\r49999\r", {-12, 0, 0, 9999}},
    };
    for (const keys_case& c : cases) {
        SCOPED_TRACE(c.what);
        obj.item_type = c.item_type;
        // All four values are set again, or the result of one case would be the start of the next.
        std::copy(c.before.begin(), c.before.end(), obj.values);
        run(c.keys + "{Esc}", [&] { edit_values(obj); });
        // The extra parentheses keep the commas within the braces from being taken as separators
        // of the macro's arguments.
        EXPECT_EQ(
            (std::array<int16_t, 4>{obj.values[0], obj.values[1], obj.values[2], obj.values[3]}),
            c.after);
    }
}

TEST_F(value_forms, the_armor_form_marks_strong_armor_and_warns_of_a_rating_typed_above_5) {
    obj.item_type = 9;
    // A rating of 6 is above the limit of 5, so opening the form is enough to set the flag,
    // without a key typed into a field.
    obj.values[0] = 6;
    run("{Esc}", [&] { edit_values(obj); });
    EXPECT_EQ(obj.metallic, 1);  // on opening

    // With 2 the form opens without marking the armor, so the warning below can come only from the
    // 8 typed into field 1.
    obj.values[0] = 2;
    obj.metallic = 0;
    show("18\r{Esc}", [&] { edit_values(obj); });
    EXPECT_NE(find_on_screen("     AC Value is greater than 5"), 0) << screen_dump();
    EXPECT_NE(find_on_screen("     Metallic Flag has been set."), 0);
    EXPECT_EQ(obj.metallic, 0);  // the object form sets it when it is left with Esc
}

TEST_F(value_forms, the_two_handed_toggle) {
    // No item type is set here: key 4 relies on the form that belongs to the type the fixture
    // gives obj.
    obj.two_handed = 1;
    run("4{Esc}", [&] { edit_values(obj); });
    EXPECT_EQ(obj.two_handed, 0);
}

TEST_F(value_forms, values_show_by_their_names) {
    obj.item_type = 10;
    obj.values[0] = 12;
    obj.values[1] = 3;
    // No spell has the number 400, so the form shows the number itself; -1 stands for no spell and
    // shows as (None).
    obj.values[2] = 400;
    obj.values[3] = -1;
    show("", [&] { edit_values(obj); });
    EXPECT_EQ(screen_text(10, 36, 56), "12                   ") << screen_dump();
    EXPECT_EQ(screen_text(11, 36, 56), "Bless                ");
    EXPECT_EQ(screen_text(12, 36, 56), "(Unknown - 400)      ");
    EXPECT_EQ(screen_text(13, 36, 56), "(None)               ");

    obj.item_type = 15;
    // Bits 1 and 8 are set and bit 4 is not, which gives the Yes, No, Yes of rows 11 to 13.
    obj.values[1] = 1 | 8;
    obj.values[2] = 1201;
    // The description is changed on obj itself and then shows beside 1201, so the key the
    // container names here is the edited object.
    replace_string(obj.short_description, "a brass key");
    show("", [&] { edit_values(obj); });
    EXPECT_EQ(screen_text(11, 37, 59), "Yes" + std::string(20, ' ')) << screen_dump();
    EXPECT_EQ(screen_text(12, 34, 36), "No ");
    EXPECT_EQ(screen_text(13, 34, 36), "Yes");
    // The 18 characters of the text and 11 blanks fill columns 31 to 59, so remains of a longer
    // text would be noticed.
    EXPECT_EQ(screen_text(15, 31, 59), "#1201: a brass key" + std::string(11, ' '));
}

}  // namespace
