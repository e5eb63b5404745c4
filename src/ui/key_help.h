// The help window (F1): the keys a screen answers to, listed from the same table that runs
// the screen. Every screen that reads single keys opens it on F1, and on "?" where "?" is
// not one of its keys.
#pragma once

#include <string>
#include <vector>

#include "ui/colour_sets.h"

// One line of the help window: a key (or a few, "Up/Down") and what it does.
struct key_help {
    std::string key;
    std::string words;
};

// F1, as read_whole_key returns it.
bool is_f1(int whole_key);
// Whether the key opens the help window on a screen that reads single keys: F1 always, "?"
// unless the screen binds it.
bool asks_for_help(int whole_key, bool question_mark_bound = false);

// A key as the help window names it: "Esc", "Enter", "Up", "PgDn", "A" for "a"...
std::string key_name(int whole_key);

// Shows the lines in a window centred on the screen, in the screen's frame, text and
// hot-key colours (the keys in the hot-key colour), waits for any key (read whole) and puts
// the screen back. A list too long for one column is shown in two.
void show_key_help(const std::vector<key_help>& lines, colour_set colours);

// The text of the window as show_key_help lays it out, one line per row.
std::string key_help_text(const std::vector<key_help>& lines);
