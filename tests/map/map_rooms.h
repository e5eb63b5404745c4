// Small areas for the map tests, made room by room: each room with its exits.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "model/room_class.h"

struct exit_spec {
    int direction;  // 0 north, 1 east, 2 south, 3 west, 4 up, 5 down
    int16_t to;
    int16_t door_type = 0;
};

// A room joins room_list with the exits given; the rest of the room stays empty.
inline room_class* add_room(int16_t vnum, std::initializer_list<exit_spec> exits) {
    room_class* room = new room_class(vnum);
    for (const exit_spec& exit : exits) {
        room->exits[exit.direction].to_room = exit.to;
        room->exits[exit.direction].door_type = exit.door_type;
    }
    return room;
}

constexpr int north = 0, east = 1, south = 2, west = 3, up = 4, down = 5;
