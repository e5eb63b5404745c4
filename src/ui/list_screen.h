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
#include "ui/s_menu.h"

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
    // Whether Ctrl-F and "/" open the find (see list_screen_find). A list of one record's
    // own parts does not: a found line could open an editor that deletes that record.
    bool offers_find = true;
    // The number that typed digits jump to (a record's vnum); without it digits do nothing.
    std::function<int(const R&)> vnum = nullptr;
};

// The lines as the text of a pick list: one line each, whatever they hold (a line feed or
// carriage return in a line is shown as a blank, an empty line as one blank).
std::string list_text(const std::vector<std::string>& lines);

// Shows the lines in the window's pick list with the highlight on the given line (kept
// within the list) and returns the line chosen, pick_create or pick_escape, or pick_typed
// with the digits in *typed. Given a place for it, the list offers the find: Ctrl-F and "/"
// return pick_find and leave there the line the highlight was on. With history_keys Ctrl-Z
// and Ctrl-Y return pick_undo and pick_redo.
int select_from_lines(const list_window& window, const std::vector<std::string>& lines,
                      int highlighted, const pick_typing& typing = {}, std::string* typed = nullptr,
                      int* line_at_find = nullptr, bool history_keys = false);

// The name of a step that an action of a list screen made: what happened to the record.
std::string list_step_name(bool created, int result, const std::string& record_name);

// What Ctrl-F and "/" open on every list screen. The find lies above this toolkit, so the
// program sets it for as long as one of these lives; while none is set the keys do nothing.
class list_screen_find_set {
public:
    explicit list_screen_find_set(std::function<void()> find);
    ~list_screen_find_set();
    list_screen_find_set(const list_screen_find_set&) = delete;
    list_screen_find_set& operator=(const list_screen_find_set&) = delete;

private:
    std::function<void()> previous_;
};
const std::function<void()>& list_screen_find();

// What a list screen does with a chosen record (one "C" just made, when created): opens
// its editor and acts on what the editor asks for (removal or copy); a new record left
// unfinished is removed again. On a screen with a name all of it is one step. Returns the
// editor's result, edit_delete when the record was removed.
template <class R>
int open_listed_record(const list_screen<R>& screen, R& record, bool created = false) {
    std::optional<builder_action> action;
    if (screen.named) action.emplace();
    const std::string name_before = screen.named ? screen.named(record) : "";
    const int result = screen.edit(record);
    const bool removed =
        result == edit_delete || (created && screen.unfinished && screen.unfinished(record));
    // A new record is named as its editor left it.
    if (action)
        action->name(list_step_name(created, result,
                                    created && !removed ? screen.named(record) : name_before));
    if (removed) {
        screen.remove(record);
        return edit_delete;
    }
    if (result == edit_copy && screen.copy) screen.copy(record);
    return result;
}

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
        pick_typing typing;
        typing.enter_words = "edit";
        if (screen.vnum) {
            typing.jump = list_jump::vnums;
            typing.vnums.reserve(shown.size());
            for (const R* record : shown)
                typing.vnums.push_back(std::to_string(screen.vnum(*record)));
        }

        // select_from_lines keeps the remembered line within the list.
        const bool offers_find = screen.offers_find && list_screen_find();
        const int chosen =
            select_from_lines(screen.window, lines, remembered, typing, nullptr,
                              offers_find ? &remembered : nullptr, static_cast<bool>(screen.named));
        if (chosen == pick_escape) return;
        if (chosen == pick_find) {
            list_screen_find()();
            continue;
        }
        if (is_history_pick(chosen)) {
            take_history_step(chosen);
            continue;
        }
        // "C" and the editor it opens are one step (open_listed_record names it).
        std::optional<builder_action> action;
        if (screen.named) action.emplace();
        R* record;
        if (chosen == pick_create) {
            remembered = screen.after_create == created_line::first ? 0 : last + 1;
            record = screen.create();
            if (!record) continue;
        } else {
            remembered = chosen;
            record = shown[std::min(chosen, last)];
        }

        if (open_listed_record(screen, *record, chosen == pick_create) == edit_delete &&
            screen.removal_moves_up && remembered > 0)
            --remembered;
    }
}
