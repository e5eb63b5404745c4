#include "menus/session_history.h"

#include <utility>

session_history::session_history(area_class& area, std::function<void()> after_step)
    : area_(area), after_step_(std::move(after_step)) {
    history_.start(area_);
    listen_to_actions(this);
}

session_history::~session_history() { listen_to_actions(nullptr); }

void session_history::start_again() { history_.start(area_); }

// What changed outside any action since the last step (a list screen's sort, the header a
// save corrects) is no step of its own.
void session_history::action_begins() { history_.take_in(area_); }

void session_history::action_ends(const std::string& what) {
    if (history_.record(area_, what)) stepped();
}

void session_history::stepped() const {
    if (after_step_) after_step_();
}

step_report session_history::undo() {
    const std::string* what = history_.undo(area_);
    if (!what) return {false, "Nothing to Undo."};
    stepped();
    return {true, "Undid: " + *what};
}

step_report session_history::redo() {
    const std::string* what = history_.redo(area_);
    if (!what) return {false, "Nothing to Redo."};
    stepped();
    return {true, "Redid: " + *what};
}
