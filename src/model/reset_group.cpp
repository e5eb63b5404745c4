/*
 * Both functions walk mob_reset_list by its next links: one goes on from an M reset, the other
 * starts at the head and remembers the latest M.
 */
#include "model/reset_group.h"

std::vector<reset_class*> reset_group(reset_class& mob_reset, char letter) {
    std::vector<reset_class*> group;
    for (reset_class* r = mob_reset.next; r && r->type != 'M'; r = r->next)
        if (r->type == letter) group.push_back(r);
    return group;
}

reset_class* group_mob_reset(const reset_class& reset) {
    reset_class* mob_reset = nullptr;
    // The walk stops short of the reset itself, so an M reset gets the M before it.
    for (reset_class* r = mob_reset_list; r && r != &reset; r = r->next)
        if (r->type == 'M') mob_reset = r;
    return mob_reset;
}
