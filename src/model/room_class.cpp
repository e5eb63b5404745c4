/*
 * Makes, copies, frees, reads and writes rooms. A room links itself into the room list of its
 * area_records when constructed and unlinks itself when destroyed, so those records must outlive
 * it. Reading constructs each room first and then fills it from its entry, and write_room puts the
 * fields out in the same order the reader takes them, so a change to one needs the same change in
 * the other. Rooms, exits and triggers each free their own strings, which is why texts are copied
 * between them and not shared.
 */
#include "model/room_class.h"

#include "base/owned_string.h"
#include "format/read_primitives.h"
#include "format/record_list.h"
#include "format/vnum_entries.h"
#include "format/write_primitives.h"

int opposite_direction(int direction) {
    // 0-2, 1-3 and 4-5 pair up.
    return direction < 4 ? (direction + 2) % 4 : 9 - direction;
}

const char* direction_word(int direction) {
    static const char* const words[direction_count] = {"north", "east", "south",
                                                       "west",  "up",   "down"};
    return direction >= 0 && direction < direction_count ? words[direction] : "?";
}

room_trigger::room_trigger(const char* trigger_name, int16_t trigger_direction, char trigger_letter)
    : name(copy_string(trigger_name)), direction(trigger_direction), letter(trigger_letter) {}

room_trigger::~room_trigger() { free_string(name); }

room_exit::~room_exit() {
    free_string(door_keywords);
    free_string(direction_description);
    free_string(door_name);
}

room_class::room_class(int16_t room_vnum, area_records& records)
    : next(records.rooms),
      owner(&records),
      vnum(room_vnum),
      title(nullptr),
      description(nullptr),
      flags(0),
      sector_type(1),
      extra_descriptions(nullptr),
      rspec(nullptr),
      trigger(nullptr) {
    // next took the old head in the initializer list, so the list stays whole; setting the head
    // any earlier would link the room to itself.
    records.rooms = this;
}

// The free vnum is looked up before the other constructor links the room, so the new room is not
// in the list being searched.
room_class::room_class(for_area area) : room_class(first_free_vnum(room_list, area.area_number)) {}

// The exits are members, so their strings are freed by their own destructors after this body has
// run.
room_class::~room_class() {
    free_string(title);
    free_string(description);
    free_string(rspec);
    delete trigger;
    free_extra_descriptions(extra_descriptions);
    // Uses owner and not room_list, because the room may have been made in records other than the
    // current ones.
    unlink_record(owner->rooms, this);
}

room_class* find_room(int16_t vnum) { return find_by_vnum(room_list, vnum); }

void copy_room_from(room_class* target, const room_class* source) {
    // A text the source lacks leaves the target's own in place; the flags and sector below are
    // overwritten in any case.
    if (source->title) replace_string(target->title, source->title);
    if (source->description) replace_string(target->description, source->description);
    if (source->rspec) replace_string(target->rspec, source->rspec);
    target->flags = source->flags;
    target->sector_type = source->sector_type;
    // Appending at the end keeps the copies in the source's order, where linking at the head would
    // reverse them.
    list_end<extra_description> copies_end(target->extra_descriptions);
    for (const extra_description* from = source->extra_descriptions; from; from = from->next) {
        extra_description* to = copies_end.append(new extra_description);
        to->keywords = copy_string(from->keywords);
        to->description = copy_string(from->description);
    }
}

void clear_room_list() { destroy_list(room_list); }

void room_class::write_room(area_output& out) const {
    out.character('#').number(vnum).character('\n');
    write_line_string(out, title);
    write_text_string(out, description);
    // The area number is derived from the vnum: room 3045 writes 30.
    out.number(vnum / 100).character(' ').number(flags).character(' ').number(sector_type);
    out.character('\n');
    for (int direction = 0; direction < direction_count; ++direction) {
        const room_exit& exit = exits[direction];
        // An exit that leads nowhere and has no description is left out, even if its door fields
        // are set.
        if (!exit.is_present()) continue;
        out.character('D').number(direction).character('\n');
        write_text_string(out, exit.direction_description);
        write_line_string(out, exit.door_keywords);
        out.number(exit.door_type).character(' ').number(exit.key).character(' ');
        out.number(exit.to_room).character('\n');
        // The "O" must come straight after its own exit, since the reader gives a door name to the
        // last "D" it has read.
        if (exit.door_name) {
            out.text("O\n");
            write_line_string(out, exit.door_name);
        }
    }
    for (const extra_description* entry = extra_descriptions; entry; entry = entry->next)
        write_extra_description(*entry, out);
    out.text("S\n");
}

namespace {

void read_exit(room_exit& exit, read_context* f) {
    read_string_into(exit.direction_description, f);
    read_string_into(exit.door_keywords, f);
    exit.door_type = read_integer(f);
    exit.key = read_integer(f);
    exit.to_room = read_integer(f);
}

// The letter section of a room: exits, door names and extra descriptions up to "S".
void read_room_letters(room_class* room, read_context* f) {
    // Stays set across "E" letters, so an "O" still finds its exit after an extra description.
    room_exit* last_door = nullptr;
    list_end<extra_description> extra_descriptions_end(room->extra_descriptions);
    for (int letter = read_char(f); letter != 'S'; letter = read_char(f)) {
        if (letter == 'D') {
            int16_t direction = read_integer(f);
            // The range check has to come before exits is indexed, as the array holds only 0 to 5.
            if (direction < 0 || direction >= direction_count)
                parse_error(*f, "Door Number Out of Range");
            last_door = &room->exits[direction];
            // A line other than 0 means this direction was read before. With "D" lines at 10, 20
            // and 30 for one direction, replaced_line ends as 20 and line as 30.
            if (last_door->line) last_door->replaced_line = last_door->line;
            last_door->line = f->current_line();
            read_exit(*last_door, f);
        } else if (letter == 'E') {
            read_extra_description(extra_descriptions_end, f);
        } else if (letter == 'O') {
            // A door name before any exit of its room names nothing.
            if (last_door)
                read_string_into(last_door->door_name, f);
            else
                read_string(nullptr, f);
        } else {
            parse_error(*f, "Unknown Room Letter(Looking for 'D', 'O' or 'E')");
        }
    }
}

}  // namespace

void read_rooms_block(read_context* f, area_records& records) {
    read_vnum_entries(f, "'#' Expected(Looking for Room Vnum", [f, &records](int16_t vnum) {
        // The constructor links the room at once, so it belongs to the records even if reading
        // stops partway through the entry.
        room_class* room = new room_class(vnum, records);
        room->line = f->current_line();
        read_string_into(room->title, f);
        read_string_into(room->description, f);
        // Has to be taken before another string is read, because last_string tells of the latest
        // one.
        room->description_line = f->last_string().first_line;
        read_integer(f);  // the area number, worked out again from the vnum on saving
        room->flags = read_flags(f);
        room->sector_type = read_integer(f);
        read_room_letters(room, f);
    });
}
