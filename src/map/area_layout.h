// Rooms placed on a grid by their exits, for the maps: the walk-through's map around the
// room the builder stands in, and the picture of a whole area. North is up, east is right;
// up and down lead to another panel (a level) instead of a cell.
#pragma once

#include <cstdint>
#include <vector>

class room_class;

// One cell of a panel: a room, or the stub of an exit that leaves the area.
struct map_node {
    const room_class* room;  // null for a stub
    int16_t vnum;            // the room's, or the outside vnum the stub's exit leads to
    int panel;
    int column;  // from 0 at the panel's west edge
    int row;     // from 0 at the panel's north edge
    // The cell its exits asked for was taken, so it stands in the nearest free one.
    bool moved;
    int depth;  // exits followed from the first room of its part
    bool up;    // it has an exit up (or down) that leads somewhere
    bool down;
};

// An exit between two nodes, with the exit back folded in when there is one.
struct map_link {
    int from;       // node index
    int to;         // node index
    int direction;  // of from's exit: 0 north, 1 east, 2 south, 3 west
    bool forward;   // from's exit leads to to
    bool backward;  // to's opposite exit leads back to from
    bool door;      // either exit has a door
    // to stands in the cell beside from in the direction, so a straight line joins them.
    bool beside;
    bool is_one_way() const { return forward != backward; }
};

struct map_panel {
    int part;   // the connected part of the area, from 1
    int level;  // 0 for the part's first panel, +1 for each way up, -1 for each way down
    int columns;
    int rows;
};

struct area_map {
    std::vector<map_node> nodes;
    std::vector<map_link> links;
    std::vector<map_panel> panels;
};

// Every room of the list, part by part (each part starting at its lowest vnum, its panels
// from the lowest level up), with every
// exit of the area between them and a stub for each north, east, south or west exit that
// leaves the area.
area_map lay_out_area(const room_class* rooms);

// The rooms of the list that exits lead to from the start, in one panel, at most depth
// exits away: up and down are not followed, only marked.
area_map lay_out_around(const room_class* rooms, const room_class* start, int depth);
