// What the server does with each reset: the records it names, the mobile an E or G reset
// equips, the exit a D reset sets, the container a P reset fills.
#include <map>

#include "check/list_names.h"
#include "check/load_order.h"
#include "check/wear_slots.h"
#include "check/world_checks.h"
#include "model/room_class.h"

namespace {

std::string reset_name(const reset_record& reset) { return std::string(1, reset.type) + " reset"; }

std::string vnum_text(const char* kind, int16_t vnum) {
    return std::string(kind) + " " + std::to_string(vnum);
}

// Gives the number alone when the area has no lists or the list has no name for it, so it can be
// used for a location that is out of range.
std::string wear_location_text(const area_model& area, int16_t location) {
    std::string text = "wear location " + std::to_string(location);
    std::string name = area.lists ? area.lists->wear_locations.name_of(location) : "";
    return name.empty() ? text : text + " (" + name + ")";
}

// Walks one area's resets, keeping the M reset whose group the E and G resets join.
class reset_checker {
public:
    reset_checker(const area_model& area, const world_index& index, finding_list& findings)
        : area_(area), index_(index), findings_(findings) {}

    // Must be called in the order of the area's resets, since E and G depend on the M before them.
    // A reset of any other type passes without a finding.
    void check(const reset_record& reset) {
        switch (reset.type) {
            case 'M':
                // The group starts even if the mobile turns out to be missing, so the E and G
                // resets after it are not also reported as having no mobile. The worn locations
                // are cleared because the new mobile starts with nothing on; otherwise its first
                // item could clash with one on the previous mobile.
                group_ = &reset;
                worn_.clear();
                need_mobile(reset, reset.argument1);
                need_room(reset, reset.argument3,
                          " puts " + vnum_text("mobile", reset.argument1) + " into ");
                break;
            case 'E':
            case 'G':
                need_mobile_reset(reset);
                // The object is looked up even when there is no group, so one reset can give both
                // errors. Only E goes on to the wear checks, and only with a record to test.
                if (const object_record* object = need_object(reset, reset.argument1, " names "))
                    if (reset.type == 'E') check_equipment(reset, *object);
                break;
            case 'O':
                need_object(reset, reset.argument1, " names ");
                need_room(reset, reset.argument3,
                          " puts " + vnum_text("object", reset.argument1) + " into ");
                break;
            case 'P':
                need_object(reset, reset.argument1, " names ");
                check_container(reset);
                break;
            case 'D':
                check_door(reset);
                break;
            case 'R':
                need_room(reset, reset.argument1, " names ");
                check_exit_count(reset);
                break;
        }
    }

private:
    // The record of the kind that the reset names, or null after an error finding:
    // "<type> reset<wording><kind> <vnum>, which no area has".
    // A record that only a later file of the boot list defines is an error too.
    template <class record>
    const record* need(const vnum_slots<record>& slots, const char* kind, const reset_record& reset,
                       int16_t vnum, const std::string& wording) {
        // Callers get the record whichever area holds it, so their further checks still run after
        // a load-order finding; null means only that no area has it.
        const located<record>& found = slots.at(vnum);
        std::vector<int> vnums{reset.argument1};
        // Keeps a vnum from being listed twice: a P reset of object 12 into 30 lists 12 and 30,
        // while a lookup of object 12 itself lists just 12.
        if (vnum != reset.argument1) vnums.push_back(vnum);
        if (found.item && defined_later(area_, *found.area))
            report_defined_later(findings_, area_, reset.line,
                                 reset_name(reset) + wording + vnum_text(kind, vnum), *found.area,
                                 found.item->line, vnums);
        if (found.item) return found.item;
        // The kind is part of the finding's code as well as its message: "room" gives
        // "reset-missing-room", so rewording a kind changes a code.
        report(findings_, area_, reset.line, severity::error,
               (std::string("reset-missing-") + kind).c_str(),
               reset_name(reset) + wording + vnum_text(kind, vnum) + ", which no area has", vnums);
        return nullptr;
    }
    void need_mobile(const reset_record& reset, int16_t vnum) {
        need(index_.mobiles, "mobile", reset, vnum, " names ");
    }
    const object_record* need_object(const reset_record& reset, int16_t vnum,
                                     const std::string& wording) {
        return need(index_.objects, "object", reset, vnum, wording);
    }
    const room_record* need_room(const reset_record& reset, int16_t vnum,
                                 const std::string& wording) {
        return need(index_.rooms, "room", reset, vnum, wording);
    }

    // The group is never unset once an M reset has been met, so this can report only the E and G
    // resets ahead of the area's first M.
    void need_mobile_reset(const reset_record& reset) {
        if (group_) return;
        report(findings_, area_, reset.line, severity::error, "reset-without-mobile",
               reset_name(reset) + " of " + vnum_text("object", reset.argument1) +
                   " comes before any M reset, so no mobile gets it",
               {reset.argument1});
    }

