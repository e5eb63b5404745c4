// What the writers of the area file's blocks are built from: the strings of records,
// written whole, and the comments after "*", written on one line.
#pragma once

#include <cstdio>
#include <string>

#include "format/area_output.h"

// Every byte of an owned string (nothing for null).
void write_text(FILE* out, const char* text);
// A string of one line, ended by "~" on the same line.
void write_line_string(FILE* out, const char* text);
// A text of several lines, ended by "~" on a line of its own.
void write_text_string(FILE* out, const char* text);

void write_line_string(area_output& out, const char* text);
void write_text_string(area_output& out, const char* text);

// The text as it stands in a comment after "*": on one line, line feeds and carriage
// returns as blanks. A reader skips a comment only up to the end of its line, so a second
// line would be read as data.
std::string comment_text(const char* text);
