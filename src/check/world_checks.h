// The checks of a world of areas, one function per kind of finding; each adds what it finds.
#pragma once

#include <string>
#include <vector>

#include "check/finding.h"
#include "check/world_index.h"
#include "check/world_model.h"

// Adds a finding about a place in an area file.
void report(finding_list& findings, const area_model& area, int line, severity level,
            const char* code, std::string message, std::vector<int> vnums,
            std::vector<related_place> related = {});

// "north", "east", "south", "west", "up" or "down"; "direction N" outside 0-5.
std::string direction_name(int direction);
// "open", "closed" or "locked" for a D reset's state 0-2; "state N" otherwise.
std::string door_state_name(int state);
// "file:line", for messages that point at another place.
std::string place_name(const area_model& area, int line);

// Vnums used twice; records outside the area's own hundreds.
void check_vnums(const world_model& world, const world_index& index, finding_list& findings);
// What the resets name, the E and G resets' mobile, door resets, put resets, equipment.
void check_resets(const world_model& world, const world_index& index, finding_list& findings);
// Exits to missing rooms, one-way exits, doors on one side, door resets that disagree, keys.
void check_exits(const world_model& world, const world_index& index, finding_list& findings);
// Mobiles and objects no reset places, rooms no exit leads to, and the #SHOPS, #SPECIALS,
// #RSPECS and #TRIGGERS lines for records that no area has.
void check_placement(const world_model& world, const world_index& index, finding_list& findings);
// Flag bits and values that the list files do not name.
void check_list_values(const world_model& world, finding_list& findings);

// Every check above, in turn.
void check_world(const world_model& world, finding_list& findings);
