// "Edit Area Header": the window form of the area's name, author, level range, flag and
// number.
#pragma once

class area_class;

// Returns when the builder presses Esc.
void edit_area_header(area_class& area);
