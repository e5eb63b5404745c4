// Reading a whole area text the way loading does, for the area-file tests.
#pragma once

#include <string>

#include "area/area_class.h"
#include "area/area_reader.h"
#include "area/sort_by_vnum.h"
#include "mobs/mob_class.h"
#include "objects/obj_class.h"
#include "platform/text_file.h"
#include "rooms/room_class.h"

// Clears the area, reads every block, works out the area number and sorts the lists.
inline void load_area_text(area_class& area, const std::string& bytes) {
    area.clear();
    text_file file(bytes);
    read_area_file(area, &file);
    area.area_number = compute_area_number();
    sort_by_vnum(mob_list);
    sort_by_vnum(obj_list);
    sort_by_vnum(room_list);
}
