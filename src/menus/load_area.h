// "Load an Area": pick an area file of the current folder, replace the current area
// by it, and write the backup copy beside it.
#pragma once

#include <string>

class area_class;
class text_file;

// 1 when an area was loaded, -1 when nothing was, -2 when "C" closed the file list.
int load_area(area_class& area);
// Reads the open file (its name for messages) apart from the area and, when it reads, puts
// it in the area's place under the file name given (null for none). A file that fails in
// its #SHOPS block is read once more taking shop lines of the older form (no race after the
// closing hour) as race 0. A malformed file is shown and leaves the area as it was. -1 then,
// else the number of shop lines read in the older form.
int read_area_in_place(area_class& area, text_file& file, const std::string& name,
                       const char* file_name);

// The file name with its last extension (if any) replaced by the given one.
std::string with_extension(const char* file_name, const char* extension);
// The backup's name: the file name with ".QBK" for its last extension.
std::string backup_file_name(const char* file_name);
