// The list screens of the mobiles, objects, rooms and shops of the area: each lists its
// records in a pick list, creates one on "C" and opens the record's editor on a line.
#pragma once

class area_class;

void mob_list_screen(area_class& area);
void obj_list_screen(area_class& area);
void room_list_screen(area_class& area);
// The mobiles that have a shop, in list order; "C" gives a picked mobile a shop.
void shop_list_screen(area_class& area);
