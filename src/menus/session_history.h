// The history of the area being edited, for a whole run: each action of the builder that
// changed the area is a step that Ctrl-Z (or "undo") takes back and Ctrl-Y (or "redo")
// brings again. While it lives it is the screens' action listener.
#pragma once

#include <functional>
#include <string>

#include "model/area_history.h"
#include "ui/builder_actions.h"

class area_class;

class session_history : public action_listener {
public:
    // after_step runs after each step made, undone or redone (may be empty).
    explicit session_history(area_class& area, std::function<void()> after_step = nullptr);
    ~session_history();
    session_history(const session_history&) = delete;
    session_history& operator=(const session_history&) = delete;

    // A load or Create: the steps of the area before it are forgotten.
    void start_again();

    void action_begins() override;
    void action_ends(const std::string& what) override;
    step_report undo() override;
    step_report redo() override;

private:
    void stepped() const;

    area_class& area_;
    std::function<void()> after_step_;
    area_history history_;
};
