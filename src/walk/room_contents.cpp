/*
 * Keyword searches over the mobile and object resets, both run by one template that walks a list
 * and reads the names from the record each reset places. The reset searches lower the caller's own
 * count, so a caller can go on counting elsewhere; the two that take a numbered word work on a
 * copy and return the record itself.
 */
#include "walk/room_contents.h"

#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"

namespace {

// The reset of the type, from the list, whose record (looked up by find) answers.
template <typename record>
reset_class* find_reset(reset_class* list, char type, record* (*find)(int16_t),
                        const std::string& word, int16_t& count, const room_class* room) {
    for (reset_class* reset = list; reset; reset = reset->next) {
        if (reset->type != type) continue;
        if (room && reset->argument3 != room->vnum) continue;
        const record* found = find(reset->argument1);
        // A reset whose record does not exist is passed over without using up the count.
        if (!found || !matches_keywords(word, found->names)) continue;
        // With a count of 2, the first match leaves 1 and the second is returned.
        if (--count == 0) return reset;
    }
    return nullptr;
}

}  // namespace

bool places_in_room(const reset_class* reset, char type, const room_class* room) {
    return reset->type == type && reset->argument3 == room->vnum;
}

reset_class* find_mob_reset(const std::string& word, int16_t& count, const room_class* room) {
    return find_reset(mob_reset_list, 'M', find_mobile, word, count, room);
}

reset_class* find_obj_reset(const std::string& word, int16_t& count, const room_class* room) {
    return find_reset(obj_reset_list, 'O', find_object, word, count, room);
}

mob_class* find_mobile_in_room(const numbered_word& word, const room_class* room) {
    int16_t count = word.count;
    reset_class* reset = find_mob_reset(word.word, count, room);
    return reset ? find_mobile(reset->argument1) : nullptr;
}

obj_class* find_object_in_room(const numbered_word& word, const room_class* room) {
    int16_t count = word.count;
    reset_class* reset = find_obj_reset(word.word, count, room);
    return reset ? find_object(reset->argument1) : nullptr;
}
