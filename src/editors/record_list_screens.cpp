#include "editors/record_list_screens.h"

#include <functional>
#include <string>
#include <vector>

#include "base/owned_string.h"
#include "editors/mob_editor.h"
#include "editors/obj_editor.h"
#include "editors/room_editor.h"
#include "editors/shop_editor.h"
#include "format/record_list.h"
#include "model/area_class.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/record_editing.h"
#include "model/room_class.h"
#include "model/sort_by_vnum.h"
#include "pickers/mobile_pickers.h"
#include "pickers/record_pickers.h"
#include "ui/prompts.h"

namespace {

// A new record of the list for the area's number; when all 65,535 vnums are taken, says so
// instead and makes none (a record of vnum 0 would end its block in the area file).
template <class R>
R* new_record(R* head, const area_class& area) {
    if (first_free_vnum(head, area.area_number) != 0) return add_record<R>(area.area_number);
    message_box("\n         Every Vnum is Taken.");
    return nullptr;
}

// The screen of a list that is sorted each time it is shown and whose records are made
// for the area's number (mobiles, objects, rooms).
// "mobile #1203": what a step of a list screen is about.
template <class R>
std::function<std::string(const R&)> named_as(const char* kind) {
    return
        [kind](const R& record) { return std::string(kind) + " #" + std::to_string(record.vnum); };
}

template <class R>
list_screen<R> sorted_record_screen(R*& head, char* R::*name, const area_class& area,
                                    list_window window, int (*edit)(R&), const char* kind) {
    list_screen<R> screen;
    screen.window = window;
    screen.named = named_as<R>(kind);
    screen.records = [&head] {
        sort_by_vnum(head);
        return records_of(head);
    };
    screen.line = [name](const R& record) { return record_line(record.vnum, record.*name); };
    screen.create = [&head, &area] { return new_record(head, area); };
    screen.edit = edit;
    screen.remove = [](R& record) { remove_record(record); };
    screen.vnum = [](const R& record) { return record.vnum; };
    return screen;
}

}  // namespace

list_screen<mob_class> mob_list_descriptor(const area_class& area) {
    list_screen<mob_class> screen = sorted_record_screen(
        mob_list, &mob_class::short_description, area,
        {21, 6, 59, 20, mob_colours, "Press 'C' to Create a Mobile", 26}, edit_mobile, "mobile");
    screen.copy = [&area](mob_class& mob) {
        if (mob_class* copy = new_record(mob_list, area)) copy->copy_from(mob);
    };
    return screen;
}

list_screen<obj_class> obj_list_descriptor(const area_class& area) {
    return sorted_record_screen(obj_list, &obj_class::short_description, area,
                                {21, 6, 59, 20, obj_colours, "Press 'C' to Create a Object", 26},
                                edit_object, "object");
}

list_screen<room_class> room_list_descriptor(const area_class& area) {
    list_screen<room_class> screen = sorted_record_screen(
        room_list, &room_class::title, area,
        {21, 6, 59, 20, room_colours, "Press 'C' to Create a Room", 27}, edit_room, "room");
    screen.copy = [&area](room_class& room) {
        if (room_class* copy = new_record(room_list, area)) copy_room_from(copy, &room);
    };
    return screen;
}

namespace {

// The keeper picked for a new shop, or null on Esc. A mobile that has a shop keeps it
// (its buy types and hours would otherwise be lost): the editor opens on it.
mob_class* keeper_for_new_shop() {
    int16_t vnum = pick_mobile(0, false, "Pick a Shopkeeper", 9);
    mob_class* keeper = vnum == -1 ? nullptr : find_mobile(vnum);
    if (keeper) add_shop(*keeper);
    return keeper;
}

}  // namespace

list_screen<mob_class> shop_list_descriptor() {
    list_screen<mob_class> screen;
    screen.window = {21, 6, 59, 20, shop_colours, "Press 'C' to Create a Shop", 27};
    screen.records = [] {
        return records_of<mob_class>(mob_list, [](const mob_class& mob) { return !!mob.shop; });
    };
    screen.line = [](const mob_class& mob) { return record_line(mob.vnum, mob.short_description); };
    screen.vnum = [](const mob_class& keeper) { return keeper.vnum; };
    screen.create = keeper_for_new_shop;
    screen.after_create = created_line::first;
    screen.edit = edit_shop;
    screen.named = named_as<mob_class>("shop");
    screen.remove = remove_shop;
    // Freeing a shop leaves its keeper in the area, so the highlight does not move up.
    screen.removal_moves_up = false;
    return screen;
}

void mob_list_screen(area_class& area) { run_list_screen(mob_list_descriptor(area)); }
void obj_list_screen(area_class& area) { run_list_screen(obj_list_descriptor(area)); }
void room_list_screen(area_class& area) { run_list_screen(room_list_descriptor(area)); }
void shop_list_screen(area_class&) { run_list_screen(shop_list_descriptor()); }
