// Reading the #OBJECTS block.
#include "format/read_primitives.h"
#include "format/record_list.h"
#include "format/vnum_entries.h"
#include "model/obj_class.h"

// Reads the fixed fields in file order, then the letter-marked parts until the '#' that follows
// the entry. The line fields are taken between the reads, because the context's current line moves
// on with them.
void obj_class::read_object(read_context* f) {
    read_string_into(names, f);
    read_string_into(short_description, f);
    read_string_into(long_description, f);
    long_description_line = f->last_string().first_line;
    // The action description: the editor keeps none and writes it empty.
    read_string(nullptr, f);
    item_type = read_integer(f);
    type_line = f->current_line();
    object_flags = read_flags(f);
    wear_flags = read_flags(f);
    // Read apart from the other three so that values_line is taken right after the first value,
    // before the loop can move on to a later line.
    values[0] = read_integer(f);
    values_line = f->current_line();
    for (int i = 1; i < 4; ++i) values[i] = read_integer(f);
    weight = read_integer(f);
    weight_line = f->current_line();
    cost = read_flags(f);
    read_integer(f);  // rent, written back as 0

    list_end<apply> applies_end(applies);
    list_end<extra_description> extra_descriptions_end(extra_descriptions);
    for (;;) {
        int c = read_char(f);
        switch (c) {
            case '#':
                // The '#' is put back, since it starts what follows this entry and
                // read_vnum_entries has to meet it.
                f->unget(c);
                return;
            case 'A': {
                int16_t location = read_integer(f);
                int16_t modifier = read_integer(f);
                applies_end.append(new apply{nullptr, location, modifier});
                break;
            }
            case 'E':
                read_extra_description(extra_descriptions_end, f);
                break;
            case 'F':
                flammable = 1;
                break;
            case 'M':
                metallic = 1;
                break;
            case 'T':
                two_handed = 1;
                break;
            // Accepted but not stored, so write_object has no U to write back.
            case 'U':
                break;
            default:
                parse_error(*f, "Unknown Obj Letter(Looking for 'E', 'A', 'T', 'M', or 'F')");
        }
    }
}

void read_objects_block(read_context* f, area_records& records) {
    read_vnum_entries(f, "'#' Expected(Looking for Object Vnum", [f, &records](int16_t vnum) {
        // The object joins its list on construction, before it is read, so no pointer has to be
        // kept here.
        obj_class* obj = new obj_class(vnum, records);
        obj->line = f->current_line();
        obj->read_object(f);
    });
}
