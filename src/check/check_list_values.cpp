// The numbers and names of the records against the list files of their folder: the values
// the server's configuration does not know.
#include <strings.h>

#include "check/list_names.h"
#include "check/world_checks.h"

namespace {

// Reports against the lists of one area.
class list_checker {
public:
    list_checker(const area_model& area, finding_list& findings)
        : area_(area), lists_(*area.lists), findings_(findings) {}

    void check(const mobile_record& mob) {
        std::string who = "mobile " + std::to_string(mob.vnum);
        flags(mob.line, mob.vnum, lists_.action_flags, mob.action_flags, "action flags of " + who,
              "ACTIONS.LST");
        flags(mob.line, mob.vnum, lists_.affect_flags, mob.affect_flags, "affect flags of " + who,
              "AFFECTS.LST");
        flags(mob.line, mob.vnum, lists_.languages, mob.languages_known,
              "languages known by " + who, "KLANG.LST");
        // The server stops at a special function it does not know.
        if (!mob.special_function.empty())
            word(mob.special_line, mob.vnum, lists_.special_functions, mob.special_function,
                 "unknown-special", "special function", who, "SPECFUNS.LST",
                 fatal(lists_.special_functions));
        if (strcasecmp(mob.special_function.c_str(), "spec_one_spell") == 0 &&
            !mob.spell_name.empty())
            word(mob.line, mob.vnum, lists_.spells, mob.spell_name, "unknown-spell", "spell", who,
                 "SPELLS.LST", severity::warning);
    }

    void check(const object_record& object) {
        std::string what = "object " + std::to_string(object.vnum);
        value(object.type_line, object.vnum, lists_.item_types, object.item_type,
              "unknown-item-type", "item type", what, "ITYPES.LST");
        flags(object.type_line, object.vnum, lists_.object_flags, object.object_flags,
              "object flags of " + what, "OBJFLAGS.LST");
        flags(object.type_line, object.vnum, lists_.wear_flags, object.wear_flags,
              "wear flags of " + what, "WEARFLAG.LST");
        auto spell_slots = spell_values(object.item_type);
        severity level =
            casts_at_boot(object.item_type) ? fatal(lists_.spell_numbers) : severity::warning;
        for (int slot = spell_slots.first; slot <= spell_slots.second; ++slot)
            if (object.values[slot] > 0)
                value(object.values_line, object.vnum, lists_.spell_numbers, object.values[slot],
                      "unknown-spell", "spell", what, "SPELLS.LST", level);
    }

    void check(const room_record& room) {
        std::string where = "room " + std::to_string(room.vnum);
        flags(room.line, room.vnum, lists_.room_flags, room.flags, "room flags of " + where,
              "RFLAGS.LST");
        value(room.line, room.vnum, lists_.sectors, room.sector_type, "unknown-sector", "sector",
              where, "SECTORS.LST");
        if (!room.rspec.empty())
            word(room.line, room.vnum, lists_.room_specials, room.rspec, "unknown-room-special",
                 "room special", where, "RSPECS.LST");
        if (room.has_trigger)
            word(room.line, room.vnum, lists_.triggers, room.trigger_name, "unknown-trigger",
                 "trigger", where, "TRIGGERS.LST");
    }

    // A line of #SPECIALS, #RSPECS or #TRIGGERS for a record of another file: its name is
    // looked up all the same.
    void check(const dropped_entry& line) {
        std::string vnum = std::to_string(line.vnum);
        switch (line.block) {
            case dropped_block::specials:
                word(line.line, line.vnum, lists_.special_functions, line.name, "unknown-special",
                     "special function", "the #SPECIALS line of mobile " + vnum, "SPECFUNS.LST",
                     fatal(lists_.special_functions));
                return;
            case dropped_block::rspecs:
                word(line.line, line.vnum, lists_.room_specials, line.name, "unknown-room-special",
                     "room special", "the #RSPECS line of room " + vnum, "RSPECS.LST");
                return;
            case dropped_block::triggers:
                word(line.line, line.vnum, lists_.triggers, line.name, "unknown-trigger", "trigger",
                     "the #TRIGGERS line of room " + vnum, "TRIGGERS.LST");
                return;
            case dropped_block::shops:
                return;
        }
    }

    void check(const reset_record& reset) {
        if (reset.type != 'E') return;
        value(reset.line, reset.argument1, lists_.wear_locations, reset.argument3,
              "unknown-wear-location", "wear location",
              "the E reset of object " + std::to_string(reset.argument1), "WEARLOC.LST");
    }

private:
    // An error when the server's own list rules the value out; only a warning when the list
    // came from the data folder, which may not be the server's.
    template <class names>
    static severity fatal(const names& list) {
        return list.shipped ? severity::warning : severity::error;
    }

    // The server looks up the spells of potions, scrolls, pills, wands and staves while it
    // reads them, and stops at one it does not know.
    static bool casts_at_boot(int16_t item_type) {
        return item_type == 2 || item_type == 3 || item_type == 4 || item_type == 10 ||
               item_type == 26;
    }

    // The values (first and last, counted from 0) that hold spell numbers for an item type,
    // as the object editor's value forms have them: three for the types 2, 10 and 26, the
    // fourth value for the charged types and type 25, none for the others.
    static std::pair<int, int> spell_values(int16_t item_type) {
        switch (item_type) {
            case 2:
            case 10:
            case 26:
                return {1, 3};
            case 3:
            case 4:
            case 7:
            case 25:
            case 29:
            case 33:
                return {3, 3};
        }
        return {0, -1};
    }

    void flags(int line, int16_t vnum, const flag_names& names, uint32_t value,
               const std::string& field, const char* file) {
        if (!names.present || names.names(value)) return;
        report(findings_, area_, line, severity::warning, "unknown-flag",
               field + " hold bits " + std::to_string(value & ~names.bits) + " that " + file +
                   " does not name",
               {vnum});
    }

    void value(int line, int16_t vnum, const value_names& names, int number, const char* code,
               const char* kind, const std::string& whose, const char* file,
               severity level = severity::warning) {
        if (!names.present || names.names(number)) return;
        report(findings_, area_, line, level, code,
               std::string(kind) + " " + std::to_string(number) + " of " + whose + " is not in " +
                   file,
               {vnum});
    }

    void word(int line, int16_t vnum, const word_names& names, const std::string& text,
              const char* code, const char* kind, const std::string& whose, const char* file,
              severity level = severity::warning) {
        if (!names.present || names.names(text)) return;
        report(findings_, area_, line, level, code,
               std::string(kind) + " \"" + text + "\" of " + whose + " is not in " + file, {vnum});
    }

    const area_model& area_;
    const list_names& lists_;
    finding_list& findings_;
};

}  // namespace

void check_list_values(const world_model& world, finding_list& findings) {
    for (const area_model& area : world.areas) {
        if (!area.lists) continue;
        list_checker checker(area, findings);
        for (const mobile_record& mob : area.mobiles) checker.check(mob);
        for (const object_record& object : area.objects) checker.check(object);
        for (const room_record& room : area.rooms) checker.check(room);
        for (const reset_record& reset : area.resets) checker.check(reset);
        for (const dropped_entry& line : area.dropped) checker.check(line);
    }
}
