// The numbers that screens hand back to the screen that opened them.
#pragma once

// What an editor asks of the screen that opened it.
enum editor_result : int {
    edit_delete = -1,  // "*": delete the record
    edit_leave = 0,    // Esc: keep it as the editor left it
    edit_copy = 1,     // "!": make a copy of it
};

// What a pick list returns besides a line index.
enum pick_result : int {
    pick_create = -2,  // "C" under a caption: create a new entry
    pick_escape = -1,  // Esc, or Enter on an empty list
    pick_find = -3,    // Ctrl-F or "/" on a menu or list screen that offers the find
    pick_typed = -4,   // Enter on typed digits that match no line, where they may be chosen
    pick_undo = -5,    // Ctrl-Z on a screen that takes the history keys
    pick_redo = -6,    // Ctrl-Y there
};
