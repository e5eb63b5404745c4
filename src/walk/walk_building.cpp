/*
 * Building commands that read their argument from text_buffer and change the area's rooms and
 * resets directly. Each refuses an empty argument first, then reads the words, and makes its
 * changes after its checks have passed, so a refusal leaves the area as it was. Goto hands back
 * the current room when it fails. The two purges run through one routine, which a purge_kind tells
 * what to search and how to remove.
 */
#include "walk/walk_building.h"

#include <strings.h>

#include <cstring>

#include "format/record_list.h"
#include "model/area_class.h"
#include "model/record_editing.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "model/room_digging.h"
#include "platform/console.h"
#include "walk/argument_words.h"
#include "walk/room_contents.h"
#include "walk/text_buffer.h"
#include "walk/walk_move.h"
#include "walk/walk_through.h"

namespace {

// The null room makes the search cover the M resets of the whole area, so a count of 2 leads to
// the room of the second match in list order. The reset may name a room that does not exist, which
// gets its own message.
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
    return enter_room(destination);
}

// The shared form of "mpurge" and "opurge", which differ in the list they search and
// in how a reset is removed.
struct purge_kind {
    const char* no_argument_message;
    const char* not_found_message;
    // Points to the list head rather than holding its value, so a walk sees the head as it is now,
    // also after a removal has replaced it.
    reset_class* const* list;
    char type;
    reset_class* (*find)(const std::string& word, int16_t& count, const room_class* room);
    // A plain function pointer, so the lambdas given for it must not capture anything.
    void (*remove)(reset_class* reset);
};

const purge_kind mobile_purge = {
    "Mpurge whom?\n", "They aren't here.\n",
    &mob_reset_list,  'M',
    find_mob_reset,   [](reset_class* reset) { remove_mob_reset(*reset); }};

const purge_kind object_purge = {
    "Opurge what?\n", "That isn't here.\n",
    &obj_reset_list,  'O',
    find_obj_reset,   [](reset_class* reset) { remove_reset(*reset); }};

reset_class* first_reset_in_room(const purge_kind& kind, const room_class* room) {
    for (reset_class* reset = *kind.list; reset; reset = reset->next)
        if (places_in_room(reset, kind.type, room)) return reset;
    return nullptr;
}

// Removes resets and leaves the mobile or object records alone. "all" must be the whole argument,
// in either case, and answers Ok even when the room has nothing to remove; otherwise one reset
// goes, the match that the count picks.
void purge(const purge_kind& kind, const room_class* room) {
    if (text_buffer[0] == '\0') {
        stdout_write(kind.no_argument_message);
        return;
    }
    if (strcasecmp(text_buffer, "all") == 0) {
        // Each removal changes the list, so the search starts again from its head.
        while (reset_class* reset = first_reset_in_room(kind, room)) kind.remove(reset);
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
    // An argument made up wholly of digits is a vnum: "3001" gives 4 digits with the end of the
    // text right after them. Anything else, such as "3001x", is taken as a mobile's name.
    size_t digits = std::strspn(text_buffer, "0123456789");
    if (text_buffer[digits] != '\0') return goto_mobile(current);
    // The number must be read before the argument is emptied, since it is still in that buffer.
    int16_t vnum = wrapped_number(text_buffer, digits);
    empty_argument();
    room_class* destination = find_room(vnum);
    if (!destination) {
        stdout_write("No such location.\n");
        return current;
    }
    return enter_room(destination);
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
    // A result of 0 means that no vnum is free, so it must be tested before a room is added.
    const int16_t vnum = first_free_vnum(room_list, area.area_number);
    if (vnum == 0) {
        stdout_write("Every room vnum is taken.\n");
        return;
    }
    room_class* room = add_room_numbered(vnum);
    set_default_room_texts(room);
    // Only the destinations change: an existing exit keeps its door and texts.
    current->exits[direction].to_room = room->vnum;
    // The way back: a room made to the east gets a west exit to the current one.
    room->exits[opposite_direction(direction)].to_room = current->vnum;
    stdout_write("Ok.\n");
}

void walk_dig(area_class&, room_class* current) {
    if (text_buffer[0] == '\0') {
        stdout_write("Dig in which direction?\n");
        return;
    }
    std::optional<numbered_word> word = take_argument_word();
    int direction = word ? direction_from_word(word->word.c_str()) : -1;
    if (direction < 0) {
        empty_argument();
        stdout_write("Dig argument must be a direction.\n");
        return;
    }
    const char* vnum_text = text_buffer;
    while (is_blank(*vnum_text)) ++vnum_text;
    // After "east 3001" the direction word is gone and 4 digits remain, followed by the end of the
    // text. A missing vnum gives 0 digits and is refused, as is one with anything after it, even a
    // blank.
    size_t digits = std::strspn(vnum_text, "0123456789");
    bool is_vnum = digits > 0 && vnum_text[digits] == '\0';
    int16_t vnum = is_vnum ? wrapped_number(vnum_text, digits) : 0;
    empty_argument();
    if (!is_vnum) {
        stdout_write("Dig to which room? Give its vnum after the direction.\n");
        return;
    }
    room_class* destination = find_room(vnum);
    if (!destination) {
        stdout_printf("Room #%i is not in this area.\n", vnum);
        return;
    }
    // Both ends are tested before either is changed, so no half-made link is left. Unlike rcreate,
    // dig does not redirect an exit that already leads somewhere.
    const int back = opposite_direction(direction);
    if (current->exits[direction].to_room > 0) {
        stdout_printf("There is already an exit %s here.\n", direction_word(direction));
        return;
    }
    if (destination->exits[back].to_room > 0) {
        stdout_printf("Room #%i already has an exit %s.\n", vnum, direction_word(back));
        return;
    }
    dig_both_ways(current, direction, destination);
    stdout_write("Ok.\n");
}

void walk_mpurge(area_class&, room_class* current) { purge(mobile_purge, current); }

void walk_opurge(area_class&, room_class* current) { purge(object_purge, current); }
