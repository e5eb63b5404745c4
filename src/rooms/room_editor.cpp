#include "rooms/room_editor.h"

#include "ui/editor_results.h"

// A stand-in until the form is built: it changes nothing.
int edit_room(room_class&) { return edit_leave; }
