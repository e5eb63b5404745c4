// The list screens of the mobile, object and put resets: one line per reset naming the
// records its numbers refer to, "C" appends a reset, a line opens the reset's editor.
// Each screen is a descriptor run by the list-screen engine.
#pragma once

#include "model/reset_class.h"
#include "ui/list_screen.h"

class area_class;

// The M resets only; deleting one deletes its E and G resets with it.
list_screen<reset_class> mob_reset_list_descriptor();
list_screen<reset_class> obj_reset_list_descriptor();
list_screen<reset_class> put_reset_list_descriptor();

void mob_reset_list_screen(area_class& area);
void obj_reset_list_screen(area_class& area);
void put_reset_list_screen(area_class& area);
