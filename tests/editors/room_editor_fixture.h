// The starting point of the room and exit form tests: the editor fixture with a few rooms
// and an object to point exits at.
#pragma once

#include <string>

#include "base/owned_string.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "support/editor_fixture.h"

class room_form_test : public editor_test {
protected:
    room_form_test() {
        replace_string((new obj_class(int16_t{1200}))->short_description, "a brass key");
        titled_room(3002, "The road");
        gate = titled_room(3001, "The gate");
        yard = titled_room(3000, "The yard");
    }

    static room_class* titled_room(int16_t vnum, const char* title) {
        room_class* room = new room_class(vnum);
        replace_string(room->title, title);
        return room;
    }

    static reset_class* door_reset(int16_t room_vnum, int16_t direction, int16_t state) {
        reset_class* reset = new reset_class('D');
        reset->argument1 = room_vnum;
        reset->argument2 = direction;
        reset->argument3 = state;
        return reset;
    }

    // The text padded with blanks to the width.
    static std::string padded(const std::string& text, size_t width = 80) {
        return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
    }

    room_class* yard;  // 3000, listed first in room_list
    room_class* gate;  // 3001
};
