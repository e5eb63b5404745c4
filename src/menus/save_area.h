// Saving the area from a screen: the writer's failure is shown in the message window.
#pragma once

class area_class;

// Writes the area to the area's own file name; with no file name nothing is written and the
// open failure is shown. True when the file was written.
bool save_area(area_class& area);
// Writes the area to the named file; a failure is shown in the message window and leaves
// the old file untouched. True when the file was written.
bool write_area_file(area_class& area, const char* file_name);
