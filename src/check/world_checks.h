// The checks of a world of areas, one function per kind of finding; each adds what it finds.
#pragma once

#include "check/finding.h"
#include "check/finding_words.h"
#include "check/world_index.h"
#include "check/world_model.h"

// Vnums used twice; records outside the area's own hundreds.
void check_vnums(const world_model& world, const world_index& index, finding_list& findings);
// What the resets name, the E and G resets' mobile, door resets, put resets, equipment.
void check_resets(const world_model& world, const world_index& index, finding_list& findings);
// Exits to missing rooms, one-way exits, doors on one side, door resets that disagree, keys.
void check_exits(const world_model& world, const world_index& index, finding_list& findings);
// Mobiles and objects no reset places, rooms no exit leads to, and the #SHOPS, #SPECIALS,
// #RSPECS and #TRIGGERS lines for records that no area has.
void check_placement(const world_model& world, const world_index& index, finding_list& findings);
// Object values that contradict each other, a weight or cost below 0, descriptions with
// tabs, trailing blanks or control bytes.
void check_record_values(const world_model& world, finding_list& findings);
// Flag bits and values that the list files do not name.
void check_list_values(const world_model& world, finding_list& findings);

// Every check above, but for what rests on records of a file not read whole
// (held_back.h): with more than one job, the checks on as many threads at once, the
// findings listed as one thread lists them.
void check_world(const world_model& world, finding_list& findings, int jobs = 1);
