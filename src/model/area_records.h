// The nine record lists of one area: the ones an area read fills, and the editor's current
// area, whose lists keep the names the program has always given them (mob_list, obj_list,
// room_list, help_list and the five reset lists). Every record knows the lists it is in,
// so destroying it unlinks it from the right ones.
#pragma once

class help_class;
class mob_class;
class obj_class;
class reset_class;
class room_class;

// The kinds of the five reset lists, in the order they are destroyed.
enum reset_list_kind { mob_resets, obj_resets, put_resets, door_resets, r_resets };
constexpr int reset_list_count = 5;

struct area_records {
    area_records() = default;
    area_records(const area_records&) = delete;
    area_records& operator=(const area_records&) = delete;

    mob_class* mobs = nullptr;
    obj_class* objects = nullptr;
    room_class* rooms = nullptr;
    help_class* helps = nullptr;
    // M resets, each followed by its group of E and G resets; O; P; D; R.
    reset_class* resets[reset_list_count] = {};
    // The last reset of each list, so that reading a long #RESETS block does not walk the
    // whole list for every line. Only a hint: dropped when that reset is destroyed and
    // checked against the list before use.
    reset_class* reset_tails[reset_list_count] = {};

    // Destroys every record, in the order mob, obj, room, help and the five reset lists.
    void destroy_all();
    // Destroys these records and takes the other lists' records in their place (the
    // other lists are left empty).
    void replace_with(area_records& other);
};

// The lists of the area being edited.
extern area_records current_records;
