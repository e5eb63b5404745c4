// The doors as the builder has left them in this walk: the game's open, closed and locked,
// kept for the walk only (never saved, fresh on each entry to the walk-through).
#pragma once

#include <map>
#include <utility>

class room_class;

enum class door_state { open, closed, locked };

class door_states {
public:
    // The state the builder left the door of the room's exit in, or else the one its door
    // reset gives (open without one).
    door_state state(const room_class* room, int direction) const;
    // True once a door command has been used on the door: from then on a closed door
    // stops the builder as it stops a player.
    bool touched(const room_class* room, int direction) const;
    // The door has been tried and is now in the state.
    void set(const room_class* room, int direction, door_state state);

private:
    std::map<std::pair<const room_class*, int>, door_state> states_;
};

// The door's state as its door reset leaves it.
door_state reset_door_state(const room_class* room, int direction);
