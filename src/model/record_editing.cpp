/*
 * Creates and destroys records for the editor, leaving the linking and unlinking to their
 * constructors and destructors. A shop is the exception: it hangs on its mobile's pointer, which
 * is set and cleared here.
 */
#include "model/record_editing.h"

#include "format/record_list.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "model/shop_class.h"

template <class R>
R* add_record(int16_t area_number) {
    return new R(for_area{area_number});
}
// The template's body stands in this file, so other files can link only with the kinds
// instantiated here.
template mob_class* add_record<mob_class>(int16_t);
template obj_class* add_record<obj_class>(int16_t);
template room_class* add_record<room_class>(int16_t);

room_class* add_room_numbered(int16_t vnum) { return new room_class(vnum); }

void remove_record(mob_class& mobile) { delete &mobile; }
void remove_record(obj_class& object) { delete &object; }
void remove_record(room_class& room) { delete &room; }

void add_shop(mob_class& keeper) {
    if (keeper.shop) return;
    keeper.shop = new shop_record;
    keeper.shop->keeper = keeper.vnum;
}

void remove_shop(mob_class& keeper) {
    delete keeper.shop;
    // Null again, so that a later add_shop makes a new shop instead of returning early.
    keeper.shop = nullptr;
}

reset_class* add_reset(char type) { return new reset_class(type); }

reset_class* add_group_reset(char type, reset_class& mob_reset) {
    return new reset_class(type, &mob_reset);
}

reset_class* add_door_reset(int16_t room_vnum, int16_t direction, int16_t state) {
    reset_class* reset = new reset_class('D');
    reset->argument1 = room_vnum;
    reset->argument2 = direction;
    reset->argument3 = state;
    return reset;
}

void remove_reset(reset_class& reset) { delete &reset; }

// Each deletion unlinks the reset behind the M, so mob_reset.next moves on by itself: in M E G M,
// the E goes, then the G, and the second M ends the loop.
void remove_mob_reset(reset_class& mob_reset) {
    while (mob_reset.next && mob_reset.next->type != 'M') delete mob_reset.next;
    delete &mob_reset;
}
