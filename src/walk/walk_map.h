// "map": the rooms around the builder as a map in the walk-through's text, the room he
// stands in highlighted, doors he has closed in this walk marked.
#pragma once

class area_class;
class room_class;
class door_states;

void walk_map(area_class& area, room_class* current, const door_states& doors);
