#include "model/area_class.h"

#include "base/owned_string.h"
#include "format/read_state.h"
#include "model/help_class.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"

area_class::area_class() = default;

area_class::~area_class() { clear(); }

void area_class::clear() {
    line_number = 0;
    area_number = -1;
    area_flags = 0;
    low_level = 1;
    high_level = 50;
    crlf_line_ends = false;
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
