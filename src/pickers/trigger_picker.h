// Choosing a room's trigger: its name from "triggers.lst", then the exit that fires it.
#pragma once

#include "model/room_class.h"

// Changes the trigger in place: "(None)" removes it; a name and then a direction replace it
// with a new trigger of that name, direction and the entry's letter. Esc in either list,
// or a missing list file (after its message), leaves the trigger as it was. Entries whose
// letter the #TRIGGERS block cannot carry ("S" ends the block, "*" makes the line a
// comment) are not offered.
void pick_trigger(room_trigger*& trigger);
