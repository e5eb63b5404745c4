// Generated area files of a given scale, in ascending vnum order as builders keep them.
#pragma once

#include <string>

// How many records of each kind a generated area has, and how many lines each room's
// description has.
struct area_shape {
    int rooms;
    int mobiles;
    int objects;
    int resets;
    int room_description_lines;
};

// The area the load benchmark measures: 8,000 rooms with exits and extra descriptions,
// 4,000 mobiles with shops and special functions, 6,000 objects with applies and 10,000
// resets, about 6.2 MB with rooms described in five lines.
constexpr area_shape load_benchmark_area{8000, 4000, 6000, 10000, 5};

std::string generate_area_file(const area_shape& shape);
// Scale 1: the load benchmark's records with 16,000 resets and two-line room descriptions
// (5.0 MB); scale n has n times as many of each (vnums stay within the 16-bit range up to
// scale 4).
std::string generate_area_file(int scale);
