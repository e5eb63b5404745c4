// The list of an M reset's equipment (E) or inventory (G) resets, and the window of one.
#pragma once

#include "model/reset_class.h"
#include "ui/list_screen.h"

// The list screen of the group's resets of the letter (E or G): "C" adds one directly
// after the M reset, a line opens its window, "*" there deletes it.
void edit_reset_group(reset_class& mob_reset, char letter);
list_screen<reset_class> reset_group_descriptor(reset_class& mob_reset, char letter);
// The windows of one E or G reset. Each returns edit_delete ("*") or edit_leave (Esc).
int edit_equip_reset(reset_class& reset);
int edit_give_reset(reset_class& reset);
