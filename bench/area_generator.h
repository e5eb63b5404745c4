// Generated area files of a given scale, in ascending vnum order as builders keep them.
#pragma once

#include <string>

// Scale 1: 8,000 rooms with exits and extra descriptions, 4,000 mobiles with shops and
// special functions, 6,000 objects with applies and 16,000 resets; scale n has n times as
// many of each (vnums stay within the 16-bit range up to scale 4).
std::string generate_area_file(int scale);
