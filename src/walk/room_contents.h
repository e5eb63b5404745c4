// What the resets place in a room, found by keyword. Nothing is stored in the room
// itself: every search walks the reset lists afresh.
#pragma once

#include <cstdint>
#include <string>

#include "walk/argument_words.h"

class mob_class;
class obj_class;
class reset_class;
class room_class;

// True when the reset is of the type and places its record in the room.
bool places_in_room(const reset_class* reset, char type, const room_class* room);

// The M reset, in mob_reset_list order, whose existing mobile answers to the word and
// brings the count down to 0; only resets into the room count, or every M reset of the
// area when the room is null. Each match lowers the count, so after a failed search it
// holds what is left for the next kind of thing searched.
reset_class* find_mob_reset(const std::string& word, int16_t& count, const room_class* room);
// The same over the O resets of the room in obj_reset_list.
reset_class* find_obj_reset(const std::string& word, int16_t& count, const room_class* room);

mob_class* find_mobile_in_room(const numbered_word& word, const room_class* room);
obj_class* find_object_in_room(const numbered_word& word, const room_class* room);
