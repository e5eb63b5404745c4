// The list of an object's or a room's extra descriptions and the window of one of them.
#pragma once

#include "model/extra_desc_class.h"
#include "ui/colour_sets.h"

// Changes the owner's list in place (its head too, when the first entry is deleted).
void edit_extra_descriptions(extra_description*& list, colour_set colours);
