/*
 * Shows a room, or one thing in it, by walking the reset lists and looking up the records they
 * name. walk_look takes the first word of the argument: no word shows the room, "in" goes on to a
 * container named by the next word, and any other word is tried as a mobile, a floor object, an
 * extra description of the room and a direction, in that order, until one answers. The area is not
 * changed; what gets used up is the argument in text_buffer.
 */
#include "walk/walk_look.h"

#include <strings.h>

#include "model/extra_desc_class.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "platform/console.h"
#include "walk/argument_words.h"
#include "walk/display_lines.h"
#include "walk/list_names.h"
#include "walk/room_contents.h"

namespace {

// For objects of this type values[1] is read as the lid's flags.
constexpr int16_t container_item_type = 15;
// Where the worn object's line starts after its "<Worn - location>" label.
constexpr int worn_object_column = 25;

// A reset may name an object that does not exist; it is then shown by its vnum, so the builder
// still sees the reset.
void show_object_or_missing(int16_t vnum, object_line_form form) {
    const obj_class* obj = find_object(vnum);
    if (obj)
        show_object_line(obj, form);
    else
        stdout_printf("(Object #%i - Not in Area)\n", vnum);
}

// Leaves the bracket open for show_room to close. An exit whose to_room is 0 or less counts as
// absent.
void show_exit_list(const room_class* room) {
    stdout_write("[Exits:");
    bool any = false;
    for (int direction = 0; direction < direction_count; ++direction) {
        if (room->exits[direction].to_room <= 0) continue;
        stdout_printf(" %s", direction_word(direction));
        any = true;
    }
    if (!any) stdout_write(" none");
}

// The first extra description whose keywords hold the word, or null.
const extra_description* find_extra_description(const extra_description* list,
                                                const std::string& word) {
    for (; list; list = list->next)
        if (matches_keywords(word, list->keywords)) return list;
    return nullptr;
}

void show_extra_description(const extra_description* extra) {
    stdout_printf("%s\n", text_or(extra->description, "*No Description*"));
}

// walk_look has already taken the "in", so the next word names the container, which must be placed
// on the floor of this room.
void look_in_container(const room_class* room) {
    std::optional<numbered_word> word = take_argument_word();
    if (!word) {
        stdout_write("Look in what?\n");
        return;
    }
    reset_class* reset = find_obj_reset(word->word, word->count, room);
    if (!reset) {
        stdout_write("You do not see that here.\n");
        return;
    }
    // Cannot be null, since find_obj_reset passes over resets whose object does not exist.
    const obj_class* container = find_object(reset->argument1);
    print_capitalised(object_name(container));
    stdout_write(" contains: ");
    if (container->item_type == container_item_type) {
        // A value of 5 is 1 + 4 and prints "(Closeable, Not Pickproof, Closed, Not Locked)".
        int16_t flags = container->values[1];
        stdout_printf("(%s, %s, %s, %s)", flags & 1 ? "Closeable" : "Not Closeable",
                      flags & 2 ? "Pickproof" : "Not Pickproof", flags & 4 ? "Closed" : "Open",
                      flags & 8 ? "Locked" : "Not Locked");
    }
    stdout_write("\n");
    bool any = false;
    for (const reset_class* put = put_reset_list; put; put = put->next) {
        // A put reset names its container by vnum and not by reset, so two copies of a container
        // show the same contents. The item type is not asked for here: any object with things put
        // into it lists them.
        if (put->type != 'P' || put->argument3 != container->vnum) continue;
        show_object_or_missing(put->argument1, object_line_form::short_form);
        any = true;
    }
    if (!any) stdout_write("     Nothing.\n");
}

// The worn objects and the inventory of the mobile the M reset places.
void show_equipment(const reset_class* mob_reset, const char* name) {
    bool any_worn = false;
    // What a mobile wears and carries follows its M reset in the list, up to the next M, so the
    // order of the list decides who owns an E or G reset.
    for (const reset_class* r = mob_reset->next; r && r->type != 'M'; r = r->next) {
        if (r->type != 'E') continue;
        if (!any_worn) {
            stdout_write("\n");
            print_capitalised(name);
            stdout_write(" is using:\n");
            any_worn = true;
        }
        stdout_write("<Worn - ");
        print_value_name(r->argument3, "wearloc.lst", value_name_form::plain);
        stdout_write(">");
        // Moving back to the column would overwrite a long location name: leave a
        // blank after it instead.
        if (console_column() > worn_object_column) stdout_put_char(' ');
        while (console_column() < worn_object_column) stdout_put_char(' ');
        show_object_or_missing(r->argument1, object_line_form::short_form);
    }
    stdout_write("\nYou peek at the inventory:\n");
    bool any_carried = false;
    // A second walk over the same stretch, since E and G resets may be mixed and the worn things
    // are to come first.
    for (const reset_class* r = mob_reset->next; r && r->type != 'M'; r = r->next) {
        if (r->type != 'G') continue;
        show_object_or_missing(r->argument1, object_line_form::short_form);
        any_carried = true;
    }
    if (!any_carried) stdout_write("     Nothing.\n");
}

// The reset must come from find_mob_reset, which returns those whose mobile exists; the record is
// used here without a test for null.
void look_at_mobile(const reset_class* mob_reset) {
    const mob_class* mob = find_mobile(mob_reset->argument1);
    stdout_printf("%s\n", text_or(mob->look_description, "*No Mob Look Description*"));
    print_capitalised(mobile_name(mob));
    stdout_write(" is in perfect health.\n");
    show_equipment(mob_reset, mobile_name(mob));
}

// The objects on the floor, going on with the count the mobiles left. An extra
// description answers whatever the count.
bool look_at_floor_object(const room_class* room, const std::string& word, int16_t& count) {
    for (const reset_class* r = obj_reset_list; r; r = r->next) {
        if (!places_in_room(r, 'O', room)) continue;
        const obj_class* obj = find_object(r->argument1);
        if (!obj) continue;
        // Tested before the object's names, so a word that is both shows the extra description and
        // leaves the count alone.
        if (const extra_description* extra =
                find_extra_description(obj->extra_descriptions, word)) {
            show_extra_description(extra);
            return true;
        }
        // The count drops on a match of the names and not otherwise. With a count of 3 and one
        // matching mobile in the room, it arrives here as 2, and the second matching object
        // answers.
        if (!matches_keywords(word, obj->names) || --count != 0) continue;
        stdout_printf("%s\n", text_or(obj->long_description, "*No Long Description*"));
        return true;
    }
    return false;
}

// The word comes by value, so the searches can lower its count without touching the caller's. A
// failed mobile search must run before the floor is searched, as the count it leaves is the one
// the objects go on with.
void look_at_thing(const room_class* room, numbered_word thing) {
    if (reset_class* mob_reset = find_mob_reset(thing.word, thing.count, room)) {
        look_at_mobile(mob_reset);
        return;
    }
    if (look_at_floor_object(room, thing.word, thing.count)) return;
    if (const extra_description* extra =
            find_extra_description(room->extra_descriptions, thing.word)) {
        show_extra_description(extra);
        return;
    }
    // Tried last, so a keyword in the room wins over a direction spelled the same.
    int direction = direction_from_word(thing.word.c_str());
    if (direction >= 0) {
        // An exit read from a file always has a description, empty when it has none.
        const char* description = room->exits[direction].direction_description;
        if (description && *description)
            stdout_printf("%s\n", description);
        else
            stdout_write("Nothing special there.\n");
        return;
    }
    stdout_write("You do not see that here.\n");
}

}  // namespace

