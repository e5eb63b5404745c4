// The ways between rooms as players walk them: where each exit leads, whether it leads back,
// whether its door is the same from both sides, and whether its key exists.
#include "check/world_checks.h"
#include "model/room_class.h"

namespace {

std::string exit_text(int direction, int16_t room) {
    return "the exit " + direction_name(direction) + " of room " + std::to_string(room);
}

// The key of a door or a container: an object, and one that a reset loads somewhere, or
// no player ever holds it.
void check_key(const area_model& area, int line, int16_t key, const std::string& holder,
               const std::string& lock, int16_t holder_vnum, const world_index& index,
               finding_list& findings) {
    if (key <= 0) return;
    if (!index.objects.find(key))
        report(findings, area, line, severity::warning, "key-missing",
               holder + " has key " + std::to_string(key) + ", which no object is",
               {holder_vnum, key});
    else if (!index.placed_objects.marked(key))
        report(findings, area, line, severity::warning, "key-never-loaded",
               holder + " has key " + std::to_string(key) + ", which no reset loads: " + lock +
                   " can never be unlocked",
               {holder_vnum, key});
}

// The door of a two-way exit, seen from both sides; looked at once, from the side with
// the lower room vnum (or direction).
void check_door_pair(const area_model& area, const room_record& room, int direction,
                     const located<room_record>& target, const world_index& index,
                     finding_list& findings) {
    int back = opposite_direction(direction);
    const exit_record& here = room.exits[direction];
    const exit_record& there = target.item->exits[back];
    std::string here_text = exit_text(direction, room.vnum);
    std::string there_text = exit_text(back, target.item->vnum);
    std::vector<int> vnums{room.vnum, target.item->vnum};
    if ((here.door_type > 0) != (there.door_type > 0)) {
        bool door_here = here.door_type > 0;
        const area_model& side = door_here ? area : *target.area;
        int line = door_here ? here.line : there.line;
        report(findings, side, line, severity::warning, "door-one-side",
               (door_here ? here_text : there_text) + " has a door, but " +
                   (door_here ? there_text : here_text) + " back to it has none",
               vnums);
        return;
    }
    if (here.door_type <= 0) return;
    const located<reset_record>& reset_here = index.door_reset(room.vnum, direction);
    const located<reset_record>& reset_there = index.door_reset(target.item->vnum, back);
    if (!reset_here.item && !reset_there.item) return;
    auto state = [](const located<reset_record>& reset) {
        return reset.item ? "is reset to " + door_state_name(reset.item->argument3)
                          : std::string("has no D reset");
    };
    if (reset_here.item && reset_there.item &&
        reset_here.item->argument3 == reset_there.item->argument3)
        return;
    const located<reset_record>& shown = reset_here.item ? reset_here : reset_there;
    report(findings, *shown.area, shown.item->line, severity::warning, "door-reset-mismatch",
           "the two sides of a door differ: the door " + direction_name(direction) + " of room " +
               std::to_string(room.vnum) + " " + state(reset_here) + ", the door " +
               direction_name(back) + " of room " + std::to_string(target.item->vnum) + " " +
               state(reset_there),
           vnums);
}

void check_exit(const area_model& area, const room_record& room, int direction, bool whole,
                const world_index& index, finding_list& findings) {
    const exit_record& exit = room.exits[direction];
    // Reading keeps only the last of two exits in one direction, in the server as here.
    if (exit.replaced_line)
        report(findings, area, exit.line, severity::warning, "exit-twice",
               exit_text(direction, room.vnum) +
                   " is given twice: this one replaces the one at line " +
                   std::to_string(exit.replaced_line),
               {room.vnum}, {{area.file, exit.replaced_line, "the exit replaced"}});
    check_key(area, exit.line, exit.key, exit_text(direction, room.vnum), "its door", room.vnum,
              index, findings);
    if (exit.to_room <= 0) return;
    const located<room_record>& target = index.rooms.at(exit.to_room);
    if (!target.item) {
        // In a whole world the server finds no room to link the exit to and stops; of files
        // given one by one, the room may be in a file not given.
        if (whole)
            report(findings, area, exit.line, severity::error, "exit-missing-room",
                   exit_text(direction, room.vnum) + " leads to room " +
                       std::to_string(exit.to_room) + ", which no area has",
                   {room.vnum, exit.to_room});
        else
            report(findings, area, exit.line, severity::warning, "exit-missing-room",
                   exit_text(direction, room.vnum) + " leads to room " +
                       std::to_string(exit.to_room) + ", which is not in the files checked",
                   {room.vnum, exit.to_room});
        return;
    }
    int back = opposite_direction(direction);
    const exit_record& return_exit = target.item->exits[back];
    if (!return_exit.present || return_exit.to_room != room.vnum) {
        // Often meant (a slide, a trapdoor): the server and the players take it as it is.
        report(findings, area, exit.line, severity::note, "one-way-exit",
               exit_text(direction, room.vnum) + " leads to room " + std::to_string(exit.to_room) +
                   ", whose exit " + direction_name(back) +
                   (return_exit.present && return_exit.to_room > 0
                        ? " leads to room " + std::to_string(return_exit.to_room) + " instead"
                        : " does not lead back"),
               {room.vnum, exit.to_room});
        return;
    }
    bool first_side =
        room.vnum < target.item->vnum || (room.vnum == target.item->vnum && direction < back);
    if (first_side) check_door_pair(area, room, direction, target, index, findings);
}

}  // namespace

void check_exits(const world_model& world, const world_index& index, finding_list& findings) {
    for (const area_model& area : world.areas) {
        for (const room_record& room : area.rooms)
            for (int direction = 0; direction < direction_count; ++direction)
                if (room.exits[direction].present)
                    check_exit(area, room, direction, world.whole, index, findings);
        for (const object_record& object : area.objects)
            if (object.item_type == container_item_type)
                check_key(area, object.values_line, object.values[2],
                          "container object " + std::to_string(object.vnum), "it", object.vnum,
                          index, findings);
    }
}
