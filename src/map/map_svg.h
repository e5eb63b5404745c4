// An area map drawn as a picture: plain SVG 1.1 that any browser opens, with no script and
// no file besides it. Each panel is a framed grid; each room a box with its vnum and its
// title cut to fit; each exit between neighbours a line (class "exit"), with an arrow head
// when one-way ("oneway") and a mark when it has a door ("door"); an exit to a room that is
// not beside it a dashed bent line ("bent"); an exit out of the area a stub ("stub") ending
// at the vnum it leads to.
#pragma once

#include <string>

#include "map/area_layout.h"

// The whole picture; the title names the area.
std::string area_map_svg(const area_map& map, const std::string& title);
