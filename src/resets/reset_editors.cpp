/*
 * Builds and runs the full-screen forms for a mobile, an object or a put reset. Each form starts
 * from reset_form, whose fields are bound straight to the reset's arguments, so an edit changes
 * the record itself and Esc undoes nothing here. The mobile form also draws its E and G groups and
 * hands them to edit_reset_group. The result of run_form goes back to the caller, which has to act
 * on edit_delete, as no reset is deleted here.
 */
#include "resets/reset_editors.h"

#include "mobs/mob_class.h"
#include "mobs/mobile_pickers.h"
#include "objects/obj_class.h"
#include "objects/object_pickers.h"
#include "resets/reset_group.h"
#include "resets/reset_group_editor.h"
#include "rooms/room_pickers.h"
#include "ui/editor_results.h"
#include "ui/form_fields.h"
#include "ui/prompts.h"

namespace {

constexpr int first_group_row = 9;
constexpr int last_row = 25;

int16_t pick_any_mobile(int16_t current, bool offer_none) {
    return pick_mobile(current, offer_none);
}

// What the three forms share: the delete mark, two references, the count, and the keys
// that leave.
form reset_form(reset_class& reset, const char* first_label, form_field first,
                const char* second_label, form_field second) {
    form f;
    f.labels = {{"'~*' to Delete", 63, 1},
                {first_label, 1, 2},
                {second_label, 1, 4},
                {"~3~. Count:", 1, 6}};
    // The count is argument2 in all three forms, so only the two references are passed in.
    f.fields = {first, second, number_field("3", {11, 6, 80}, reset.argument2, 3)};
    f.leave_keys = {{"*", edit_delete}, {"\x1b", edit_leave}};
    return f;
}

// The objects of the group's E resets (left) and G resets (right), one per row from row 9
// to the last row of the screen.
void show_group(reset_class& mob_reset) {
    fill_rows(nullptr, first_group_row, last_row, value_colour);
    const struct {
        char letter;
        int first_column;
        int last_column;
    } columns[] = {{'E', 1, 39}, {'G', 41, 80}};
    for (const auto& column : columns) {
        int row = first_group_row;
        for (reset_class* reset : reset_group(mob_reset, column.letter)) {
            // Rows 9 to 25 hold 17 resets; an 18th would land on row 26, so the column stops
            // there. The reset stays in the group and is just not drawn.
            if (row > last_row) break;
            print_object_ref(reset->argument1, column.first_column, row++, column.last_column,
                             value_colour);
        }
    }
}

}  // namespace

int edit_mob_reset(reset_class& reset) {
    form f = reset_form(
        reset, "~1~. Mobile:",
        record_field("1", {12, 2, 80}, reset.argument1, pick_any_mobile, print_mobile_ref, false),
        "~2~. To Room:",
        record_field("2", {13, 4, 80}, reset.argument3, pick_room, print_room_ref, false));
    f.labels.push_back({"~4~. Equipment", 1, 8});
    f.labels.push_back({"~5~. Inventory", 41, 8});
    // This field has no key and no action, only a drawing function. The lambdas hold the reset by
    // reference, which is sound because the form is run before this function returns.
    f.fields.push_back({{}, [&reset] { show_group(reset); }, nullptr});
    f.fields.push_back({"4", nullptr, [&reset] { edit_reset_group(reset, 'E'); }});
    f.fields.push_back({"5", nullptr, [&reset] { edit_reset_group(reset, 'G'); }});
    return run_form(f);
}

int edit_obj_reset(reset_class& reset) {
    form f = reset_form(
        reset, "~1~. Object:",
        record_field("1", {12, 2, 80}, reset.argument1, pick_object, print_object_ref, false),
        "~2~. To Room:",
        record_field("2", {13, 4, 80}, reset.argument3, pick_room, print_room_ref, false));
    return run_form(f);
}

// Here argument3 is an object's vnum, not a room's. Without the tildes, "2. To Object:" fills
// columns 1 to 13, so its value starts at column 15 instead of 13.
int edit_put_reset(reset_class& reset) {
    form f = reset_form(
        reset, "~1~. Object:",
        record_field("1", {12, 2, 80}, reset.argument1, pick_object, print_object_ref, false),
        "~2~. To Object:",
        record_field("2", {15, 4, 80}, reset.argument3, pick_object, print_object_ref, false));
    return run_form(f);
}
