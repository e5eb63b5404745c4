// "open", "close", "lock" and "unlock": trying a door of the room as a player would, in
// the game's words. The builder carries every key that is an object of the area.
#pragma once

class area_class;
class room_class;
class door_states;

void walk_open(area_class& area, room_class* current, door_states& doors);
void walk_close(area_class& area, room_class* current, door_states& doors);
void walk_lock(area_class& area, room_class* current, door_states& doors);
void walk_unlock(area_class& area, room_class* current, door_states& doors);
