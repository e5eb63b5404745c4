/*
 * Looks TERM up in terminfo and frees the entry found.
 */
#include "platform/terminal_type.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

// Given &error, setupterm returns on failure instead of exiting.
bool terminal_type_is_known() {
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return false;
    del_curterm(cur_term);
    return true;
}
