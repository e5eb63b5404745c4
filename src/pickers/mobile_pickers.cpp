/*
 * Binds the shared record picker and reference printer to the area's mobiles; the sorting, the
 * highlight and the meaning of Esc come from those templates.
 */
#include "pickers/mobile_pickers.h"

#include "model/mob_class.h"
#include "pickers/record_pickers.h"

int16_t pick_mobile(int16_t current, bool offer_none, const char* caption, int caption_offset) {
    return pick_record(mob_list, &mob_class::short_description, current, mob_colours,
                       {offer_none, caption, caption_offset});
}

void print_mobile_ref(int16_t number, int first_column, int row, int last_column, int attribute) {
    print_record_ref(mob_list, &mob_class::short_description, number, first_column, row,
                     last_column, attribute);
}
