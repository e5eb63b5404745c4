// Sets of vnums written as "1-99,1200,3000-3010".
#pragma once

#include <string>
#include <vector>

// An inclusive range of vnums.
struct vnum_range {
    int low;
    int high;
};

// Reads a vnum ("-12" too); false for anything else.
bool parse_vnum(const std::string& text, int* vnum);
// Reads "1-99,1200,3000-3010" into ranges; false for anything else.
bool parse_vnum_ranges(const std::string& text, std::vector<vnum_range>* ranges);
bool in_ranges(const std::vector<vnum_range>& ranges, int vnum);
