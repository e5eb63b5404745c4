#include "editors/reset_group_editor.h"

#include <string>
#include <utility>
#include <vector>

#include "model/obj_class.h"
#include "model/record_editing.h"
#include "model/reset_group.h"
#include "pickers/list_fields.h"
#include "pickers/object_pickers.h"
#include "pickers/record_pickers.h"
#include "ui/editor_results.h"
#include "ui/form_fields.h"
#include "ui/list_screen.h"

namespace {

constexpr colour_set group_window_colours{8, 7, 9};
constexpr colour_set wear_location_colours{1, 7, 15};

// "#n: short description", also for a number of 0 or less, which has no "(None)" here.
std::string object_line(const reset_class& reset) {
    const obj_class* obj = reset.argument1 > 0 ? find_object(reset.argument1) : nullptr;
    return record_line(reset.argument1, obj ? obj->short_description : "(Unknown)");
}

form_field object_field(reset_class& reset, int row) {
    return record_field("1", {34, row, 58}, reset.argument1, pick_object, print_object_ref, false);
}

// The window of one E or G reset, from the top row down to row 16; "*" deletes the reset.
int run_reset_window(int top, const char* labels, std::vector<form_field> fields) {
    form f;
    f.window = form_window{21, top, 60, 16, group_window_colours, labels};
    f.fields = std::move(fields);
    f.leave_keys = {{"*", edit_delete}, {"\x1b", edit_leave}};
    return run_form(f);
}

}  // namespace

int edit_equip_reset(reset_class& reset) {
    return run_reset_window(
        8, "~1~. Object:\n~2~. Wear Location:\n~3~. Count:\n\n~*~. Delete this Equipment Reset",
        {object_field(reset, 10),
         list_value_field("2", {41, 11, 58}, reset.argument3, "wearloc.lst", wear_location_colours),
         number_field("3", {33, 12, 58}, reset.argument2, 3)});
}

int edit_give_reset(reset_class& reset) {
    return run_reset_window(
        9, "~1~. Object:\n~2~. Count:\n\n~*~. Delete this Give Reset",
        {object_field(reset, 11), number_field("2", {33, 12, 58}, reset.argument2, 3)});
}

list_screen<reset_class> reset_group_descriptor(reset_class& mob_reset, char letter) {
    const bool equipment = letter == 'E';
    list_screen<reset_class> screen;
    screen.window = {
        21,
        6,
        59,
        20,
        {8, 7, 15},
        equipment ? "Press 'C' to Add an Equipment Reset" : "Press 'C' to Add a Give Reset",
        equipment ? 23 : 26};
    screen.records = [&mob_reset, letter] { return reset_group(mob_reset, letter); };
    screen.line = object_line;
    // A new reset stands directly after its M reset, first of its group.
    screen.create = [&mob_reset, letter] { return add_group_reset(letter, mob_reset); };
    screen.after_create = created_line::first;
    screen.edit = equipment ? edit_equip_reset : edit_give_reset;
    screen.remove = remove_reset;
    // A found line could open the M reset's editor, which deletes it with its group.
    screen.offers_find = false;
    return screen;
}

void edit_reset_group(reset_class& mob_reset, char letter) {
    run_list_screen(reset_group_descriptor(mob_reset, letter));
}
