// Reading a whole area file: the block loop, the #AREA header line, the area number
// worked out from the vnums read and the sorting of the lists read.
#pragma once

#include <cstdint>

#include "format/read_context.h"
#include "model/area_records.h"

class area_class;

// Reads blocks ("#" and a block name) until "#$", handing each to its reader, into the
// area's header and lists; lines are counted from 1. A malformed file ends in a parse
// error (parse_error.h): read into a separate_area, so that nothing of it is left.
void read_area_file(area_class& area, read_context* f);
// Reads the rest of the "#AREA" line: levels, author, name and the optional "F" flags.
void read_area_header(area_class& area, read_context* f);
// The most frequent hundred of the vnums of the mobile, object and room lists (the first
// of ten hundreds counted wins a tie), or -1 when the three lists are empty.
int16_t compute_area_number(const area_records& records);
// Puts a freshly read area in the form it is kept in: area_number from compute_area_number,
// and its mobile, object and room lists sorted by vnum.
void arrange_read_area(area_class& area);
