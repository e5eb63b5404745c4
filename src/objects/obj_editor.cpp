#include "objects/obj_editor.h"

#include "ui/editor_results.h"

// A stand-in until the form is built: it changes nothing.
int edit_object(obj_class&) { return edit_leave; }
