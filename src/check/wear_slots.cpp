#include "check/wear_slots.h"

namespace {

constexpr int light_item_type = 1;

// The wear flag bit (WEARFLAG.LST) each wear location (WEARLOC.LST) needs, by location:
// light, two fingers, two necks, body, head, legs, feet, hands, arms, shield, about the
// body, waist, two wrists, wielded, held, second weapon, ears, face. 0 for the light,
// which needs the item type instead.
constexpr unsigned location_flags[] = {
    0,   2,    2,    4,    4,    8,    16,    32,   64,    128,   256,
    512, 1024, 2048, 4096, 4096, 8192, 16384, 8192, 32768, 65536,
};
}  // namespace

const int wear_location_count = sizeof location_flags / sizeof location_flags[0];

bool can_be_worn_at(const object_record& object, int location) {
    if (!is_wear_location(location)) return true;
    if (location == 0) return object.item_type == light_item_type;
    return (object.wear_flags & location_flags[location]) != 0;
}
