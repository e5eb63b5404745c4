// The entry loop of the #MOBILES, #OBJECTS and #ROOMS blocks: "#vnum" and the entry's
// body, up to "#0".
#pragma once

#include <cstdint>

#include "format/read_primitives.h"

// Hands each vnum to read_entry, which reads the body of its entry. A missing "#" is the
// parse error of the block's own message. Returns early before an entry where the read
// stops (stops_before_entry).
template <class entry_reader>
void read_vnum_entries(read_context* f, const char* missing_hash_message, entry_reader read_entry) {
    for (;;) {
        if (f->stops_entries() && stops_before_entry(f)) return;
        if (read_char(f) != '#') parse_error(*f, missing_hash_message);
        int16_t vnum = read_integer(f);
        if (vnum == 0) return;
        f->open_entry_line = f->current_line();
        read_entry(vnum);
        f->open_entry_line = 0;
    }
}
