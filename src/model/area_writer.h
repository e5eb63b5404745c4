// Writing the whole area to its file: the header line and every record list in the fixed
// block order, saved so that a failed save leaves the old file as it was.
#pragma once

#include <cstdio>
#include <string>

class area_class;

// Writes the area to the named file (the name matched ignoring case against the existing
// files). The old file is replaced only once the new one is complete; a failure leaves the
// old file untouched. Null when the file was written, else the message to show.
const char* write_area_file_quietly(area_class& area, const char* file_name);
// Writes every block, header line first and "#$" last, to the open stream.
void write_area_blocks(area_class& area, FILE* out);
// The same with the line ends of the file the area was read from (CR LF when its first line
// had them); false when the stream could not be written.
bool write_area_blocks_in_its_line_ends(area_class& area, FILE* out);
// The bytes a save of the area writes, with the line ends of the file it was read from.
std::string written_area_text(area_class& area);
// The header line that follows "#AREA ": levels, author, name and flags. A high level
// below 1 beside a real low level is set to 50, in the area too.
void write_area_header(area_class& area, FILE* out);
