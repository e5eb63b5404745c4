// "Other Options": change the area's file name, re-vnum the area, rotate it (not
// provided).
#pragma once

class area_class;

// Returns on Esc, once the area has a file name.
void other_options(area_class& area);
