/*
 * Lays out the full-screen form of one mobile and runs it. The fields work on the mobile's own
 * members, so edits are kept whichever key ends the form; that key only decides the code returned
 * to the caller. Leaving by Esc or "!" first brings the known languages in line with the preferred
 * one.
 */
#include "editors/mob_editor.h"

#include "editors/special_function_field.h"
#include "pickers/list_fields.h"
#include "ui/editor_results.h"
#include "ui/form_fields.h"

namespace {

// A mobile left with Esc or "!" knows its preferred language, or the "none" bit when it
// has none.
bool apply_language_rule(mob_class& mob) {
    // Bits are only added: known 1 with preferred 4 becomes 5, and languages already known stay.
    mob.languages_known |= mob.preferred_language != no_preferred_language
                               ? mob.preferred_language
                               : default_languages_known;
    // The leave check has nothing to refuse, so it lets the form close every time.
    return true;
}

}  // namespace

int edit_mobile(mob_class& mob) {
    form f;
    // Each entry is text, column, row. The tildes around a hot key take no column: "1. Names:"
    // fills columns 1 to 9 and its value starts at 11 in the fields below, so moving a label means
    // moving its field too.
    f.labels = {
        {"'~!' to Copy, '~*' to Delete", 50, 1},
        {"Vnum:", 1, 2},
        {"~1~. Names:", 1, 4},
        {"~2~. Short Description:", 1, 6},
        {"~3~. Long Description:", 1, 8},
        {"~4~. Level:", 1, 11},
        {"~5~. Alignment:", 30, 11},
        {"~6~. Sex:", 61, 11},
        {"~7~. Affect Flags", 1, 13},
        {"~8~. Action Flags", 22, 13},
        {"~A~. Animal?", 43, 13},
        {"~N~. No-Wear?", 62, 13},
        {"~9~. Special Function:", 1, 15},
        {"~L~. Languages Known", 53, 15},
        {"~P~. Preferred:", 53, 16},
        {"~0~. Look Description:", 1, 17},
    };
    f.fields = {
        shown_number({7, 2, 13}, mob.vnum),
        text_line_field("1", {11, 4, 80}, mob.names, "Names"),
        text_line_field("2", {23, 6, 80}, mob.short_description, "Short Description"),
        text_block_field("3", 9, 10, mob.long_description, 1, "Long Description"),
        number_field("4", {11, 11, 13}, mob.level, 2),
        signed_field("5", {44, 11, 48}, mob.alignment, 4, -1000, 1000),
        // Any sex outside 0..2 (read from a file) shows "None" and moves to 0.
        cycle_field("6", {69, 11, 75}, mob.sex, {"None", "Male", "Female"}, "None"),
        flag_set_field("7", mob.affect_flags, "affects.lst", mob_colours),
        flag_set_field("8", mob.action_flags, "actions.lst", mob_colours),
        yes_no_field("Aa", {54, 13, 60}, mob.animal),
        yes_no_field("Nn", {74, 13, 80}, mob.no_wear),
        special_function_field("9", {22, 15, 51}, mob),
        flag_set_field("Ll", mob.languages_known, "klang.lst", mob_colours),
        flag_value_field("Pp", {67, 16, 80}, mob.preferred_language, "plang.lst", mob_colours),
        text_block_field("0", 18, 25, mob.look_description, 100, "Look"),
    };
    mob_class* m = &mob;
    auto language_rule = [m] { return apply_language_rule(*m); };
    // "*" runs no language rule, so a mobile marked for deletion keeps its languages as they were.
    // For "!" the rule runs before edit_copy is returned, so a copy made afterwards starts from
    // the adjusted languages.
    f.leave_keys = {
        {"*", edit_delete},
        {"\x1b", edit_leave, language_rule},
        {"!", edit_copy, language_rule},
    };
    return run_form(f);
}
