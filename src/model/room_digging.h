// Linking two rooms both ways, as the in-game editors' "dig" does.
#pragma once

class room_class;

// Gives from an exit in the direction to the room to, and to an exit in the opposite
// direction back. Both exits should lead nowhere yet; an exit that leads nowhere may still
// hold a door (type, keywords, name, key), and the door of from's exit, or else the one of
// to's, goes to both. The direction descriptions stay as they are. One call makes the whole
// change, so it can be taken back as one.
void dig_both_ways(room_class* from, int direction, room_class* to);
