// A reset's line of the #RESETS block, with the comment that names what it refers to.
#include "mobs/mob_class.h"
#include "objects/obj_class.h"
#include "resets/reset_class.h"
#include "rooms/room_class.h"
#include "ui/owned_string.h"

namespace {

// Stands in the comment for a record the area lacks.
const char* const missing_record = "??????";

// A record's text for the comment: "??????" when there is no such record, an empty
// text when it has none.
template <class record>
const char* comment_text(const record* found, char* record::*field) {
    return found ? text_or_empty(found->*field) : missing_record;
}

const char* mobile_name(int16_t vnum) {
    return comment_text(find_mobile(vnum), &mob_class::short_description);
}

const char* object_name(int16_t vnum) {
    return comment_text(find_object(vnum), &obj_class::short_description);
}

const char* room_title(int16_t vnum) { return comment_text(find_room(vnum), &room_class::title); }

}  // namespace

void reset_class::write_reset(FILE* f) const {
    std::fprintf(f, "%c 0 %i %i ", type, argument1, argument2);
    switch (type) {
        case 'M':
            std::fprintf(f, "%i  * %s -> %s\n", argument3, mobile_name(argument1),
                         room_title(argument3));
            break;
        case 'O':
            std::fprintf(f, "%i  * %s -> %s\n", argument3, object_name(argument1),
                         room_title(argument3));
            break;
        case 'P':
            std::fprintf(f, "%i  * %s -> %s\n", argument3, object_name(argument1),
                         object_name(argument3));
            break;
        case 'E':
            std::fprintf(f, "%i  * %s\n", argument3, object_name(argument1));
            break;
        case 'G':
            std::fprintf(f, " * %s\n", object_name(argument1));
            break;
        case 'D':
            std::fprintf(f, "%i  * %s\n", argument3, room_title(argument1));
            break;
        case 'R':
            std::fprintf(f, " * %s\n", room_title(argument1));
            break;
    }
}
