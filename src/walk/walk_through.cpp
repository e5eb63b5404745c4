#include "walk/walk_through.h"

#include <cstdio>
#include <optional>
#include <string>

#include "base/owned_string.h"
#include "model/area_class.h"
#include "model/record_editing.h"
#include "model/room_class.h"
#include "platform/console.h"
#include "ui/builder_actions.h"
#include "ui/editor_results.h"
#include "ui/prompts.h"
#include "walk/argument_words.h"
#include "walk/door_states.h"
#include "walk/text_buffer.h"
#include "walk/walk_building.h"
#include "walk/walk_commands.h"
#include "walk/walk_doors.h"
#include "walk/walk_editing.h"
#include "walk/walk_help.h"
#include "walk/walk_look.h"
#include "walk/walk_map.h"
#include "walk/walk_move.h"
#include "walk/walk_poke_kill.h"
#include "walk/walk_where.h"

namespace {

// False when the builder declines to create the area's first room.
bool have_a_room(area_class& area) {
    if (room_list) return true;
    int key = message_box("\n   No Rooms have been Created yet.\n          Create one(Y/N)?");
    if (key != 'Y' && key != 'y') return false;
    builder_action action;
    room_class* room = add_record<room_class>(area.area_number);
    set_default_room_texts(room);
    action.name("creation of room #" + std::to_string(room->vnum));
    return true;
}

// The commands that may change the area: each is one step, named as it was typed.
bool builds(walk_command command) {
    switch (command) {
        case command_rcreate:
        case command_mpurge:
        case command_opurge:
        case command_medit:
        case command_mload:
        case command_oedit:
        case command_oload:
        case command_redit:
        case command_dig:
            return true;
        default:
            return false;
    }
}

// Undo and redo put back every record of the area, so the walk finds its room again by its
// vnum (the first room of the list when it is gone); null when the area has no room left.
room_class* take_walk_step(int pick, room_class* current) {
    const int16_t vnum = current->vnum;
    const step_report report = take_history_step(pick);
    stdout_printf("%s\n", report.message.c_str());
    if (!report.taken) return current;
    room_class* room = find_room(vnum);
    return room ? room : room_list;
}

// Runs one command; returns false for "quit".
bool run_command(walk_command command, area_class& area, room_class*& current, door_states& doors) {
    switch (command) {
        case command_down:
        case command_east:
        case command_north:
        case command_south:
        case command_up:
        case command_west:
            // The movement words are the direction words themselves.
            current = walk_move(area, current, direction_from_word(walk_commands[command]), doors);
            break;
        case command_goto:
            current = walk_goto(area, current);
            break;
        case command_look:
            current = walk_look(area, current);
            break;
        case command_help:
            walk_help(area, current);
            break;
        case command_kill:
            walk_kill(area, current);
            break;
        case command_poke:
            walk_poke(area, current);
            break;
        case command_rcreate:
            walk_rcreate(area, current);
            break;
        case command_mpurge:
            walk_mpurge(area, current);
            break;
        case command_opurge:
            walk_opurge(area, current);
            break;
        case command_medit:
            walk_medit(area, current);
            break;
        case command_mload:
            walk_mload(area, current);
            break;
        case command_oedit:
            walk_oedit(area, current);
            break;
        case command_oload:
            walk_oload(area, current);
            break;
        case command_redit:
            walk_redit(area, current);
            break;
        case command_where:
            walk_where();
            break;
        case command_map:
            walk_map(area, current, doors);
            break;
        case command_open:
            walk_open(area, current, doors);
            break;
        case command_close:
            walk_close(area, current, doors);
            break;
        case command_lock:
            walk_lock(area, current, doors);
            break;
        case command_unlock:
            walk_unlock(area, current, doors);
            break;
        case command_dig:
            walk_dig(area, current);
            break;
        case command_undo:
            current = take_walk_step(pick_undo, current);
            return current != nullptr;
        case command_redo:
            current = take_walk_step(pick_redo, current);
            return current != nullptr;
        case command_quit:
            return false;
        case unknown_command:
            stdout_write("Huh?\n");
            break;
        case no_command:
        case walk_command_count:
            break;
    }
    return true;
}

}  // namespace

void set_default_room_texts(room_class* room) {
    room->title = copy_string("A Room");
    room->description = copy_string("You see an empty room.");
}

void walk_through(area_class& area) {
    if (area.area_number == -1) {
        message_box("\n      No Area Created or Loaded.");
        return;
    }
    if (!have_a_room(area)) return;

    clear_screen();
    console_set_colour(7);
    console_show_cursor(true);
    // The console's own clear also puts the cursor home, where the walk's text starts.
    console_clear();

    room_class* current = room_list;
    door_states doors;  // the walk's own: every entry starts from the door resets
    empty_argument();
    current = walk_look(area, current);
    for (;;) {
        stdout_write("\n<1000hp 1000ma 1000mv > ");
        // F1 on an empty line is the "help" command.
        if (stdin_read_line(text_buffer, text_buffer_size, scan_f1) < 0)
            std::snprintf(text_buffer, text_buffer_size, "help");
        const walk_command command = parse_command_line();
        std::optional<builder_action> action;
        if (builds(command)) {
            action.emplace();
            action->name(text_buffer[0] ? std::string(walk_commands[command]) + " " + text_buffer
                                        : walk_commands[command]);
        }
        if (!run_command(command, area, current, doors)) break;
    }
    console_show_cursor(false);
    clear_screen();
}
