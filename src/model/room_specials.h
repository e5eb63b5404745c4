// The #RSPECS and #TRIGGERS blocks, which attach room specials and triggers to the
// rooms read before them. Their lines are written by room_class::write_rspec and
// room_class::write_trigger.
#pragma once

#include "model/room_class.h"

// Reads the #RSPECS block after its header line, up to its "S".
void read_rspecs_block(read_context* f, area_records& records);
// Reads the #TRIGGERS block after its header line, up to its "S".
void read_triggers_block(read_context* f, area_records& records);
