#include "model/room_specials.h"

#include <string>

#include "base/owned_string.h"
#include "format/read_primitives.h"
#include "format/vnum_index.h"
#include "format/write_primitives.h"

void room_class::write_rspec(area_output& out) const {
    out.text("D ").number(vnum).character(' ').owned(rspec);
    out.text("  * ").comment(title).character('\n');
}

void room_class::write_trigger(area_output& out) const {
    if (!trigger || !trigger->name) return;
    out.character(trigger->letter).character(' ').number(vnum).character(' ');
    out.number(trigger->direction).character(' ').owned(trigger->name);
    out.text("  * ").comment(title).character('\n');
}

namespace {

// Reads the block's lines up to "S", skipping "*" comment lines, and hands each entry's
// letter to read_entry, which reads the entry's fields; the rest of every line (the
// title written as a comment) is skipped.
template <class entry_reader>
void read_room_lines(read_context* f, entry_reader read_entry) {
    for (int letter = read_char(f); letter != 'S'; letter = read_char(f)) {
        if (letter != '*') read_entry(static_cast<char>(letter));
        skip_rest_of_line(f);
    }
}

}  // namespace

// The first line for a room wins; lines for rooms not in the area are dropped.
void read_rspecs_block(read_context* f, area_records& records) {
    const vnum_index<room_class> rooms(records.rooms);  // no room comes or goes in the block
    read_room_lines(f, [f, &rooms](char) {
        int16_t vnum = read_integer(f);
        std::string name;
        read_word(&name, f);
        room_class* room = rooms.find(vnum);
        if (!room) f->dropped.push_back({dropped_block::rspecs, vnum, f->current_line(), name});
        if (room && !room->rspec) room->rspec = copy_string(name);
    });
}

void read_triggers_block(read_context* f, area_records& records) {
    const vnum_index<room_class> rooms(records.rooms);
    read_room_lines(f, [f, &rooms](char letter) {
        int16_t vnum = read_integer(f);
        int16_t direction = read_integer(f);
        std::string name;
        read_word(&name, f);
        room_class* room = rooms.find(vnum);
        if (!room) f->dropped.push_back({dropped_block::triggers, vnum, f->current_line(), name});
        if (room && !room->trigger) {
            room->trigger = new room_trigger(nullptr, direction, letter);
            replace_string(room->trigger->name, name);  // every byte of the word
        }
    });
}
