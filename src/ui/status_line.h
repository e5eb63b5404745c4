// The status line: row 25 of the main menu and of the area-editing menu. It names the
// loaded file, its area number and whether it has unsaved changes, and on the right what
// the last action did.
//
// Reporting, from any screen code (the menus, the editors, the walk-through; the model
// returns its results and the screen code that called it reports them):
//
//     report_result("Saved KEEP.ARE (1,234 lines)");     // what the action did
//     report_file_form("Original kept as KEEP.ORG");      // something about the file's form
//     report_failure(text_of_the_message_window);         // the action failed
//
// A text may hold line breaks and runs of blanks (a message window's text does); the line
// shows it on one line with single blanks. An action is one choice of the main menu or of
// the area-editing menu (and each re-vnum); choosing starts a new action, which forgets the
// last message, so a message stays until the next action. When one action reports several
// times, the most important message shows: a failure before a file-form message before a
// result, and of two of the same importance the later (an action's own result comes after
// what it did on the way, such as saving the area it replaces).
#pragma once

#include <array>
#include <string>

#include "platform/console.h"

void report_result(const std::string& text);
void report_file_form(const std::string& text);
void report_failure(const std::string& text);

// A count as the messages write it, in groups of three digits with the noun in the
// plural unless it is one: "1,234 lines", "1 room".
std::string counted(long count, const std::string& noun);

// The message window of a failed action (its key read whole), and the same words on the
// status line; the key that closed it.
int failure_window(const char* text);

// The menus: a new action begins, and no message shows until it reports one.
void start_status_action();
// The message the line shows now; empty when the action has reported nothing.
const std::string& status_message();

// What the line says about the area: no file name and area number -1 when none is present.
struct status_facts {
    const char* file_name;
    int area_number;
    bool changed;
};

// For as long as it lives: row 25 shows the status line (colour 8, the values in colour 7);
// the row as it was comes back afterwards, so the screens opened from the menu find it
// untouched.
class status_line_shown {
public:
    explicit status_line_shown(const status_facts& facts);
    ~status_line_shown();
    status_line_shown(const status_line_shown&) = delete;
    status_line_shown& operator=(const status_line_shown&) = delete;

private:
    std::array<screen_cell, screen_width> saved_;
};
