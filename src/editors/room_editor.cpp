/*
 * Builds the full-screen form of one room, with fields bound to the room itself rather than to a
 * copy. edit_room lays out the labels and the fields, then hands control to run_form, whose result
 * goes back to the caller. The helpers draw what the ready-made fields do not cover: exits, extra
 * description keywords and the trigger. A direction number ties the parts together, as it picks
 * the exit, its screen row and the word shown for a trigger.
 */
#include "editors/room_editor.h"

#include <cstring>

#include "editors/exit_editor.h"
#include "editors/extra_desc_editor.h"
#include "pickers/list_fields.h"
#include "pickers/room_pickers.h"
#include "pickers/trigger_picker.h"
#include "platform/console.h"
#include "ui/editor_results.h"
#include "ui/form_fields.h"
#include "ui/prompts.h"

namespace {

// The row of direction 0; the other exits follow in direction order, so direction 3 (West) stands
// on row 19. The labels in edit_room are placed to match.
constexpr int first_exit_row = 16;
constexpr int summary_column = 13;
constexpr int last_summary_column = 54;
constexpr int first_keyword_row = 14;
constexpr int keyword_column = 56;
constexpr int trigger_row = 24;
constexpr int trigger_column = 13;
// Rows 14 to 24 are shared with the keyword column, which starts at 56, so the values on the left
// have to end before it.
constexpr int last_trigger_column = 53;

// An exit that leads nowhere but has a description still exists for the player to look at, so it
// shows "(Nowhere)" and not "(None)".
void show_exit_summary(const room_exit& exit, int row) {
    if (exit.to_room > 0)
        print_room_ref(exit.to_room, summary_column, row, last_summary_column, value_colour);
    else
        print_field(exit.direction_description ? "(Nowhere)" : "(None)", summary_column, row,
                    last_summary_column, value_colour);
}

// One keyword line per row from row 14 down to the screen's last row, the rows below the
// last one blanked, so that a deleted entry leaves nothing behind.
void show_extra_keywords(const extra_description* entry) {
    // The loop counts rows, not entries: once the list ends, entry stays null and the remaining
    // rows get empty text. Entries beyond the last row are not shown.
    for (int row = first_keyword_row; row <= screen_height; ++row) {
        print_field(entry ? entry->keywords : "", keyword_column, row, screen_width, value_colour);
        if (entry) entry = entry->next;
    }
}

// "(Direction)" and the name after one blank; the row blank for a trigger of no direction.
void show_trigger(const room_trigger* trigger) {
    static const char* const directions[direction_count] = {"(North)", "(East)", "(South)",
                                                            "(West)",  "(Up)",   "(Down)"};
    if (!trigger) {
        print_field("(None)", trigger_column, trigger_row, last_trigger_column, value_colour);
        return;
    }
    // Checked before the number is used as an index into directions.
    if (trigger->direction < 0 || trigger->direction >= direction_count) {
        print_field("", trigger_column, trigger_row, last_trigger_column, value_colour);
        return;
    }
    const char* direction = directions[trigger->direction];
    print_field(direction, trigger_column, trigger_row, last_trigger_column, value_colour);
    // Printed second, since the direction's field reaches to the same last column. "(North)" is 7
    // characters long, so its name starts at column 13 + 7 + 1 = 21.
    print_field(trigger->name, trigger_column + static_cast<int>(std::strlen(direction)) + 1,
                trigger_row, last_trigger_column, value_colour);
}

// The closures keep a reference to the room, which must therefore outlive the form.
form_field exit_field(room_class& room, int direction, const char* keys) {
    return {keys,
            [&room, direction] {
                show_exit_summary(room.exits[direction], first_exit_row + direction);
            },
            [&room, direction] { edit_exit(room, direction); }, field_kind::form};
}

}  // namespace

int edit_room(room_class& room) {
    form f;
    f.labels = {
        {"'~!' to Copy, '~*' to Delete", 50, 1, 80},
        {"Vnum:", 1, 2, 5},
        {"~1~. Room Title:", 1, 4, 16},
        {"~2~. Room Description:", 1, 6, 22},
        {"~3~. Sector Type:", 1, 13, 16},
        {"~4~. Flags", 38, 13, 45},
        {"~5~. Extra Descriptions", 56, 13, 76},
        {"Exits:", 1, 15, 6},
        {"~N~. North ->", 1, 16, 11},
        {"~E~.  East ->", 1, 17, 11},
        {"~S~. South ->", 1, 18, 11},
        {"~W~.  West ->", 1, 19, 11},
        {"~U~.    Up ->", 1, 20, 11},
        {"~D~.  Down ->", 1, 21, 11},
        {"~6~.   Rspec:", 1, 23, 11},
        {"~7~. Trigger:", 1, 24, 14},
    };
    f.fields = {
        shown_number({7, 2, 13}, room.vnum),
        text_line_field("1", {16, 4, 80}, room.title, "Room Title"),
        text_block_field("2", 7, 11, room.description, 100, "Room Description"),
        list_value_field("3", {17, 13, 36}, room.sector_type, "sectors.lst", room_colours),
        flag_set_field("4", room.flags, "rflags.lst", room_colours),
        {"5", [&room] { show_extra_keywords(room.extra_descriptions); },
         [&room] { edit_extra_descriptions(room.extra_descriptions, room_colours); },
         field_kind::form},
        exit_field(room, 0, "Nn"),
        exit_field(room, 1, "Ee"),
        exit_field(room, 2, "Ss"),
        exit_field(room, 3, "Ww"),
        exit_field(room, 4, "Uu"),
        exit_field(room, 5, "Dd"),
        list_name_field("6", {13, 23, 53}, room.rspec, "rspecs.lst", room_colours),
        {"7", [&room] { show_trigger(room.trigger); }, [&room] { pick_trigger(room.trigger); },
         field_kind::list},
    };
    // "!" and "*" only end the form with a result. The fields refer to the room until run_form
    // returns, so it must not be deleted before then.
    f.leave_keys = {{"\x1b", edit_leave}, {"!", edit_copy}, {"*", edit_delete}};
    return run_form(f);
}
