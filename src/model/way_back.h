// The way back: an exit's twin in the room it leads to, so two rooms are linked both ways
// with their door, lock and key alike on both sides.
#pragma once

class room_class;

enum class way_back_result {
    made,
    leads_nowhere,     // the exit leads to no room
    outside_the_area,  // the room it leads to is not one of the area's
    exit_there,        // that room already has an exit the opposite way
};

// Gives the room the exit in the direction leads to the opposite exit back to this room,
// with the same door type, keywords, door name and key, and, when this exit has a door
// reset, a door reset of the same state; both sides change in this one call. Changes
// nothing unless the result is made.
way_back_result make_way_back(room_class& room, int direction);
