// The group of an M reset: the E and G resets that follow it in mob_reset_list, up to the
// next M reset. Every walk over a group stops there, so one mobile's screens never show,
// edit or delete another's equipment.
#pragma once

#include <vector>

#include "model/reset_class.h"

// The resets of the letter (E or G) in the M reset's group, in list order.
std::vector<reset_class*> reset_group(reset_class& mob_reset, char letter);
// The M reset whose group holds the E or G reset, or null for one before any M reset.
reset_class* group_mob_reset(const reset_class& reset);
