#include "menus/session_history.h"

session_history::session_history(area_class& area) : area_(area) {
    history_.start(area_);
    listen_to_actions(this);
}

session_history::~session_history() { listen_to_actions(nullptr); }

void session_history::start_again() { history_.start(area_); }

// What changed outside any action since the last step (a list screen's sort, the header a
// save corrects) is no step of its own.
void session_history::action_begins() { history_.take_in(area_); }

void session_history::action_ends(const std::string& what) { history_.record(area_, what); }

step_report session_history::undo() {
    const std::string* what = history_.undo(area_);
    if (!what) return {false, "Nothing to Undo."};
    return {true, "Undid: " + *what};
}

step_report session_history::redo() {
    const std::string* what = history_.redo(area_);
    if (!what) return {false, "Nothing to Redo."};
    return {true, "Redid: " + *what};
}
