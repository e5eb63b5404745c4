// The records of every area found by vnum in constant time, so that each cross-reference
// of the world costs one lookup, whatever the size of the world.
#pragma once

#include <cstdint>
#include <vector>

#include "check/world_model.h"

// A record and the area that holds it.
template <class record>
struct located {
    const record* item = nullptr;
    const area_model* area = nullptr;
};

// One slot per 16-bit vnum; the first record of a vnum in checking order holds it.
template <class record>
class vnum_slots {
public:
    vnum_slots() : slots_(1 << 16) {}
    // False when an earlier record has the vnum; that one keeps the slot.
    bool add(const record& item, const area_model& area) {
        located<record>& slot = slots_[slot_of(item.vnum)];
        if (slot.item) return false;
        slot = {&item, &area};
        return true;
    }
    const located<record>& at(int16_t vnum) const { return slots_[slot_of(vnum)]; }
    const record* find(int16_t vnum) const { return at(vnum).item; }

private:
    static size_t slot_of(int16_t vnum) { return static_cast<uint16_t>(vnum); }
    std::vector<located<record>> slots_;
};

// One mark per 16-bit vnum.
class vnum_marks {
public:
    vnum_marks() : marks_(1 << 16) {}
    void mark(int16_t vnum) { marks_[static_cast<uint16_t>(vnum)] = true; }
    bool marked(int16_t vnum) const { return marks_[static_cast<uint16_t>(vnum)]; }

private:
    std::vector<bool> marks_;
};

// A record whose vnum an earlier record of its kind already has.
struct duplicate_vnum {
    const char* kind;  // "mobile", "object" or "room"
    int16_t vnum;
    const area_model* area;
    int line;
    const area_model* first_area;
    int first_line;
};

class world_index {
public:
    explicit world_index(const world_model& world);

    vnum_slots<mobile_record> mobiles;
    vnum_slots<object_record> objects;
    vnum_slots<room_record> rooms;
    std::vector<duplicate_vnum> duplicates;
    // The mobiles an M reset places; the objects an O, P, E or G reset places or that the
    // server makes itself (the built-in vnums).
    vnum_marks placed_mobiles;
    vnum_marks placed_objects;

    // The first D reset of the world for the room's exit in the direction (0-5), or null.
    const located<reset_record>& door_reset(int16_t room, int direction) const {
        return door_resets_[static_cast<uint16_t>(room) * 6 + direction];
    }

private:
    std::vector<located<reset_record>> door_resets_;
};
