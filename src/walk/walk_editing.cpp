#include "walk/walk_editing.h"

#include <functional>
#include <optional>

#include "editors/exit_editor.h"
#include "editors/mob_editor.h"
#include "editors/obj_editor.h"
#include "editors/reset_editors.h"
#include "editors/room_editor.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/record_editing.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "platform/console.h"
#include "ui/prompts.h"
#include "walk/argument_words.h"
#include "walk/room_contents.h"
#include "walk/text_buffer.h"
#include "walk/walk_look.h"

namespace {

// Runs a full-screen editor from the walk-through, then shows the room again from the
// second row, in the walk-through's own colour whatever colour the editor left.
void open_full_screen(area_class& area, room_class* current, const std::function<void()>& edit) {
    clear_screen();
    console_show_cursor(false);
    edit();
    empty_argument();
    console_set_colour(7);
    console_goto(1, 2);
    console_show_cursor(true);
    walk_look(area, current);
}

void load_reset(area_class& area, room_class* current, char type, int (*edit)(reset_class&)) {
    reset_class* reset = add_reset(type);
    reset->argument3 = current->vnum;
    // The reset stays whatever its form returns, unless it was left naming nothing.
    open_full_screen(area, current, [reset, edit] {
        edit(*reset);
        if (!names_nothing(*reset)) return;
        if (reset->type == 'M')
            remove_mob_reset(*reset);
        else
            remove_reset(*reset);
    });
}

bool argument_is_empty() { return text_buffer[0] == '\0'; }

// "medit" and "oedit": the thing is found before its editor opens, since the editors use
// the work buffer that holds the typed argument.
template <class record>
void edit_in_room(area_class& area, room_class* current, const char* no_argument_message,
                  const char* not_found_message,
                  record* (*find)(const numbered_word& word, const room_class* room),
                  int (*edit)(record&)) {
    if (argument_is_empty()) {
        stdout_write(no_argument_message);
        return;
    }
    std::optional<numbered_word> word = take_argument_word();
    record* found = word ? find(*word, current) : nullptr;
    if (!found) {
        stdout_write(not_found_message);
        return;
    }
    open_full_screen(area, current, [found, edit] { edit(*found); });
}

}  // namespace

void walk_mload(area_class& area, room_class* current) {
    load_reset(area, current, 'M', edit_mob_reset);
}

void walk_oload(area_class& area, room_class* current) {
    load_reset(area, current, 'O', edit_obj_reset);
}

void walk_medit(area_class& area, room_class* current) {
    edit_in_room<mob_class>(area, current, "Medit whom?\n", "They aren't here.\n",
                            find_mobile_in_room, edit_mobile);
}

void walk_oedit(area_class& area, room_class* current) {
    edit_in_room<obj_class>(area, current, "Oedit what?\n", "That isn't here.\n",
                            find_object_in_room, edit_object);
}

void walk_redit(area_class& area, room_class* current) {
    if (argument_is_empty()) {
        open_full_screen(area, current, [current] { edit_room(*current); });
        return;
    }
    const int direction = direction_from_word(text_buffer);
    if (direction < 0) {
        stdout_write("Redit argument(if any) must be a direction.\n");
        return;
    }
    // The exit form opens as a window over the walk-through's text, which it puts back.
    console_show_cursor(false);
    const int column = console_column(), row = console_row();
    edit_exit(*current, direction);
    console_goto(column, row);
    console_show_cursor(true);
    empty_argument();
    walk_look(area, current);
}
