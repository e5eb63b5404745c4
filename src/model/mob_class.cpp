/*
 * Manages a mobile's lifetime and its place in a list. Construction puts it at the head, so the
 * list runs from newest to oldest and a lookup meets the latest of two mobiles with one vnum
 * first. Destruction frees its strings and shop and unlinks it from its owner's list, which need
 * not be mob_list.
 */
#include "model/mob_class.h"

#include <cstring>

#include "base/owned_string.h"
#include "format/record_list.h"

mob_class::mob_class(int16_t vnum, area_records& records)
    : next(records.mobs), owner(&records), vnum(vnum) {
    records.mobs = this;
}

// The vnum is chosen before the new mobile is linked, so it cannot count itself as taken.
mob_class::mob_class(for_area area) : mob_class(first_free_vnum(mob_list, area.area_number)) {}

mob_class::~mob_class() {
    free_string(names);
    free_string(short_description);
    free_string(long_description);
    free_string(look_description);
    delete shop;
    free_string(special_function);
    free_string(spell_name);
    unlink_record(owner->mobs, this);
}

// The owner and the two line numbers also stay the target's own.
void mob_class::copy_from(const mob_class& source) {
    replace_string(names, source.names);
    replace_string(short_description, source.short_description);
    replace_string(long_description, source.long_description);
    replace_string(look_description, source.look_description);
    replace_string(special_function, source.special_function);
    replace_string(spell_name, source.spell_name);
    affect_flags = source.affect_flags;
    action_flags = source.action_flags;
    level = source.level;
    alignment = source.alignment;
    sex = source.sex;
    languages_known = source.languages_known;
    preferred_language = source.preferred_language;
    animal = source.animal;
    no_wear = source.no_wear;
}

bool mob_class::casts_one_spell() const {
    return special_function && std::strcmp(special_function, "spec_one_spell") == 0;
}

mob_class* find_mobile(int16_t vnum) { return find_by_vnum(mob_list, vnum); }

void clear_mob_list() { destroy_list(mob_list); }
