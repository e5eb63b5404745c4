// A framed window with a highlight bar that Up and Down move from line to line.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/editor_results.h"
#include "ui/key_help.h"
#include "ui/textwin.h"

// What a key does in a menu.
enum class menu_action { up, down, choose, leave, find };

// The keys of every menu, which run its loop and make its help window.
struct menu_key {
    int code;  // as read_whole_key returns it
    menu_action action;
    const char* words;
};
extern const menu_key menu_keys[4];
// The keys that open the find where a menu or list offers it: Ctrl-F and "/".
extern const menu_key find_keys[2];
bool is_find_key(int key);
// The help window's lines of a menu, with the find keys where it offers the find and the
// history keys where it takes them.
std::vector<key_help> menu_key_help(bool with_find = false, bool history_keys = false);
// The find keys' lines of a help window.
void add_find_key_help(std::vector<key_help>& lines);

class menu : public textwin {
public:
    menu(char* text, int left, int top, int right, int bottom, int frame_colour, int text_colour,
         int hot_colour);

    // Highlights line first (the caller keeps it between 0 and last), then runs the
    // keyboard loop: Up and Down wrap around, Enter returns the line, Esc returns -1 and,
    // where the menu offers the find, a find key pick_find; with takes_history_keys Ctrl-Z
    // and Ctrl-Y return pick_undo and pick_redo. The caller draws the window first.
    int select(int first);
    // Sets last from the text: the number of lines less one, -1 for an empty text.
    void count_lines();

    int16_t current;
    int16_t last;
    // Whether Ctrl-F and "/" leave the menu with pick_find.
    bool offers_find = false;
    bool takes_history_keys = false;

protected:
    // pick_undo or pick_redo for Ctrl-Z and Ctrl-Y where they are taken, else 0.
    int history_pick(int key) const;

private:
    void paint_bar(int attribute);
};
