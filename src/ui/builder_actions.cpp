/*
 * Counts how deeply the builder's actions are nested and tells the listener about the outermost
 * one alone. Inner actions just move the count and may name the step. Undo and redo go straight to
 * the listener, and its message goes to the status line.
 */
#include "ui/builder_actions.h"

#include <exception>

#include "ui/editor_results.h"
#include "ui/status_line.h"

namespace {

action_listener* listener = nullptr;
int open_actions = 0;
builder_action* outermost = nullptr;

}  // namespace

void listen_to_actions(action_listener* new_listener) {
    listener = new_listener;
    open_actions = 0;
    outermost = nullptr;
}

// The exceptions already under way are noted, so that an action begun during unwinding can still
// end as a proper step.
builder_action::builder_action() : unwinding_(std::uncaught_exceptions()) {
    if (open_actions++ > 0) return;
    outermost = this;
    if (listener) listener->action_begins();
}

builder_action::~builder_action() {
    if (--open_actions > 0) return;
    outermost = nullptr;
    // An action cut short by an exception is no step: the area is not looked at then.
    if (listener && std::uncaught_exceptions() == unwinding_) listener->action_ends(what_);
}

// Needs a living action: outermost is null without one.
void builder_action::name(std::string what) { outermost->what_ = std::move(what); }

bool is_history_pick(int pick) { return pick == pick_undo || pick == pick_redo; }

step_report take_history_step(int pick) {
    if (!listener) return {false, ""};
    step_report report = pick == pick_undo ? listener->undo() : listener->redo();
    start_status_action();
    report_result(report.message);
    return report;
}

void add_history_key_help(std::vector<key_help>& lines) {
    lines.push_back({"Ctrl-Z", "undo the last change"});
    lines.push_back({"Ctrl-Y", "redo what was undone"});
}
