/*
 * Links an object at the head of its owner's list and, on destruction, frees its strings, extra
 * descriptions and applies before unlinking it.
 */
#include "model/obj_class.h"

#include "base/owned_string.h"
#include "format/record_list.h"

obj_class::obj_class(int16_t vnum, area_records& records)
    : next(records.objects), owner(&records), vnum(vnum) {
    records.objects = this;
}

// The free vnum is sought before this object joins the list.
obj_class::obj_class(for_area area) : obj_class(first_free_vnum(obj_list, area.area_number)) {}

obj_class::~obj_class() {
    free_string(names);
    free_string(short_description);
    free_string(long_description);
    free_extra_descriptions(extra_descriptions);
    free_applies(applies);
    unlink_record(owner->objects, this);
}

obj_class* find_object(int16_t vnum) { return find_by_vnum(obj_list, vnum); }

void clear_obj_list() { destroy_list(obj_list); }
