/*
 * Binds the shared record picker and reference printer to the area's rooms, their titles and their
 * colours.
 */
#include "pickers/room_pickers.h"

#include "model/room_class.h"
#include "pickers/record_pickers.h"

int16_t pick_room(int16_t current, bool offer_none) {
    return pick_record(room_list, &room_class::title, current, room_colours, {offer_none});
}

int16_t pick_room_or_typed(int16_t current, bool offer_none) {
    record_pick_options options{offer_none};
    // With this set, Enter on "3001" when no room here matches returns 3001 itself, provided
    // typed_vnum accepts it.
    options.typed_vnum_chosen = true;
    return pick_record(room_list, &room_class::title, current, room_colours, options);
}

void print_room_ref(int16_t number, int first_column, int row, int last_column, int attribute) {
    print_record_ref(room_list, &room_class::title, number, first_column, row, last_column,
                     attribute);
}
