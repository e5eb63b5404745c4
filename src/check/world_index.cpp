/*
 * Fills the lookup tables in one pass over the areas in checking order, so the first record of a
 * vnum keeps its slot and later ones are listed as duplicates with both places. The slots point
 * into the world, which must outlive the index with its vectors unchanged.
 */
#include "check/world_index.h"

namespace {

template <class record>
void index_records(const area_model& area, const std::vector<record>& records, const char* kind,
                   vnum_slots<record>& slots, std::vector<duplicate_vnum>& duplicates) {
    for (const record& item : records) {
        if (slots.add(item, area)) continue;
        const located<record>& first = slots.at(item.vnum);
        duplicates.push_back({kind, item.vnum, &area, item.line, first.area, first.item->line});
    }
}

}  // namespace

world_index::world_index(const world_model& world) : door_resets_((1 << 16) * 6) {
    for (const area_model& area : world.areas) {
        index_records(area, area.mobiles, "mobile", mobiles, duplicates);
        index_records(area, area.objects, "object", objects, duplicates);
        index_records(area, area.rooms, "room", rooms, duplicates);
        for (const object_record& object : area.objects)
            if (in_ranges(world.builtin_vnums, object.vnum)) placed_objects.mark(object.vnum);
        for (const reset_record& reset : area.resets) {
            if (reset.type == 'M') placed_mobiles.mark(reset.argument1);
            if (reset.type == 'O' || reset.type == 'P' || reset.type == 'E' || reset.type == 'G')
                placed_objects.mark(reset.argument1);
            // A direction of 6 would land in the next room's first slot.
            if (reset.type != 'D' || reset.argument2 < 0 || reset.argument2 > 5) continue;
            // The unsigned cast keeps negative rooms inside the table: room -1, direction 5 gives
            // 65535 * 6 + 5 = 393215, the last slot.
            located<reset_record>& slot =
                door_resets_[static_cast<uint16_t>(reset.argument1) * 6 + reset.argument2];
            if (!slot.item) slot = {&reset, &area};
        }
    }
}
