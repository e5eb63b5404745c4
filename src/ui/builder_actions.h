// The builder's actions as the screens see them: where one begins and where it ends, and the
// keys that take the last one back (Ctrl-Z) or bring it again (Ctrl-Y). Whoever keeps the
// area's history listens; with no listener (the screens' own tests) nothing is recorded.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/key_help.h"

constexpr int key_undo = 26;  // Ctrl-Z
constexpr int key_redo = 25;  // Ctrl-Y

// What an undo or a redo did: whether a step was taken, and the words for the builder.
struct step_report {
    bool taken;
    std::string message;
};

class action_listener {
public:
    // Only the outermost action is told of: what happens inside it is part of it.
    virtual void action_begins() = 0;
    virtual void action_ends(const std::string& what) = 0;
    virtual step_report undo() = 0;
    virtual step_report redo() = 0;

protected:
    ~action_listener() = default;
};

// The listener from now on; null for none.
void listen_to_actions(action_listener* listener);

// For as long as it lives, one action of the builder; actions begun while it lives are
// part of it. What it did is named before it ends.
class builder_action {
public:
    builder_action();
    ~builder_action();
    builder_action(const builder_action&) = delete;
    builder_action& operator=(const builder_action&) = delete;

    // Names the step this action is part of: the outermost one's, so that the screen that
    // knows what was done names it (a list screen's "C" opens the step, its editor's end
    // says what it was).
    void name(std::string what);

private:
    std::string what_;
    int unwinding_;  // exceptions under way when it began
};

// Whether a screen's answer is the undo or the redo key (pick_undo, pick_redo).
bool is_history_pick(int pick);
// Undoes for pick_undo, redoes for pick_redo, and says on the status line what was done;
// without a listener nothing is taken.
step_report take_history_step(int pick);
// Adds Ctrl-Z and Ctrl-Y to a help window's lines.
void add_history_key_help(std::vector<key_help>& lines);
