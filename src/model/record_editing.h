// The editor's named ways to add records to the current area and to remove them. A record
// joins its list when it is constructed and leaves it when it is destroyed; screen code says
// what it does through these instead of a bare new whose result it drops, or a bare delete.
#pragma once

#include <cstdint>

class mob_class;
class obj_class;
class room_class;
class reset_class;

// A new mobile, object or room of the area, with the first vnum from area_number x 100
// that no record of its kind has.
template <class R>
R* add_record(int16_t area_number);
// A new room with the given vnum (the caller has found it free).
room_class* add_room_numbered(int16_t vnum);
// Destroys the record with what it owns (a mobile's shop, a room's trigger); the resets
// that name it stay.
void remove_record(mob_class& mobile);
void remove_record(obj_class& object);
void remove_record(room_class& room);

// Gives the mobile a shop of its own (it keeps the one it has); the keeper is the mobile.
void add_shop(mob_class& keeper);
// Frees the mobile's shop; the mobile stays.
void remove_shop(mob_class& keeper);

// A new reset of the type with the default numbers, at the tail of its type's list.
reset_class* add_reset(char type);
// A new E or G reset, first of the M reset's group.
reset_class* add_group_reset(char type, reset_class& mob_reset);
// A door reset of the room's exit in the direction, in the state (0 open, 1 closed,
// 2 locked).
reset_class* add_door_reset(int16_t room_vnum, int16_t direction, int16_t state);
// Destroys one reset; an M reset's group of E and G resets stays where it is.
void remove_reset(reset_class& reset);
// Destroys an M reset together with the E and G resets of its group.
void remove_mob_reset(reset_class& mob_reset);
