// One loop for every screen that lists records in a scrolling pick list with a caption
// ("Press 'C' to ..."): build one line per record, select with the remembered line, create
// on "C", open the record's editor on a line, and act on what the editor asks for. A list
// screen is a descriptor of its records and hooks; run_list_screen runs it.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/builder_actions.h"
#include "ui/colour_sets.h"
#include "ui/editor_results.h"

struct list_window {
    int left;
    int top;
    int right;
    int bottom;
    colour_set colours;
    const char* caption = nullptr;  // in the box under the list; "C" then asks for a new record
    int caption_x = 0;
};

// Where the highlight goes after "C" created a record.
enum class created_line { last, first };

template <class R>
struct list_screen {
    list_window window;
    // The records shown, in the order of their lines (sorted first where the screen sorts).
    std::function<std::vector<R*>()> records;
    // A record's line; a line feed in it is shown as a blank, so one line is one record.
    std::function<std::string(const R&)> line;
    // "C": the new record for the editor, or null when none was made (the screen is shown
    // again).
    std::function<R*()> create;
    created_line after_create = created_line::last;
    // The record's editor; returns an editor_result.
    std::function<int(R&)> edit;
    // What edit_delete and edit_copy do to the record (copy may be empty).
    std::function<void(R&)> remove;
    std::function<void(R&)> copy = nullptr;
    // Whether the highlight moves up a line after a removal (it stays within the list
    // either way).
    bool removal_moves_up = true;
    // What an action on the record is about, for naming the step ("mobile #1203"). A screen
    // with a name records each Enter, "C" and what its editor asks for as one step, and takes
    // the history keys; one without (the lists inside a record's form) is part of the form's.
    std::function<std::string(const R&)> named = nullptr;
    // Whether a record that "C" made was left by its editor without what it needs to be one
    // (a reset naming nothing): such a record is removed again. May be empty.
    std::function<bool(const R&)> unfinished = nullptr;
};

// The lines as the text of a pick list: one line each, whatever they hold (a line feed or
// carriage return in a line is shown as a blank, an empty line as one blank).
std::string list_text(const std::vector<std::string>& lines);

// Shows the lines in the window's pick list with the highlight on the given line (kept
// within the list) and returns the line chosen, pick_create or pick_escape, and with
// history_keys also pick_undo and pick_redo.
int select_from_lines(const list_window& window, const std::vector<std::string>& lines,
                      int highlighted, bool history_keys = false);

// The name of a step that an action of a list screen made: what happened to the record.
std::string list_step_name(int chosen, int result, const std::string& record_name);

// Runs the screen until the user leaves its list (Esc, or Enter on an empty list).
template <class R>
void run_list_screen(const list_screen<R>& screen) {
    int remembered = 0;
    for (;;) {
        std::vector<R*> shown = screen.records();
        std::vector<std::string> lines;
        lines.reserve(shown.size());
        for (const R* record : shown) lines.push_back(screen.line(*record));
        const int last = static_cast<int>(shown.size()) - 1;

        // select_from_lines keeps the remembered line within the list.
        const bool recorded = static_cast<bool>(screen.named);
        const int chosen = select_from_lines(screen.window, lines, remembered, recorded);
        if (chosen == pick_escape) return;
        if (is_history_pick(chosen)) {
            take_history_step(chosen);
            continue;
        }
        std::optional<builder_action> action;
        if (recorded) action.emplace();
        R* record;
        if (chosen == pick_create) {
            remembered = screen.after_create == created_line::first ? 0 : last + 1;
            record = screen.create();
            if (!record) continue;
        } else {
            remembered = chosen;
            record = shown[std::min(chosen, last)];
        }

        const std::string name_before = recorded ? screen.named(*record) : "";
        const int result = screen.edit(*record);
        const bool removed = result == edit_delete || (chosen == pick_create && screen.unfinished &&
                                                       screen.unfinished(*record));
        // A new record is named as its editor left it.
        if (recorded)
            action->name(list_step_name(
                chosen, result,
                chosen == pick_create && !removed ? screen.named(*record) : name_before));
        if (removed) {
            screen.remove(*record);
            if (screen.removal_moves_up && remembered > 0) --remembered;
        } else if (result == edit_copy && screen.copy) {
            screen.copy(*record);
        }
    }
}
