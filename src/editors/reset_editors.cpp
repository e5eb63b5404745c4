#include "editors/reset_editors.h"

#include "editors/reset_group_editor.h"
#include "model/reset_group.h"
#include "pickers/mobile_pickers.h"
#include "pickers/object_pickers.h"
#include "pickers/room_pickers.h"
#include "ui/editor_results.h"
#include "ui/form_fields.h"
#include "ui/prompts.h"

namespace {

constexpr int first_group_row = 9;
constexpr int last_row = 25;

int16_t pick_any_mobile(int16_t current, bool offer_none) {
    return pick_mobile(current, offer_none);
}

// A reference a reset form shows and picks: its label and the column its value starts.
struct reset_reference {
    const char* label;
    int value_column;
    record_picker pick;
    record_printer print;
};

// The three forms differ in the two references they show: argument1 on row 2 and
// argument3 on row 4.
struct reset_form_shape {
    reset_reference first;
    reset_reference second;
};

const reset_form_shape mob_reset_form{{"~1~. Mobile:", 12, pick_any_mobile, print_mobile_ref},
                                      {"~2~. To Room:", 13, pick_room, print_room_ref}};
const reset_form_shape obj_reset_form{{"~1~. Object:", 12, pick_object, print_object_ref},
                                      {"~2~. To Room:", 13, pick_room, print_room_ref}};
const reset_form_shape put_reset_form{{"~1~. Object:", 12, pick_object, print_object_ref},
                                      {"~2~. To Object:", 15, pick_object, print_object_ref}};

// The form of the shape: the delete mark, the two references, the count, and the keys
// that leave.
form reset_form(reset_class& reset, const reset_form_shape& shape) {
    const reset_reference& a = shape.first;
    const reset_reference& b = shape.second;
    form f;
    f.labels = {{"'~*' to Delete", 63, 1}, {a.label, 1, 2}, {b.label, 1, 4}, {"~3~. Count:", 1, 6}};
    f.fields = {record_field("1", {a.value_column, 2, 80}, reset.argument1, a.pick, a.print, false),
                record_field("2", {b.value_column, 4, 80}, reset.argument3, b.pick, b.print, false),
                number_field("3", {11, 6, 80}, reset.argument2, 3)};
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
            if (row > last_row) break;
            print_object_ref(reset->argument1, column.first_column, row++, column.last_column,
                             value_colour);
        }
    }
}

}  // namespace

int edit_mob_reset(reset_class& reset) {
    form f = reset_form(reset, mob_reset_form);
    f.labels.push_back({"~4~. Equipment", 1, 8});
    f.labels.push_back({"~5~. Inventory", 41, 8});
    f.fields.push_back({{}, [&reset] { show_group(reset); }, nullptr});
    f.fields.push_back(
        {"4", nullptr, [&reset] { edit_reset_group(reset, 'E'); }, field_kind::form});
    f.fields.push_back(
        {"5", nullptr, [&reset] { edit_reset_group(reset, 'G'); }, field_kind::form});
    return run_form(f);
}

int edit_obj_reset(reset_class& reset) { return run_form(reset_form(reset, obj_reset_form)); }

int edit_put_reset(reset_class& reset) { return run_form(reset_form(reset, put_reset_form)); }
