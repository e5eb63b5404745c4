// A file that could not be read whole may define the records that the rest of the world
// seems to lack: the findings that rest on such a record are held back, and each such file
// gets one note saying how many.
#pragma once

#include "check/finding.h"
#include "check/world_model.h"

// Adds the findings of found to findings, but for those that a file not read whole may
// belie: that a record is missing, incomplete or unused, about a vnum in the hundreds the
// file numbers its records in (any vnum, when it read none).
void add_unless_held_back(const world_model& world, const finding_list& found,
                          finding_list& findings);