void show_room(const room_class* room) {
    stdout_printf(" [%i] %s", room->vnum, text_or(room->title, "*No Title*"));
    print_flag_names(room->flags, "rflags.lst", flag_names_form::bracketed);
    print_value_name(room->sector_type, "sectors.lst", value_name_form::bracketed);
    stdout_write("\n");
    if (room->rspec) stdout_printf("* RSPEC - %s\n", room->rspec);
    show_exit_list(room);
    // The bracket closes the exit list that show_exit_list began.
    stdout_printf("]\n%s\n", text_or(room->description, "*No Description*"));
    for (const reset_class* r = obj_reset_list; r; r = r->next)
        if (places_in_room(r, 'O', room))
            show_object_or_missing(r->argument1, object_line_form::long_form);
    for (const reset_class* r = mob_reset_list; r; r = r->next) {
        if (!places_in_room(r, 'M', room)) continue;
        if (const mob_class* mob = find_mobile(r->argument1))
            show_mobile_line(mob);
        else
            stdout_printf("(Mobile #%i - Not in Area)\n", r->argument1);
    }
}

// Shows the whole room when no argument is left, so a caller that wants this must empty the
// argument first, as the editing commands do. The room returned is the one passed in.
room_class* walk_look(area_class&, room_class* current) {
    std::optional<numbered_word> first = take_argument_word();
    if (!first) {
        show_room(current);
        return current;
    }
    // Any count given with "in" is ignored; the one that matters belongs to the next word.
    if (strcasecmp(first->word.c_str(), "in") == 0 || strcasecmp(first->word.c_str(), "i") == 0)
        look_in_container(current);
    else
        look_at_thing(current, *first);
    return current;
}
