// What every check uses to word and file its findings: adding a finding at a place of an
// area file, and the names of directions, door states and places in the messages.
#pragma once

#include <string>
#include <vector>

#include "check/finding.h"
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
