#include "walk/walk_building.h"

#include <strings.h>

#include <cctype>

#include "area/area_class.h"
#include "platform/console.h"
#include "resets/reset_class.h"
#include "rooms/room_class.h"
#include "ui/text_buffer.h"
#include "walk/argument_words.h"
#include "walk/room_contents.h"
#include "walk/walk_look.h"
#include "walk/walk_through.h"

namespace {

bool argument_is_vnum() {
    if (text_buffer[0] == '\0') return false;
    for (const char* c = text_buffer; *c; ++c)
        if (!std::isdigit((unsigned char)*c)) return false;
    return true;
}

// Vnums are 16-bit numbers: longer digit strings wrap as they do everywhere else.
int16_t argument_vnum() {
    uint16_t value = 0;
    for (const char* c = text_buffer; *c; ++c) value = (uint16_t)(value * 10 + (*c - '0'));
    return (int16_t)value;
}

room_class* goto_room(room_class* destination) {
    empty_argument();
    show_room(destination);
    return destination;
}

room_class* goto_mobile(room_class* current) {
    std::optional<numbered_word> word = take_argument_word();
    reset_class* reset = word ? find_mob_reset(word->word, word->count, nullptr) : nullptr;
    if (!reset) {
        stdout_write("No such location.\n");
        return current;
    }
    room_class* destination = find_room(reset->argument3);
    if (!destination) {
        stdout_printf("Room #%i is not in this area.\n", reset->argument3);
        return current;
    }
    return goto_room(destination);
}

// The shared form of "mpurge" and "opurge", which differ in the list they search and
// in how a reset is removed.
struct purge_kind {
    const char* no_argument_message;
    const char* not_found_message;
    reset_class* (*first_reset_in_room)(const room_class* room);
    reset_class* (*find)(const std::string& word, int16_t& count, const room_class* room);
    void (*remove)(reset_class* reset);
};

template <char type>
reset_class* first_reset_of_type(reset_class* list, const room_class* room) {
    for (reset_class* r = list; r; r = r->next)
        if (r->type == type && r->argument3 == room->vnum) return r;
    return nullptr;
}

const purge_kind mobile_purge = {
    "Mpurge whom?\n",
    "They aren't here.\n",
    [](const room_class* room) { return first_reset_of_type<'M'>(mob_reset_list, room); },
    find_mob_reset,
    delete_mob_reset,
};

const purge_kind object_purge = {
    "Opurge what?\n",
    "That isn't here.\n",
    [](const room_class* room) { return first_reset_of_type<'O'>(obj_reset_list, room); },
    find_obj_reset,
    [](reset_class* reset) { delete reset; },
};

void purge(const purge_kind& kind, const room_class* room) {
    if (text_buffer[0] == '\0') {
        stdout_write(kind.no_argument_message);
        return;
    }
    if (strcasecmp(text_buffer, "all") == 0) {
        // Each removal changes the list, so the search starts again from its head.
        while (reset_class* reset = kind.first_reset_in_room(room)) kind.remove(reset);
        stdout_write("Ok.\n");
        return;
    }
    std::optional<numbered_word> word = take_argument_word();
    reset_class* reset = word ? kind.find(word->word, word->count, room) : nullptr;
    if (!reset) {
        stdout_write(kind.not_found_message);
        return;
    }
    kind.remove(reset);
    stdout_write("Ok.\n");
}

}  // namespace

room_class* walk_goto(area_class&, room_class* current) {
    if (text_buffer[0] == '\0') {
        stdout_write("Goto where?\n");
        return current;
    }
    if (!argument_is_vnum()) return goto_mobile(current);
    int16_t vnum = argument_vnum();
    empty_argument();
    room_class* destination = find_room(vnum);
    if (!destination) {
        stdout_write("No such location.\n");
        return current;
    }
    return goto_room(destination);
}

void walk_rcreate(area_class& area, room_class* current) {
    if (text_buffer[0] == '\0') {
        stdout_write("Rcreate in which direction?\n");
        return;
    }
    int direction = direction_from_word(text_buffer);
    if (direction < 0) {
        stdout_write("Rcreate argument must be a direction.\n");
        return;
    }
    room_class* room = new room_class(area);
    set_default_room_texts(room);
    // Only the destinations change: an existing exit keeps its door and texts.
    current->exits[direction].to_room = room->vnum;
    room->exits[opposite_direction(direction)].to_room = current->vnum;
    stdout_write("Ok.\n");
}

void walk_mpurge(area_class&, room_class* current) { purge(mobile_purge, current); }

void walk_opurge(area_class&, room_class* current) { purge(object_purge, current); }
