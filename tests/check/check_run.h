// Running "zonewright check" inside a test, and the area texts the rule tests build worlds of.
#pragma once

#include <string>
#include <vector>

#include "check/finding.h"

struct check_run {
    int status;
    std::string out;
    std::string err;
};

// Runs the command on the arguments after "check", in the folder (relative to the source
// tree; empty for the current folder).
check_run run_check(const std::vector<std::string>& arguments, const std::string& folder = "");

// The findings of a world made of the area texts (named AREA1.ARE, AREA2.ARE ...), checked
// against the fixture list files when with_lists is set.
std::vector<finding> findings_of(const std::vector<std::string>& area_texts,
                                 bool with_lists = false);
// How many of the findings have the code.
int count_code(const std::vector<finding>& findings, const std::string& code);

// Pieces of area files in the form the editor writes.
std::string mobile_entry(int vnum, const std::string& flags = "1 0 0");
std::string object_entry(int vnum, int item_type = 8, unsigned wear_flags = 1,
                         const std::string& values = "0 0 0 0");
std::string exit_entry(int direction, int to_room, int door_type = 0, int key = 0);
std::string room_entry(int vnum, const std::string& exits = "", int sector = 1, unsigned flags = 0);
// A whole area file; tail holds the #SHOPS to #TRIGGERS blocks (empty ones by default).
std::string area_text(const std::string& mobiles, const std::string& objects,
                      const std::string& rooms, const std::string& resets,
                      const std::string& tail = "");
