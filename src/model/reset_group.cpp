#include "model/reset_group.h"

std::vector<reset_class*> reset_group(reset_class& mob_reset, char letter) {
    std::vector<reset_class*> group;
    for (reset_class* r = mob_reset.next; r && r->type != 'M'; r = r->next)
        if (r->type == letter) group.push_back(r);
    return group;
}
