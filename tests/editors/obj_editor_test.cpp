#include "editors/obj_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/owned_string.h"
#include "object_editor_fixture.h"
#include "support/screen_fill.h"
#include "support/screen_text.h"
#include "ui/editor_results.h"

namespace {

class object_form : public object_editor_test {
protected:
    // A weapon with a little of everything the form shows.
    void fill_in() {
        replace_string(obj.names, "sword long");
        replace_string(obj.short_description, "a long sword");
        replace_string(obj.long_description, "A long sword lies here.");
        obj.weight = 12;
        obj.flammable = 1;
        obj.cost = 2500;
        append_apply(obj.applies, 1, 2);
        append_apply(obj.applies, 18, -1);
        replace_string(append_extra_description(obj.extra_descriptions)->keywords, "sword");
        replace_string(append_extra_description(obj.extra_descriptions)->keywords, "blade");
    }
    int edit(const std::string& keys) {
        int result = 0;
        run(keys, [&] { result = edit_object(obj); });
        return result;
    }
};

// Where the form shows a text: its place, and its colours as they appear (a label's "~"
// marks its hot key, shown in colour 11 while the rest of the label is in colour 3; a
// value is in colour 15, filled with blanks to its end column).
struct shown_case {
    std::string text;
    int column;
    int row;
    bool label;
};

TEST_F(object_form, labels_and_values_stand_where_the_layout_puts_them) {
    fill_in();
    const std::vector<shown_case> cases = {
        {"'~*' to Delete", 63, 1, true},
        {"Vnum:", 1, 2, true},
        {"1201   ", 7, 2, false},
        {"~1~. Names:", 1, 4, true},
        {"sword long" + std::string(60, ' '), 11, 4, false},
        {"~2~. Short Description:", 1, 6, true},
        {"a long sword" + std::string(46, ' '), 23, 6, false},
        {"~3~. Long Description:", 1, 8, true},
        {"A long sword lies here." + std::string(57, ' '), 1, 9, false},
        {std::string(80, ' '), 1, 10, false},
        {"~4~. Item Type:", 1, 11, true},
        {"Weapon             ", 15, 11, false},
        {"~5~. Weight:", 36, 11, true},
        {"12         ", 47, 11, false},
        {"~F~. Flammable?", 59, 11, true},
        {"Yes   ", 73, 11, false},
        {"~6~. Flags", 1, 13, true},
        {"~7~. Wear Flags", 17, 13, true},
        {"~8~. Values", 39, 13, true},
        {"~C~. Cost:", 57, 13, true},
        {"2500          ", 66, 13, false},
        {"~9~. Applies", 1, 16, true},
        {"~0~. Extra Descriptions", 41, 16, true},
        {"Strength by 2" + std::string(26, ' '), 1, 17, false},
        {"Hit Roll by -1" + std::string(25, ' '), 1, 18, false},
        {"sword" + std::string(35, ' '), 41, 17, false},
        {"blade" + std::string(35, ' '), 41, 18, false},
        {std::string(80, ' '), 1, 19, false},
    };
    fill_screen_with_pattern();  // what lay under the form does not show between its fields
    show("", [&] { edit_object(obj); });
    for (int row : {3, 5, 7, 12, 14, 15})
        EXPECT_EQ(screen_text(row), std::string(80, ' ')) << "row " << row << screen_dump();
    for (const shown_case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text, colours;
        for (size_t i = 0; i < c.text.size(); ++i) {
            const bool hot = c.label && c.text[i] == '~';
            if (hot) ++i;
            text += c.text[i];
            colours += hot ? 'b' : c.label ? '3' : 'f';
        }
        const int last = c.column + static_cast<int>(text.size()) - 1;
        EXPECT_EQ(screen_text(c.row, c.column, last), text) << screen_dump();
        EXPECT_EQ(screen_attrs(c.row, c.column, last), colours);
    }
}

TEST_F(object_form, keys_change_the_record_in_place) {
    const std::string keys =
        "1oak\x1b"   // names in the text editor
        "51500\r"    // weight, at most 4 digits
        "c123\r"     // cost with either case
        "f"          // flammable
        "4{Down}\r"  // item type: the line after Weapon
        "\x1b";
    EXPECT_EQ(edit(keys), edit_leave);
    EXPECT_STREQ(obj.names, "oak");
    EXPECT_EQ(obj.weight, 1500);
    EXPECT_EQ(obj.cost, 123u);
    EXPECT_EQ(obj.flammable, 1);
    EXPECT_EQ(obj.item_type, 6);
}

TEST_F(object_form, a_toggle_read_as_another_non_zero_value_goes_to_0) {
    obj.flammable = 3;
    edit("F\x1b");
    EXPECT_EQ(obj.flammable, 0);
}

TEST_F(object_form, star_asks_for_deletion_and_clears_the_screen) {
    fill_in();
    EXPECT_EQ(edit("*"), edit_delete);
    EXPECT_EQ(find_on_screen("sword"), 0) << screen_dump();
}

// Heavy armour is metal and heavy weapons take both hands: the marks are set when the form
// is left with Esc, not when the object is deleted.
TEST_F(object_form, the_automatic_marks_are_set_on_esc_only) {
    struct mark_case {
        int16_t item_type;
        int16_t weight;
        int16_t armor_rating;
        char leave_key;
        int16_t metallic;
        int16_t two_handed;
    };
    const std::vector<mark_case> cases = {
        {9, 5, 6, '\x1b', 1, 0}, {14, 5, 6, '\x1b', 1, 0}, {9, 5, 5, '\x1b', 0, 0},
        {9, 5, 6, '*', 0, 0},    {5, 10, 0, '\x1b', 0, 1}, {6, 10, 0, '\x1b', 0, 1},
        {5, 9, 0, '\x1b', 0, 0}, {5, 10, 0, '*', 0, 0},    {15, 10, 6, '\x1b', 0, 0},
    };
    for (const mark_case& c : cases) {
        SCOPED_TRACE("item type " + std::to_string(c.item_type) + ", weight " +
                     std::to_string(c.weight) + ", armor " + std::to_string(c.armor_rating) +
                     (c.leave_key == '\x1b' ? ", Esc" : ", *"));
        obj.item_type = c.item_type;
        obj.weight = c.weight;
        obj.values[0] = c.armor_rating;
        obj.metallic = obj.two_handed = 0;
        edit(std::string(1, c.leave_key));
        EXPECT_EQ(obj.metallic, c.metallic);
        EXPECT_EQ(obj.two_handed, c.two_handed);
    }
}

TEST_F(object_form, the_damage_form_marks_a_heavy_weapon_when_it_opens) {
    obj.weight = 10;
    edit("8\x1b*");  // "*" sets no marks, so the value form did
    EXPECT_EQ(obj.two_handed, 1);
}

TEST_F(object_form, applies_and_extra_descriptions_open_from_the_form) {
    edit(
        "9C23\r\x1b\x1b"            // an apply by 3
        "0C1gem\x1b\x1b\x1b\x1b");  // an extra description
    ASSERT_NE(obj.applies, nullptr);
    EXPECT_EQ(obj.applies->modifier, 3);
    ASSERT_NE(obj.extra_descriptions, nullptr);
    EXPECT_STREQ(obj.extra_descriptions->keywords, "gem");
}

TEST_F(object_form, applies_and_keywords_stop_at_the_last_row_and_show_one_line_each) {
    for (int16_t i = 1; i <= 12; ++i) {
        append_apply(obj.applies, i, i);
        extra_description* e = append_extra_description(obj.extra_descriptions);
        replace_string(e->keywords, ("key\n" + std::to_string(i)).c_str());
    }
    show("", [&] { edit_object(obj); });
    EXPECT_EQ(screen_text(21, 1, 18), "Constitution by 5 ") << screen_dump();
    EXPECT_EQ(screen_text(25, 1, 9), "Age by 9 ");  // the ninth, on the last row
    EXPECT_EQ(screen_text(25, 41, 46), "key 9 ");
}

}  // namespace
