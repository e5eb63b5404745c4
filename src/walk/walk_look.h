// The "look" command: the room display, the inside of a container, or one thing.
#pragma once

class area_class;
class room_class;

// The room in the game's wording, with what its resets place there.
void show_room(const room_class* room);

// Looks with the argument in text_buffer; an empty one gives the room display.
// The current room stays current.
room_class* walk_look(area_class& area, room_class* current);
