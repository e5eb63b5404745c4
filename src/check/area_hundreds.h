// The hundreds of vnums an area calls its own: builders number an area's records in the
// hundreds of its area number, and the hundreds next to them when it outgrows one.
#pragma once

#include <cstdint>

#include "check/world_model.h"

struct own_hundreds {
    int low;
    int high;
    bool holds(int16_t vnum) const { return vnum / 100 >= low && vnum / 100 <= high; }
};

// The run of neighbouring hundreds that hold the area's records, around its area number.
own_hundreds hundreds_of(const area_model& area);
