// A panel of an area map drawn as lines of text: each room its vnum, the exits between
// neighbours as lines ("---" and "|"), a one-way exit with an arrow, a door as "+" on its
// line ("#" when closed), "^" and "v" after a vnum for the ways up and down, "*" before the
// vnum of a room moved off its cell, an exit out of the area as its vnum in brackets.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "map/area_layout.h"

// Each cell is this many characters wide and lines high: a vnum with its marks, and the
// exit lines to its east and south neighbours.
constexpr int text_cell_width = 11;
constexpr int text_cell_height = 2;
// The most cells that fit the width and height of text.
int text_cells_across(int width);
int text_cells_down(int height);

// The cells drawn: columns and rows of a panel.
struct cell_window {
    int first_column;
    int first_row;
    int columns;
    int rows;
};

// True for a door that is closed (each side of the exit is asked).
using closed_door_test = std::function<bool(const room_class* room, int direction)>;

struct text_map {
    std::vector<std::string> lines;  // without trailing blanks
    // Where the marked node's label stands: its line (-1 when not drawn), first column and
    // length.
    int marked_line = -1;
    int marked_column = 0;
    int marked_length = 0;
};

// The nodes and exits of the panel inside the window; the marked node's place is given.
text_map draw_map_text(const area_map& map, int panel, const cell_window& window, int marked_node,
                       const closed_door_test& closed);

// What the marks of the text map mean, one line.
extern const char* const map_text_legend;

// The whole map: each panel under a line naming its part and level, a blank line between
// panels, the legend last. Ends with a line feed.
std::string area_map_text(const area_map& map);
