/*
 * Binds the shared record picker and reference printer to the area's objects, their short
 * descriptions and their colours.
 */
#include "pickers/object_pickers.h"

#include "model/obj_class.h"
#include "pickers/record_pickers.h"

int16_t pick_object(int16_t current, bool offer_none) {
    return pick_record(obj_list, &obj_class::short_description, current, obj_colours, {offer_none});
}

int16_t pick_object_or_typed(int16_t current, bool offer_none) {
    // Only offer_none is filled here; the caption stays null, so Esc keeps the current number
    // instead of giving -1.
    record_pick_options options{offer_none};
    options.typed_vnum_chosen = true;
    return pick_record(obj_list, &obj_class::short_description, current, obj_colours, options);
}

void print_object_ref(int16_t number, int first_column, int row, int last_column, int attribute) {
    print_record_ref(obj_list, &obj_class::short_description, number, first_column, row,
                     last_column, attribute);
}
