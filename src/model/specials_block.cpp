// The #SPECIALS block: one line per mobile with a special function.
#include <string>

#include "base/owned_string.h"
#include "format/read_primitives.h"
#include "format/vnum_index.h"
#include "format/write_primitives.h"
#include "model/mob_class.h"

void read_specials_block(read_context* f, area_records& records) {
    const vnum_index<mob_class> mobiles(records.mobs);  // no mobile comes or goes in the block
    for (;;) {
        int c = read_char(f);
        if (c == 'S') return;
        if (c == '*') {
            skip_rest_of_line(f);
            continue;
        }
        // Any other character is the entry's letter ("M" in written files).
        int16_t vnum = read_integer(f);
        int line = f->current_line();
        mob_class* mob = mobiles.find(vnum);
        std::string name;
        read_word(&name, f);
        if (!mob) f->dropped.push_back({dropped_block::specials, vnum, line, name});
        if (mob && !mob->special_function) {
            mob->special_function = copy_string(name);
            mob->special_line = line;
        }
        skip_rest_of_line(f);
    }
}

void mob_class::write_special(area_output& out) const {
    out.text("M ").number(vnum).character(' ').owned(special_function);
    out.text("  * ").comment(short_description).character('\n');
}
