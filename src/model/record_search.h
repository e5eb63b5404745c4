// Finding records: by vnum, every record of the number and everything that refers to it;
// by text, every record one of whose texts holds it. The results are entries, each naming
// the record found, why it was found and what opens it, for any screen or text to show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class mob_class;
class obj_class;
class reset_class;
class room_class;

// In the order the results are sorted in.
enum class found_kind { mobile, object, room };

// What a result opens: a mobile's form or its shop, an object's or a room's form, a
// reset's editor, or the form of one exit of a room.
enum class found_target { mobile, shop, object, room, reset, exit };

struct found_entry {
    found_kind kind;
    int16_t vnum;
    // The record's name, or "(Unknown)" for a number that no record of the area has.
    std::string name;
    // Why it was found ("loaded by reset O in #3001 The Temple", "title matches"); empty
    // for the record that has the number searched for.
    std::string reason;
    // The target's record: the mobile of a mobile or shop, the object, the room (also the
    // room of an exit, with the exit's direction), the reset.
    found_target target;
    mob_class* mobile = nullptr;
    obj_class* object = nullptr;
    room_class* room = nullptr;
    reset_class* reset = nullptr;
    int direction = 0;
};

// A number (digits alone, blanks around them allowed) searches by vnum, anything else by
// text, case ignored; an empty or blank query finds nothing. Sorted by kind, then vnum,
// then in the order the reasons are looked for; one entry per record and reason.
std::vector<found_entry> find_records(const std::string& query);

// "#3005 Object: a long sword - loaded by reset O in #3001 The Temple".
std::string found_line(const found_entry& entry);
