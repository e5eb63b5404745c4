// Reading a whole area file: the block loop, the #AREA header line, the area number
// worked out from the vnums read and the sorting of the lists read.
#pragma once

#include <cstdint>

class area_class;
class text_file;

// Reads blocks ("#" and a block name) until "#$", handing each to its reader; lines are
// counted from 1.
void read_area_file(area_class& area, text_file* f);
// Reads the rest of the "#AREA" line: levels, author, name and the optional "F" flags.
void read_area_header(area_class& area, text_file* f);
// The most frequent hundred of the vnums of mob_list, obj_list and room_list (the first
// of ten hundreds counted wins a tie), or -1 when the three lists are empty.
int16_t compute_area_number();
// Puts a freshly read area in the form it is kept in: area_number from compute_area_number,
// and mob_list, obj_list and room_list sorted by vnum.
void arrange_read_area(area_class& area);
