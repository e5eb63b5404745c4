// The list screens of the mobile, object and put resets: one line per reset naming the
// records its numbers refer to, "C" appends a reset, a line opens the reset's editor.
#pragma once

class area_class;

// The M resets only; deleting one deletes its E and G resets with it.
void mob_reset_list_screen(area_class& area);
void obj_reset_list_screen(area_class& area);
void put_reset_list_screen(area_class& area);
