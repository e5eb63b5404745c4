#include "editors/exit_editor.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "base/owned_string.h"
#include "model/record_editing.h"
#include "model/reset_class.h"
#include "model/way_back.h"
#include "pickers/list_fields.h"
#include "pickers/object_pickers.h"
#include "pickers/room_pickers.h"
#include "ui/editor_results.h"
#include "ui/form_fields.h"
#include "ui/prompts.h"

namespace {

// The exit form's labels are green, not the grey of the room's other windows.
constexpr colour_set exit_colours{room_colours.frame, room_colours.frame, room_colours.hot};
constexpr int last_value_column = 63;
constexpr int title_row = 8;
constexpr int title_colour = 14;
constexpr const char* exit_labels =
    "~1~. To Room:\n"
    "~2~. Door Type:\n"
    "~3~. Door Keywords:\n"
    "~4~. Door Reset:\n"
    "~5~. Key:\n"
    "~6~. Direction Description\n"
    "~7~. Door Name(Optional):";

void show_direction_name(int direction) {
    std::string name = direction_word(direction);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const int n = static_cast<int>(name.size());
    print_field(name.c_str(), 41 - n / 2 - n % 2, title_row, 40 + n / 2, title_colour);
}

const char* door_state_name(const reset_class* reset) {
    static const char* const states[] = {"Open", "Closed", "Locked"};
    if (!reset) return "Don't Set";
    return reset->argument3 >= 0 && reset->argument3 <= 2 ? states[reset->argument3] : "";
}

void show_door_state(const room_class& room, int direction) {
    const reset_class* reset = find_door_reset(room.vnum, static_cast<int16_t>(direction));
    print_field(door_state_name(reset), 33, 13, last_value_column, value_colour);
}

// Don't Set, Open, Closed, Locked and back to Don't Set; only an exit with a door gets a
// door reset.
void step_door_reset(const room_class& room, int direction) {
    if (reset_class* reset = find_door_reset(room.vnum, static_cast<int16_t>(direction))) {
        if (reset->argument3 < 2)
            ++reset->argument3;
        else
            remove_reset(*reset);
        return;
    }
    if (room.exits[direction].door_type <= 0) {
        message_box_whole("\n  No Door, cannot create Door Reset.");
        return;
    }
    add_door_reset(room.vnum, static_cast<int16_t>(direction), 0);
}

// An exit without a door has no door state: every door reset of it goes (the game refuses
// to boot an area with a door reset on an exit that has no door).
void delete_door_resets(const room_class& room, int direction) {
    while (reset_class* reset = find_door_reset(room.vnum, static_cast<int16_t>(direction)))
        remove_reset(*reset);
}

// The text on the middle row of the message window, centred in its width.
void show_centred_message(const std::string& text) {
    constexpr int message_width = 39;
    const int margin = std::max(0, (message_width - static_cast<int>(text.size())) / 2);
    message_box_whole(("\n" + std::string(margin, ' ') + text).c_str());
}

// Makes the way back from the room the exit leads to and says what became of it.
void way_back(room_class& room, int direction) {
    const int16_t to_room = room.exits[direction].to_room;
    const std::string room_name = "#" + std::to_string(to_room);
    switch (make_way_back(room, direction)) {
        case way_back_result::made:
            show_centred_message("Way back made from " + room_name + ".");
            break;
        case way_back_result::leads_nowhere:
            show_centred_message("This exit leads to no room.");
            break;
        case way_back_result::outside_the_area:
            show_centred_message("Room " + room_name + " is not in this area.");
            break;
        case way_back_result::exit_there:
            show_centred_message("Room " + room_name + " already has an exit " +
                                 direction_word(opposite_direction(direction)) + ".");
            break;
    }
}

bool is_blank(const char* text) { return text[std::strspn(text, " \t\n\v\f\r")] == '\0'; }

void release_if_blank(char*& text) {
    if (text && is_blank(text)) free_string(text);
}

}  // namespace

int edit_exit(room_class& room, int direction) {
    if (direction < 0 || direction >= direction_count) return edit_leave;
    room_exit& exit = room.exits[direction];

    form_field door_type = list_value_field("2", {32, 11, last_value_column}, exit.door_type,
                                            "doors.lst", room_colours);
    door_type.edit = [pick = door_type.edit, &room, &exit, direction] {
        pick();
        if (exit.door_type <= 0) delete_door_resets(room, direction);
    };

    form_field direction_description =
        text_block_field("6", 0, 0, exit.direction_description, 100, "Exit Description");
    direction_description.show = nullptr;  // the window has no room for the text

    form f;
    f.window = form_window{16, 8, 65, 18, exit_colours, exit_labels};
    f.fields = {
        // A room or key of another area is chosen by typing its vnum.
        record_field("1", {30, 10, last_value_column}, exit.to_room, pick_room_or_typed,
                     print_room_ref, true),
        door_type,
        typed_text_field("3", {36, 12, last_value_column}, exit.door_keywords, 27),
        {"4", [&room, direction] { show_door_state(room, direction); },
         [&room, direction] { step_door_reset(room, direction); }, field_kind::cycle},
        record_field("5", {26, 14, last_value_column}, exit.key, pick_object_or_typed,
                     print_object_ref, true),
        direction_description,
        text_line_field("7", {42, 16, last_value_column}, exit.door_name, "Door Name"),
        {"Bb", nullptr, [&room, direction] { way_back(room, direction); }, field_kind::other,
         "make the way back to this room"},
    };
    f.leave_keys = {{"\x1b", edit_leave, [&exit] {
                         release_if_blank(exit.door_keywords);
                         release_if_blank(exit.direction_description);
                         release_if_blank(exit.door_name);
                         return true;
                     }}};
    f.on_open = [direction] { show_direction_name(direction); };
    return run_form(f);
}
