#include "mobs/shop_editor.h"

#include "ui/editor_results.h"

// A stand-in until the form is built: it changes nothing.
int edit_shop(mob_class&) { return edit_leave; }
