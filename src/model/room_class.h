// A room of the area with its six exits, extra descriptions, room special and trigger,
// the program-wide room list and the #ROOMS block.
#pragma once

#include <cstdint>

#include "base/util_class.h"
#include "format/read_context.h"
#include "format/record_list.h"
#include "model/area_records.h"
#include "model/extra_desc_class.h"

class area_output;

// Directions index the exits everywhere: 0 north, 1 east, 2 south, 3 west, 4 up, 5 down.
constexpr int direction_count = 6;
// North and south, east and west, up and down.
int opposite_direction(int direction);
// The direction as the game words it: "north", "east", "south", "west", "up" or "down".
// Every other spelling of a direction (a form's title, a picker's line) is made from it.
// "?" outside 0-5 (a door reset or trigger read from a file may name any number).
const char* direction_word(int direction);

// A room's trigger: a named event fired by one of its exits.
struct room_trigger {
    room_trigger(const char* trigger_name, int16_t trigger_direction, char trigger_letter);
    ~room_trigger();
    room_trigger(const room_trigger&) = delete;
    room_trigger& operator=(const room_trigger&) = delete;

    char* name;
    int16_t direction;
    // "P" prevents passing the exit; any other letter allows it.
    char letter;
};

// One of a room's six exits; the room owns its strings.
struct room_exit {
    room_exit() = default;
    ~room_exit();
    room_exit(const room_exit&) = delete;
    room_exit& operator=(const room_exit&) = delete;

    // An exit exists when it leads somewhere or can at least be looked at.
    bool is_present() const { return to_room > 0 || direction_description != nullptr; }

    // The line of its "D" letter in the file; 0 for an exit made in the editor.
    int line = 0;
    // The line of an earlier "D" line of the same direction that this one replaced on
    // reading (the server too keeps only the last); 0 when there was none.
    int replaced_line = 0;
    int16_t to_room = 0;  // 0 or less: leads nowhere
    int16_t key = 0;
    int16_t door_type = 0;  // 0 or less: no door
    char* door_keywords = nullptr;
    char* direction_description = nullptr;
    char* door_name = nullptr;
};

class room_class : public util_class {
public:
    // A room of the given vnum with every other field empty, linked at the head of the
    // records' room list.
    explicit room_class(int16_t room_vnum, area_records& records = current_records);
    // A new room of the area: the first vnum from area_number x 100 that no room has.
    explicit room_class(for_area area);
    // Frees everything the room owns and unlinks it from its room list.
    ~room_class();
    room_class(const room_class&) = delete;
    room_class& operator=(const room_class&) = delete;

    // The room's #ROOMS entry.
    void write_room(area_output& out) const;
    // The room's #RSPECS line (call only when it has an rspec).
    void write_rspec(area_output& out) const;
    // The room's #TRIGGERS line; nothing without a trigger or for a nameless one.
    void write_trigger(area_output& out) const;

    room_class* next;
    // The lists it is in.
    area_records* owner;
    int16_t vnum;
    // The line of the file its entry starts on; 0 for a room made in the editor.
    int line = 0;
    char* title;
    char* description;
    // The line its description starts on; 0 for a room made in the editor.
    int description_line = 0;
    uint32_t flags;
    int16_t sector_type;
    extra_description* extra_descriptions;
    room_exit exits[direction_count];
    char* rspec;
    room_trigger* trigger;
};

// Every room of the area; new rooms go at the head.
extern room_class*& room_list;

// The first room of room_list with the vnum, or null.
room_class* find_room(int16_t vnum);
// Gives the target the source's texts, flags, sector and extra descriptions; the
// target keeps its vnum, its exits and its lack of a trigger.
void copy_room_from(room_class* target, const room_class* source);
// Destroys every room.
void clear_room_list();

// Reads the #ROOMS block after its header line, up to its "#0".
void read_rooms_block(read_context* f, area_records& records);
