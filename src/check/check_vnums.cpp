// Vnums used twice in the world, and records numbered away from the rest of their area.
#include "check/area_hundreds.h"
#include "check/world_checks.h"

namespace {

// The bounds are counted in hundreds and both belong to the area: a low of 30 and a high of 31 are
// shown as 3000-3199, the 99 filling up the last hundred.
template <class record>
void note_outsiders(const area_model& area, const own_hundreds& own,
                    const std::vector<record>& records, const char* kind, finding_list& findings) {
    for (const record& item : records) {
        if (own.holds(item.vnum)) continue;
        report(findings, area, item.line, severity::note, "vnum-outside-area",
               std::string(kind) + " " + std::to_string(item.vnum) +
                   " is numbered outside the area's own vnums (" + std::to_string(own.low * 100) +
                   "-" + std::to_string(own.high * 100 + 99) + ")",
               {item.vnum});
    }
}

}  // namespace

void check_vnums(const world_model& world, const world_index& index, finding_list& findings) {
    // The error stands at the repeated definition and carries the first one as a related place, so
    // both can be found from one finding.
    for (const duplicate_vnum& twice : index.duplicates)
        report(findings, *twice.area, twice.line, severity::error, "duplicate-vnum",
               std::string(twice.kind) + " " + std::to_string(twice.vnum) +
                   " is defined twice: the first is at " +
                   place_name(*twice.first_area, twice.first_line),
               {twice.vnum}, {{twice.first_area->file, twice.first_line, "the first definition"}});
    for (const area_model& area : world.areas) {
        // Worked out once per area and used for all three kinds, so mobiles, objects and rooms are
        // held to the same range.
        own_hundreds own = hundreds_of(area);
        note_outsiders(area, own, area.mobiles, "mobile", findings);
        note_outsiders(area, own, area.objects, "object", findings);
        note_outsiders(area, own, area.rooms, "room", findings);
    }
}
