// The forms of the three kinds of reset that have list screens.
#pragma once

#include "model/reset_class.h"

// Each returns edit_delete ("*") or edit_leave (Esc).
int edit_mob_reset(reset_class& reset);
int edit_obj_reset(reset_class& reset);
int edit_put_reset(reset_class& reset);
