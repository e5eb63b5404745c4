// Which objects the server lets a mobile wear at each wear location of an E reset.
#pragma once

#include "check/world_model.h"

// False when the object lacks the wear flag the location needs (or, for the light, is no
// light). Locations the server's table does not hold are left to the list-file check.
bool can_be_worn_at(const object_record& object, int location);
