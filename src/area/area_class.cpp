/*
 * Returns an area to its defaults; the record lists are program-wide, so destroying any area_class
 * object empties them too.
 */
#include "area/area_class.h"

#include "area/help_class.h"
#include "io/read_state.h"
#include "mobs/mob_class.h"
#include "objects/obj_class.h"
#include "resets/reset_class.h"
#include "rooms/room_class.h"
#include "ui/owned_string.h"

area_class::area_class() = default;

area_class::~area_class() { clear(); }

void area_class::clear() {
    line_number = 0;
    area_number = -1;
    area_flags = 0;
    low_level = 1;
    high_level = 50;
    crlf_line_ends = false;
    // free_string leaves each pointer null, so the destructor can clear again without freeing
    // twice.
    free_string(author);
    free_string(name);
    free_string(file_name);
    empty_record_lists();
}

void empty_record_lists() {
    clear_mob_list();
    clear_obj_list();
    clear_room_list();
    clear_help_list();
    clear_reset_lists();
}
