#include "resets/reset_editors.h"

#include "ui/editor_results.h"

// Stand-ins until the forms are built: they change nothing.
int edit_mob_reset(reset_class&) { return edit_leave; }
int edit_obj_reset(reset_class&) { return edit_leave; }
int edit_put_reset(reset_class&) { return edit_leave; }
