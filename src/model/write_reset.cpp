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

// The names a comment shows: those of the first record of the vnum in list order, from
// the three lists indexed once for a whole block of resets.
class comment_names {
public:
    explicit comment_names(const area_records& records)
        : mobiles_(records.mobs), objects_(records.objects), rooms_(records.rooms) {}
    comment_names(const std::vector<mob_class*>& mobiles, const std::vector<obj_class*>& objects,
                  const std::vector<room_class*>& rooms)
        : mobiles_(mobiles), objects_(objects), rooms_(rooms) {}

    void mobile(area_output& out, int16_t vnum) const {
        write_comment(out, mobiles_.find(vnum), &mob_class::short_description);
    }
    void object(area_output& out, int16_t vnum) const {
        write_comment(out, objects_.find(vnum), &obj_class::short_description);
    }
    void room(area_output& out, int16_t vnum) const {
        write_comment(out, rooms_.find(vnum), &room_class::title);
    }

private:
    // The record's text: "??????" when there is no such record, nothing when it has none.
    template <class record>
    static void write_comment(area_output& out, const record* found, char* record::*field) {
        if (found)
            out.comment(found->*field);
        else
            out.text(missing_record);
    }

    vnum_index<mob_class> mobiles_;
    vnum_index<obj_class> objects_;
    vnum_index<room_class> rooms_;
};

void write_line(const reset_class& reset, area_output& out, const comment_names& names) {
    const int16_t argument1 = reset.argument1;
    const int16_t argument3 = reset.argument3;
    out.character(reset.type).text(" 0 ").number(argument1).character(' ');
    out.number(reset.argument2).character(' ');
    switch (reset.type) {
        case 'M':
            out.number(argument3).text("  * ");
            names.mobile(out, argument1);
            out.text(" -> ");
            names.room(out, argument3);
            break;
        case 'O':
            out.number(argument3).text("  * ");
            names.object(out, argument1);
            out.text(" -> ");
            names.room(out, argument3);
            break;
        case 'P':
            out.number(argument3).text("  * ");
            names.object(out, argument1);
            out.text(" -> ");
            names.object(out, argument3);
            break;
        case 'E':
            out.number(argument3).text("  * ");
            names.object(out, argument1);
            break;
        case 'G':
            out.text(" * ");
            names.object(out, argument1);
            break;
        case 'D':
            out.number(argument3).text("  * ");
            names.room(out, argument1);
            break;
        case 'R':
            out.text(" * ");
            names.room(out, argument1);
            break;
        default:
            return;  // no list holds a reset of another type
    }
    out.character('\n');
}

}  // namespace

void reset_class::write_reset(area_output& out) const {
    write_line(*this, out, comment_names(*owner));
}

void write_all_resets(const area_records& records, area_output& out,
                      const std::vector<mob_class*>& mobiles,
                      const std::vector<obj_class*>& objects,
                      const std::vector<room_class*>& rooms) {
    const comment_names names(mobiles, objects, rooms);
    for (const reset_class* list :
         {records.resets[door_resets], records.resets[r_resets], records.resets[obj_resets],
          records.resets[put_resets], records.resets[mob_resets]})
        for (const reset_class* reset = list; reset && !out.stopped(); reset = reset->next)
            write_line(*reset, out, names);
}
