/*
 * Creates each apply with new and leaves linking and freeing to the record_list.h helpers.
 */
#include "model/apply_class.h"

#include "format/record_list.h"

apply* append_apply(apply*& list, int16_t location, int16_t modifier) {
    return append_record(list, new apply{nullptr, location, modifier});
}

void free_applies(apply*& list) { destroy_list(list); }