    void check_equipment(const reset_record& reset, const object_record& object) {
        int16_t location = reset.argument3;
        // WEARLOC.LST, when there is one, names the server's locations (list_values checks).
        bool listed = area_.lists && area_.lists->wear_locations.present;
        // Only an area without its own list is held to the built-in range. The return keeps a
        // number outside that range from the fit test and from the worn map.
        if (!listed && !is_wear_location(location)) {
            report(findings_, area_, reset.line, severity::warning, "reset-out-of-range",
                   "E reset puts " + vnum_text("object", object.vnum) + " on " +
                       wear_location_text(area_, location) + ", but the server's are 0 to " +
                       std::to_string(wear_location_count - 1),
                   {object.vnum});
            return;
        }
        // There is no return after this warning: a misfit still takes up its location, so the same
        // reset may also be reported as a second item there.
        if (!can_be_worn_at(object, location))
            report(findings_, area_, reset.line, severity::warning, "wear-location-mismatch",
                   "E reset puts " + vnum_text("object", object.vnum) + " on " +
                       wear_location_text(area_, location) + ", where it cannot be worn",
                   {object.vnum});
        // Without a group there is no mobile to compare on, and the message below reads the
        // group's vnum. The missing mobile has already been reported by need_mobile_reset.
        if (!group_) return;
        // An emplace on a taken location changes nothing and hands back the earlier entry. If
        // objects 3010, 3011 and 3012 all go on location 5, the second and third are each reported
        // against 3010, never against each other.
        auto placed = worn_.emplace(location, &reset);
        if (placed.second) return;
        const reset_record& first = *placed.first->second;
        report(findings_, area_, reset.line, severity::warning, "wear-location-taken",
               "E reset puts " + vnum_text("object", object.vnum) + " on " +
                   wear_location_text(area_, location) + " of " +
                   vnum_text("mobile", group_->argument1) + ", which already wears " +
                   vnum_text("object", first.argument1) + " there (line " +
                   std::to_string(first.line) + ")",
               {object.vnum, group_->argument1, first.argument1},
               {{area_.file, first.line, "the first E reset on that location"}});
    }

    void check_container(const reset_record& reset) {
        // The container is the third argument; the object put into it is the first, which the
        // caller has already looked up.
        const object_record* container = need_object(
            reset, reset.argument3, " puts " + vnum_text("object", reset.argument1) + " into ");
        if (!container) return;
        // The mark tells only that the object is placed, not that this happens before the P reset,
        // so the order of the two is not checked.
        if (!index_.placed_objects.marked(container->vnum))
            report(findings_, area_, reset.line, severity::warning, "container-not-placed",
                   "P reset puts " + vnum_text("object", reset.argument1) + " into " +
                       vnum_text("object", container->vnum) +
                       ", which no reset places: the server finds nothing to put it into",
                   {reset.argument1, container->vnum});
        // Separate from the placement test above: a container that is neither placed nor of the
        // right type gives both warnings.
        if (container->item_type == container_item_type) return;
        report(findings_, area_, reset.line, severity::warning, "put-not-container",
               "P reset puts " + vnum_text("object", reset.argument1) + " into " +
                   vnum_text("object", container->vnum) + ", which is not a container (item type " +
                   std::to_string(container->item_type) + ")",
               {reset.argument1, container->vnum});
    }

    // The server sets a door only open, closed or locked, and refuses any other state.
    void check_door(const reset_record& reset) {
        // May be null, with the error already reported. It is not tested until the state and
        // direction have been judged, as those two checks do not need the room.
        const room_record* room = need_room(reset, reset.argument1, " names ");
        int direction = reset.argument2;
        // Built before the checks because all four messages start with it, so both name functions
        // are also given numbers that are out of range.
        std::string door = "D reset sets the door " + direction_name(direction) + " of " +
                           vnum_text("room", reset.argument1) + " to " +
                           door_state_name(reset.argument3);
        // A bad state does not end the check, so a wrong direction or a missing exit is reported
        // for the same reset too.
        if (reset.argument3 < 0 || reset.argument3 > 2)
            report(findings_, area_, reset.line, severity::error, "door-reset-state",
                   door + ", but a door can only be open (0), closed (1) or locked (2)",
                   {reset.argument1});
        // The direction is an index into the room's exits below, so this return has to come before
        // that access.
        if (direction < 0 || direction >= direction_count) {
            report(findings_, area_, reset.line, severity::error, "reset-out-of-range",
                   door + ", but a room's exits are 0 to 5", {reset.argument1});
            return;
        }
        if (!room) return;
        // A door type of 0 or below counts as no door. It is tested only for an exit that is
        // present, so a reset gets one of these two errors at most.
        if (!room->exits[direction].present)
            report(findings_, area_, reset.line, severity::error, "door-reset-no-exit",
                   door + ", but the room has no exit there", {room->vnum});
        else if (room->exits[direction].door_type <= 0)
            report(findings_, area_, reset.line, severity::error, "door-reset-no-door",
                   door + ", but that exit has no door", {room->vnum});
    }

    // An R reset shuffles the room's first N exits; the server refuses N outside 0-6.
    void check_exit_count(const reset_record& reset) {
        // The upper bound is allowed here, unlike for a door's direction: this is a count, so 6
        // takes in all the exits, while as a direction 6 would be one past the last.
        if (reset.argument2 >= 0 && reset.argument2 <= direction_count) return;
        report(findings_, area_, reset.line, severity::error, "reset-exit-count",
               "R reset shuffles " + std::to_string(reset.argument2) + " exits of " +
                   vnum_text("room", reset.argument1) + ", but a room has 0 to 6",
               {reset.argument1});
    }

    // The area, index and findings are borrowed, and the pointers below lead into the area's
    // resets, so these must outlive the checker and the resets must not move during the walk.
    const area_model& area_;
    const world_index& index_;
    finding_list& findings_;
    // The M reset of the group being read, and the wear locations its E resets have used.
    const reset_record* group_ = nullptr;
    // From the wear location to the first E reset that used it in the current group.
    std::map<int, const reset_record*> worn_;
};

}  // namespace

// Each area gets a checker of its own, so its first E or G reset cannot join the last M group of
// the area before.
void check_resets(const world_model& world, const world_index& index, finding_list& findings) {
    for (const area_model& area : world.areas) {
        reset_checker checker(area, index, findings);
        for (const reset_record& reset : area.resets) checker.check(reset);
    }
}
