// The walk-through's "help": the list of commands, or the text of one of them.
#pragma once

class area_class;
class room_class;

void walk_help(area_class& area, room_class* current);
