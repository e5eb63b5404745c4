// What the writers of the area file's blocks are built from: the strings of records,
// written whole.
#pragma once

#include "format/area_output.h"

// A string of one line, ended by "~" on the same line.
void write_line_string(area_output& out, const char* text);
// A text of several lines, ended by "~" on a line of its own.
void write_text_string(area_output& out, const char* text);
