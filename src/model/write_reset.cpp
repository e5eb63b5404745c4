// A reset's line of the #RESETS block, with the comment that names what it refers to.
#include "format/vnum_index.h"
#include "format/write_primitives.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"

namespace {

// Stands in the comment for a record the area lacks.
const char* const missing_record = "??????";

// A record's text for the comment: "??????" when there is no such record, an empty
// text when it has none.
template <class record>
std::string record_comment(const record* found, char* record::*field) {
    return found ? comment_text(found->*field) : missing_record;
}

// The names a comment shows: those of the first record of the vnum in list order, from
// the three lists indexed once for a whole block of resets.
class comment_names {
public:
    explicit comment_names(const area_records& records)
        : mobiles_(records.mobs), objects_(records.objects), rooms_(records.rooms) {}
    std::string mobile(int16_t vnum) const {
        return record_comment(mobiles_.find(vnum), &mob_class::short_description);
    }
    std::string object(int16_t vnum) const {
        return record_comment(objects_.find(vnum), &obj_class::short_description);
    }
    std::string room(int16_t vnum) const {
        return record_comment(rooms_.find(vnum), &room_class::title);
    }

private:
    vnum_index<mob_class> mobiles_;
    vnum_index<obj_class> objects_;
    vnum_index<room_class> rooms_;
};

void write_line(const reset_class& reset, FILE* f, const comment_names& names) {
    const int16_t argument1 = reset.argument1;
    const int16_t argument3 = reset.argument3;
    std::fprintf(f, "%c 0 %i %i ", reset.type, argument1, reset.argument2);
    switch (reset.type) {
        case 'M':
            std::fprintf(f, "%i  * %s -> %s\n", argument3, names.mobile(argument1).c_str(),
                         names.room(argument3).c_str());
            break;
        case 'O':
            std::fprintf(f, "%i  * %s -> %s\n", argument3, names.object(argument1).c_str(),
                         names.room(argument3).c_str());
            break;
        case 'P':
            std::fprintf(f, "%i  * %s -> %s\n", argument3, names.object(argument1).c_str(),
                         names.object(argument3).c_str());
            break;
        case 'E':
            std::fprintf(f, "%i  * %s\n", argument3, names.object(argument1).c_str());
            break;
        case 'G':
            std::fprintf(f, " * %s\n", names.object(argument1).c_str());
            break;
        case 'D':
            std::fprintf(f, "%i  * %s\n", argument3, names.room(argument1).c_str());
            break;
        case 'R':
            std::fprintf(f, " * %s\n", names.room(argument1).c_str());
            break;
    }
}

}  // namespace

void reset_class::write_reset(FILE* f) const { write_line(*this, f, comment_names(*owner)); }

void write_all_resets(const area_records& records, FILE* f) {
    const comment_names names(records);
    for (const reset_class* list :
         {records.resets[door_resets], records.resets[r_resets], records.resets[obj_resets],
          records.resets[put_resets], records.resets[mob_resets]})
        for (const reset_class* reset = list; reset; reset = reset->next)
            write_line(*reset, f, names);
}
