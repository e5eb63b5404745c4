#include "editors/special_function_field.h"

#include <string>

#include "base/owned_string.h"
#include "pickers/list_pickers.h"
#include "pickers/spells.h"
#include "ui/form_fields.h"

namespace {

void choose_spell(mob_class& mob) {
    const int16_t current = lookup_spell_number(mob.spell_name);
    const int16_t chosen = pick_spell(current, true);
    // Esc, or a spell list that cannot be opened, gives back the current number: the
    // spell the mobile has is kept rather than looked up again as a number it may lack.
    if (chosen == current && mob.spell_name) return;
    // "(None)", or a number the list has no name for, leaves the mobile without a function.
    const std::string name = chosen < 0 ? std::string() : lookup_spell_name(chosen);
    if (!name.empty()) {
        replace_string(mob.spell_name, name.c_str());
        return;
    }
    free_string(mob.spell_name);
    free_string(mob.special_function);
}

void choose_special_function(mob_class& mob) {
    // Esc keeps the function, and what follows runs all the same.
    pick_name(mob.special_function, "specfuns.lst", mob_colours);
    if (mob.casts_one_spell())
        choose_spell(mob);
    else
        free_string(mob.spell_name);
}

std::string special_function_shown(const mob_class& mob) {
    if (!mob.special_function) return "(None)";
    return mob.casts_one_spell() ? text_or_empty(mob.spell_name) : mob.special_function;
}

}  // namespace

form_field special_function_field(key_set keys, field_place place, mob_class& mob) {
    mob_class* m = &mob;
    return {keys, shown_text(place, [m] { return special_function_shown(*m); }).show,
            [m] { choose_special_function(*m); }, field_kind::list};
}
