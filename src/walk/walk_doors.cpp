#include "walk/walk_doors.h"

#include <cctype>
#include <string>

#include "model/obj_class.h"
#include "model/room_class.h"
#include "platform/console.h"
#include "walk/argument_words.h"
#include "walk/display_lines.h"
#include "walk/door_states.h"
#include "walk/text_buffer.h"

namespace {

// The first word of the argument in lower case, as the game reads a player's word.
std::string first_word() {
    const char* c = text_buffer;
    while (is_blank(*c)) ++c;
    std::string word;
    for (; *c != '\0' && !is_blank(*c); ++c) word += (char)std::tolower((unsigned char)*c);
    empty_argument();
    return word;
}

// The direction of the door the argument names (a direction word or one of a door's
// keywords), or -1 after saying why there is none.
int find_door(const room_class* room, const char* what_message) {
    std::string word = first_word();
    if (word.empty()) {
        stdout_write(what_message);
        return -1;
    }
    int direction = direction_from_word(word.c_str());
    if (direction < 0) {
        for (int d = 0; d < direction_count; ++d)
            if (room->exits[d].door_type > 0 &&
                matches_keywords(word, room->exits[d].door_keywords))
                return d;
        stdout_printf("I see no %s here.\n", word.c_str());
        return -1;
    }
    const room_exit& exit = room->exits[direction];
    if (!exit.is_present()) {
        stdout_printf("I see no door %s here.\n", word.c_str());
        return -1;
    }
    if (exit.door_type <= 0) {
        stdout_write("You can't do that.\n");
        return -1;
    }
    return direction;
}

// As the game does, a change reaches the other side of the door when that exit leads back.
void set_other_side(door_states& doors, const room_class* room, int direction, door_state state) {
    const room_class* other = find_room(room->exits[direction].to_room);
    int back = opposite_direction(direction);
    if (other && other->exits[back].to_room == room->vnum) doors.set(other, back, state);
}

// The key the builder carries for the door: any object of the area with its vnum.
const obj_class* key_of(const room_exit& exit) {
    return exit.key > 0 ? find_object(exit.key) : nullptr;
}

struct door_command {
    const char* what_message;
    // Answers for the door in its state and, when it acts, gives the state it leaves.
    door_state (*act)(const room_exit& exit, door_state state);
};

door_state open_door(const room_exit&, door_state state) {
    if (state == door_state::open) {
        stdout_write("It's already open.\n");
    } else if (state == door_state::locked) {
        stdout_write("It's locked.\n");
    } else {
        stdout_write("Ok.\n");
        return door_state::open;
    }
    return state;
}

door_state close_door(const room_exit&, door_state state) {
    if (state != door_state::open) {
        stdout_write("It's already closed.\n");
        return state;
    }
    stdout_write("Ok.\n");
    return door_state::closed;
}

// Locking and unlocking share their refusals: the door must be closed and its key there.
door_state turn_key(const room_exit& exit, door_state state, door_state from, door_state to,
                    const char* already, const char* done) {
    const obj_class* key = key_of(exit);
    if (state == door_state::open) {
        stdout_write("It's not closed.\n");
    } else if (!key) {
        stdout_write("There is no key for it in this area.\n");
    } else if (state != from) {
        stdout_write(already);
    } else {
        stdout_printf("%s %s.\n", done, object_name(key));
        return to;
    }
    return state;
}

door_state lock_door(const room_exit& exit, door_state state) {
    return turn_key(exit, state, door_state::closed, door_state::locked, "It's already locked.\n",
                    "You lock it with");
}

door_state unlock_door(const room_exit& exit, door_state state) {
    return turn_key(exit, state, door_state::locked, door_state::closed, "It's already unlocked.\n",
                    "You unlock it with");
}

// Every use on a door counts, also one that changes nothing: the builder has tried it.
void use_door(const door_command& command, room_class* room, door_states& doors) {
    int direction = find_door(room, command.what_message);
    if (direction < 0) return;
    door_state before = doors.state(room, direction);
    door_state after = command.act(room->exits[direction], before);
    doors.set(room, direction, after);
    if (after != before) set_other_side(doors, room, direction, after);
}

}  // namespace

void walk_open(area_class&, room_class* current, door_states& doors) {
    use_door({"Open what?\n", open_door}, current, doors);
}

void walk_close(area_class&, room_class* current, door_states& doors) {
    use_door({"Close what?\n", close_door}, current, doors);
}

void walk_lock(area_class&, room_class* current, door_states& doors) {
    use_door({"Lock what?\n", lock_door}, current, doors);
}

void walk_unlock(area_class&, room_class* current, door_states& doors) {
    use_door({"Unlock what?\n", unlock_door}, current, doors);
}
