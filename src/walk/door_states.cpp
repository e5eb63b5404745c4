/*
 * Answers for a door from the walk's own map first and from the room's door reset otherwise.
 * Entries come from set alone, so touched can tell a door opened by command from one never tried.
 */
#include "walk/door_states.h"

#include "model/reset_class.h"
#include "model/room_class.h"

door_state reset_door_state(const room_class* room, int direction) {
    const reset_class* reset = find_door_reset(room->vnum, (int16_t)direction);
    if (!reset || reset->argument3 == 0) return door_state::open;
    // Any argument3 other than 0 and 1 counts as locked.
    return reset->argument3 == 1 ? door_state::closed : door_state::locked;
}

door_state door_states::state(const room_class* room, int direction) const {
    // find adds nothing; an entry made by looking would turn touched true.
    auto found = states_.find({room, direction});
    return found == states_.end() ? reset_door_state(room, direction) : found->second;
}

bool door_states::touched(const room_class* room, int direction) const {
    return states_.count({room, direction}) > 0;
}

void door_states::set(const room_class* room, int direction, door_state state) {
    // The key is one room and direction, so the exit leading back from the other room keeps its
    // own state.
    states_[{room, direction}] = state;
}
