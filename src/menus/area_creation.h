// "Create a New Area": replaces the current area by an empty one with a number and a
// file name.
#pragma once

class area_class;

// Asks whether to save a present area first; a failed save, or an answer other than Y or
// N, leaves the area as it was and creates nothing. Afterwards either an area is present
// with a number of 0 to 310 and a file name, or none is. False when the area was left as
// it was.
bool create_area(area_class& area);
