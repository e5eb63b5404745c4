#include "editors/apply_editor.h"

#include <cstdint>

#include "editors/owned_list_screen.h"
#include "format/list_files.h"
#include "pickers/list_fields.h"
#include "ui/editor_results.h"
#include "ui/form.h"
#include "ui/form_fields.h"

namespace {

// Locations above this one take no amount: the game only looks at whether they are there.
constexpr int16_t last_location_with_amount = 26;

// The window of one apply: edit_delete when it is to go, else edit_leave.
int edit_apply(apply& entry) {
    form f;
    f.window =
        form_window{22, 9, 59, 16, obj_colours, "~1~. Apply:\n~2~. By:\n\n~*~. Delete this Apply"};
    f.fields = {
        list_value_field("1", {34, 11, 58}, entry.location, "applies.lst", obj_colours),
        signed_field("2", {31, 12, 58}, entry.modifier, 3, INT16_MIN, INT16_MAX),
    };
    auto fix_modifier = [&entry] {
        if (entry.location > last_location_with_amount) entry.modifier = 1;
        return true;
    };
    f.leave_keys = {{"*", edit_delete, fix_modifier}, {"\x1b", edit_leave, fix_modifier}};
    return run_form(f);
}

}  // namespace

std::string apply_text(const apply& entry) {
    return lookup_value_name(entry.location, "applies.lst") + " by " +
           std::to_string(entry.modifier);
}

void edit_applies(apply*& list) {
    list_screen<apply> screen =
        owned_list_screen(list, {21, 6, 59, 20, obj_colours, "Press 'C' to Add a New Apply", 26});
    screen.line = apply_text;
    apply** head = &list;
    screen.create = [head] { return append_apply(*head, 0, 1); };
    screen.edit = edit_apply;
    run_list_screen(screen);
}
