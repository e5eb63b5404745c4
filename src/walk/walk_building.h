// The walk-through's building commands that need no editor: jumping to a room, making
// rooms, linking them and removing resets from the room the builder stands in.
#pragma once

class area_class;
class room_class;

// "goto" a room vnum or the room of a mobile of the area; returns the new current room.
room_class* walk_goto(area_class& area, room_class* current);
// "rcreate": a new room in a direction, with exits both ways.
void walk_rcreate(area_class& area, room_class* current);
// "dig <direction> <vnum>": exits both ways between the room and another room of the area.
void walk_dig(area_class& area, room_class* current);
// "mpurge" / "opurge": removes one mobile or object reset of the room, or all of them.
void walk_mpurge(area_class& area, room_class* current);
void walk_opurge(area_class& area, room_class* current);
