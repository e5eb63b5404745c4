// Walk-through mode: the builder moves through the loaded area as a player would,
// on a scrolling console, and builds from the room he stands in.
#pragma once

class area_class;
class room_class;

// Runs the mode until "quit"; returns at once when there is no area, or no room and
// the builder declines to create one.
void walk_through(area_class& area);

// The texts the walk-through gives the rooms it creates.
void set_default_room_texts(room_class* room);
