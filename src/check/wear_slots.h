// Which objects the server lets a mobile wear at each wear location of an E reset.
#pragma once

#include "check/world_model.h"

// The server's wear locations are 0 to this less one.
extern const int wear_location_count;
inline bool is_wear_location(int location) {
    return location >= 0 && location < wear_location_count;
}

// False when the object lacks the wear flag the location needs (or, for the light, is no
// light). A location outside the table is left to is_wear_location.
bool can_be_worn_at(const object_record& object, int location);
