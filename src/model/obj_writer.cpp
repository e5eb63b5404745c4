// Writing an object's entry of the #OBJECTS block.
#include "format/write_primitives.h"
#include "model/obj_class.h"

void obj_class::write_object(area_output& out) const {
    out.character('#').number(vnum).character('\n');
    write_line_string(out, names);
    write_line_string(out, short_description);
    write_line_string(out, long_description);
    out.text("~\n").number(item_type).character(' ').number(object_flags).character(' ');
    out.number(wear_flags).character('\n');
    for (int i = 0; i < 4; ++i) out.number(values[i]).character(i < 3 ? ' ' : '\n');
    out.number(weight).character(' ').number(cost).text(" 0\n");
    if (flammable == 1) out.text("F\n");
    // Each mark is written only for the item types it belongs to; for other types it
    // stays in memory and comes back into force when the type changes back.
    if (is_weapon() && two_handed == 1) out.text("T\n");
    if (is_armor() && metallic == 1) out.text("M\n");
    for (const apply* a = applies; a; a = a->next)
        out.text("A\n").number(a->location).character(' ').number(a->modifier).character('\n');
    for (const extra_description* e = extra_descriptions; e; e = e->next)
        write_extra_description(*e, out);
}
