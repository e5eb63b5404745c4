// Moving through an exit, with the reports of the doors and triggers passed.
#pragma once

class area_class;
class door_states;
class room_class;

// Returns the room that becomes current: the destination, or the current room when
// the exit leads nowhere or out of the area, or through a door the builder has tried
// and left closed.
room_class* walk_move(area_class& area, room_class* current, int direction,
                      const door_states& doors);

// Makes the room current as arriving in it does: what is left of the line is dropped
// and the room shown.
room_class* enter_room(room_class* room);
