#pragma once

#include "model/mob_class.h"

// The shop window of a mobile that has a shop. Returns edit_delete ("*") or edit_leave.
int edit_shop(mob_class& keeper);
