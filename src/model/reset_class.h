// The resets of the area: the rules that place mobiles and objects and set doors,
// kept in five lists by type, and the #RESETS block.
#pragma once

#include <cstdint>
#include <vector>

#include "base/util_class.h"
#include "format/read_context.h"
#include "model/area_records.h"

class area_output;
class mob_class;
class obj_class;
class room_class;

class reset_class : public util_class {
public:
    // A reset of the type with the default numbers, linked at the tail of its type's list
    // of the records (M, E and G: the mobile resets; O: object; P: put; D: door; R: R
    // resets); a reset of any other type is linked nowhere.
    explicit reset_class(char reset_type, area_records& records = current_records);
    // A reset linked directly after the given one (in its lists), so that a new E or G
    // reset joins its M reset's group in first place.
    reset_class(char reset_type, reset_class* after);
    // Unlinks the reset from its type's list (every type but D, O, P and R from the
    // mobile resets); the E and G resets after an M reset stay where they are.
    ~reset_class();
    reset_class(const reset_class&) = delete;
    reset_class& operator=(const reset_class&) = delete;

    // Reads the numbers of one reset line after its type letter, and the rest of the line.
    void read_reset(read_context* f);
    // Writes the reset's line with its comment naming the records it refers to.
    void write_reset(area_output& out) const;

    reset_class* next;
    // The lists it is in.
    area_records* owner;
    char type;
    int16_t argument1;
    int16_t argument2;
    int16_t argument3;
    // The line of the file it stands on; 0 for a reset made in the editor.
    int line = 0;
};

// M resets, each followed by its group of E and G resets.
extern reset_class*& mob_reset_list;
extern reset_class*& obj_reset_list;
extern reset_class*& put_reset_list;
extern reset_class*& door_reset_list;
extern reset_class*& r_reset_list;

// The first door reset of the room's exit in the direction, or null.
reset_class* find_door_reset(int16_t room_vnum, int16_t direction);
// Whether the reset names no mobile or object to place (its first number 0 or below), as a
// reset just made does: the game refuses to boot an area holding one.
bool names_nothing(const reset_class& reset);
// Destroys every reset, the lists in the order mob, obj, put, door, r.
void clear_reset_lists();

// Every reset's line as the #RESETS block holds them: the door, R, object, put and
// mobile lists in turn, each in its own order. The comments name records of the area's
// lists, given as arrays in list order and looked up once for all lines, so a large block
// is written in time proportional to its size.
void write_all_resets(const area_records& records, area_output& out,
                      const std::vector<mob_class*>& mobiles,
                      const std::vector<obj_class*>& objects,
                      const std::vector<room_class*>& rooms);

// Reads the #RESETS block after its header line, up to its "S".
void read_resets_block(read_context* f, area_records& records);
