// A framed window with a highlight bar that Up and Down move from line to line.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/key_help.h"
#include "ui/textwin.h"

// The keys of every menu, which make its help window.
struct menu_key {
    int code;  // as read_whole_key returns it
    const char* words;
};
extern const menu_key menu_keys[4];
// With history_keys also Ctrl-Z and Ctrl-Y.
std::vector<key_help> menu_key_help(bool history_keys = false);

class menu : public textwin {
public:
    menu(char* text, int left, int top, int right, int bottom, int frame_colour, int text_colour,
         int hot_colour);

    // Highlights line first (the caller keeps it between 0 and last), then runs the
    // keyboard loop: Up and Down wrap around, Enter returns the line, Esc returns -1, and
    // with takes_history_keys Ctrl-Z and Ctrl-Y return pick_undo and pick_redo.
    // The caller draws the window first.
    int select(int first);
    // Sets last from the text: the number of lines less one, -1 for an empty text.
    void count_lines();

    int16_t current;
    int16_t last;
    bool takes_history_keys = false;

protected:
    // pick_undo or pick_redo for Ctrl-Z and Ctrl-Y where they are taken, else 0.
    int history_pick(int key) const;

private:
    void paint_bar(int attribute);
};
