// A generated world of many areas that lead into each other, as a game's area folder holds
// them: rooms in rows with doors, mobiles equipped by their resets, shops and specials.
#pragma once

#include <string>

// Each area holds this many mobiles, objects and rooms.
constexpr int records_per_area = 75;
// Area index of a world of the given number of areas (at most 400, as vnums are 16-bit):
// about 100 KB, vnums from index x 80 + 1 upward; its last room leads east into the next
// area's first room and back.
std::string generate_world_area(int index, int areas);
