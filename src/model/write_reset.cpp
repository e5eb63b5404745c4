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

    // What a comment names for a reset's number.
    enum class kind : char { nothing, mobile, object, room };

    void name(area_output& out, kind named, int16_t vnum) const {
        switch (named) {
            case kind::mobile:
                write_comment(out, mobiles_.find(vnum), &mob_class::short_description);
                break;
            case kind::object:
                write_comment(out, objects_.find(vnum), &obj_class::short_description);
                break;
            case kind::room:
                write_comment(out, rooms_.find(vnum), &room_class::title);
                break;
            case kind::nothing:
                break;
        }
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

// How each type's line goes on after its first two numbers: whether its third number is
// written, and what its comment names for the first and the third number.
struct reset_form {
    char type;
    bool third_number;
    comment_names::kind first;
    comment_names::kind third;
};

using named = comment_names::kind;
const reset_form reset_forms[] = {
    {'M', true, named::mobile, named::room},     {'O', true, named::object, named::room},
    {'P', true, named::object, named::object},   {'E', true, named::object, named::nothing},
    {'G', false, named::object, named::nothing}, {'D', true, named::room, named::nothing},
    {'R', false, named::room, named::nothing},
};

const reset_form* form_of(char type) {
    for (const reset_form& form : reset_forms)
        if (form.type == type) return &form;
    return nullptr;
}

void write_line(const reset_class& reset, area_output& out, const comment_names& names) {
    out.character(reset.type).text(" 0 ").number(reset.argument1).character(' ');
    out.number(reset.argument2).character(' ');
    const reset_form* form = form_of(reset.type);
    if (!form) return;  // no list holds a reset of another type
    if (form->third_number)
        out.number(reset.argument3).text("  * ");
    else
        out.text(" * ");
    names.name(out, form->first, reset.argument1);
    if (form->third != named::nothing) {
        out.text(" -> ");
        names.name(out, form->third, reset.argument3);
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
