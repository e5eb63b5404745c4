// Records that nothing in the world uses: mobiles and objects no reset places, rooms no
// exit leads to, and block lines about records no area has.
#include "check/load_order.h"
#include "check/world_checks.h"

namespace {

// Adds one note for each record whose vnum is not in the marks. The wording must end in a space,
// as the vnum is appended straight to it: "no reset places mobile " and 3001 give "no reset places
// mobile 3001".
template <class record>
void note_unmarked(const area_model& area, const std::vector<record>& records,
                   const vnum_marks& marks, const char* code, const std::string& wording,
                   finding_list& findings) {
    for (const record& item : records)
        if (!marks.marked(item.vnum))
            report(findings, area, item.line, severity::note, code,
                   wording + std::to_string(item.vnum), {item.vnum});
}

// The server finds a shop's keeper and a special's mobile among the areas read so far.
void check_dropped_line(const area_model& area, const dropped_entry& dropped,
                        const world_index& index, finding_list& findings) {
    std::string vnum = std::to_string(dropped.vnum);
    // No case falls into the next block's code: each ends in a return, whether or not it reported
    // anything.
    switch (dropped.block) {
        case dropped_block::shops:
        case dropped_block::specials: {
            bool shop = dropped.block == dropped_block::shops;
            const located<mobile_record>& mobile = index.mobiles.at(dropped.vnum);
            std::string what =
                shop ? "#SHOPS names keeper " + vnum : "#SPECIALS names mobile " + vnum;
            // A mobile found in any area rules out the missing-mobile error below; at most the
            // load-order finding is added.
            if (mobile.item) {
                // Kept by the server when read in time; saving in the editor drops it, noted apart.
                if (defined_later(area, *mobile.area))
                    report_defined_later(findings, area, dropped.line, what, *mobile.area,
                                         mobile.item->line, {dropped.vnum});
                return;
            }
            report(findings, area, dropped.line, severity::error,
                   shop ? "shop-keeper-missing" : "special-mobile-missing",
                   what + ", but no area has that mobile", {dropped.vnum});
            return;
        }
        // Only the room's existence counts here: unlike for shops and specials, an area that is
        // read later is not reported.
        case dropped_block::rspecs:
        case dropped_block::triggers:
            if (index.rooms.find(dropped.vnum)) return;
            report(findings, area, dropped.line, severity::warning, "entry-record-missing",
                   std::string(dropped.block == dropped_block::rspecs ? "#RSPECS" : "#TRIGGERS") +
                       " names room " + vnum + ", which no area has",
                   {dropped.vnum});
            return;
    }
}

}  // namespace

void check_placement(const world_model& world, const world_index& index, finding_list& findings) {
    // Marks are gathered from the exits of all areas before any room is judged, since an exit in
    // the last area may lead into the first. An exit back into its own room does not count, so a
    // room 3005 whose only entrance is its own exit to 3005 is still noted. Targets of 0 or below
    // are skipped.
    vnum_marks entered_rooms;
    for (const area_model& area : world.areas)
        for (const room_record& room : area.rooms)
            for (const exit_record& exit : room.exits)
                if (exit.to_room > 0 && exit.to_room != room.vnum) entered_rooms.mark(exit.to_room);
    // The marks for mobiles and objects come ready-made in the index, so it must be filled before
    // this runs; only the room marks are made here.
    for (const area_model& area : world.areas) {
        note_unmarked(area, area.mobiles, index.placed_mobiles, "mobile-not-placed",
                      "no reset places mobile ", findings);
        note_unmarked(area, area.objects, index.placed_objects, "object-not-placed",
                      "no reset places object ", findings);
        note_unmarked(area, area.rooms, entered_rooms, "room-unreachable",
                      "no exit of another room leads to room ", findings);
        for (const dropped_entry& dropped : area.dropped)
            check_dropped_line(area, dropped, index, findings);
    }
}
