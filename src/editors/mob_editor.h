#pragma once

#include "model/mob_class.h"

// The full-screen mobile form. Returns edit_delete ("*"), edit_copy ("!") or edit_leave (Esc).
int edit_mobile(mob_class& mob);
