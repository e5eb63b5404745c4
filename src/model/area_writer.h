// Writing the whole area to its file: the header line and every record list in the fixed
// block order, saved so that a failed save leaves the old file as it was.
#pragma once

#include <string>

class area_class;
class area_output;
class output_sink;

// Writes the area to the named file (the name matched ignoring case against the existing
// files). The old file is replaced only once the new one is complete; a failure leaves the
// old file untouched. Null when the file was written, else the message to show.
const char* write_area_file_quietly(area_class& area, const char* file_name);
// Writes every block, header line first and "#$" last, into the output (in the line ends it
// was made with).
void write_area_blocks(area_class& area, area_output& out);
// The bytes saving would write to the file (in the line ends of the file the area was read
// from), handed to the sink a bufferful at a time; false when the sink stopped the writing.
bool write_area_in_its_line_ends(area_class& area, output_sink& sink);
// The same bytes as one string.
std::string area_file_bytes(area_class& area);
// The header line that follows "#AREA ": levels, author, name and flags. A high level
// below 1 beside a real low level is set to 50, in the area too.
void write_area_header(area_class& area, area_output& out);
