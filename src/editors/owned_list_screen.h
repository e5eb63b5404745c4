// The list screens over a list that a record owns by its head (an object's applies, an
// object's or a room's extra descriptions): lines in list order, new entries at the end,
// a deleted entry unlinked from the owner's list at once and freed.
#pragma once

#include <vector>

#include "format/record_list.h"
#include "ui/list_screen.h"

template <class R>
list_screen<R> owned_list_screen(R*& head, list_window window) {
    R** list = &head;
    list_screen<R> screen;
    screen.window = window;
    screen.records = [list] { return records_of(*list); };
    screen.remove = [list](R& entry) {
        unlink_record(*list, &entry);
        delete &entry;
    };
    screen.offers_find = false;
    return screen;
}
