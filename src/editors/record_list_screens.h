// The list screens of the mobiles, objects, rooms and shops of the area: each lists its
// records in a pick list, creates one on "C" and opens the record's editor on a line.
// Each screen is a descriptor run by the list-screen engine.
#pragma once

#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/room_class.h"
#include "ui/list_screen.h"

class area_class;

// Sorted by vnum each time they are shown; "C" makes a record for the area's number.
list_screen<mob_class> mob_list_descriptor(const area_class& area);
list_screen<obj_class> obj_list_descriptor(const area_class& area);
list_screen<room_class> room_list_descriptor(const area_class& area);
// The mobiles that have a shop, in list order; "C" gives a picked mobile a shop.
list_screen<mob_class> shop_list_descriptor();

void mob_list_screen(area_class& area);
void obj_list_screen(area_class& area);
void room_list_screen(area_class& area);
void shop_list_screen(area_class& area);
