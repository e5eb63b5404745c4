// A framed window with a highlight bar that Up and Down move from line to line.
#pragma once

#include <cstdint>

#include "ui/editor_results.h"
#include "ui/textwin.h"

class menu : public textwin {
public:
    menu(char* text, int left, int top, int right, int bottom, int frame_colour, int text_colour,
         int hot_colour);

    // Highlights line first (the caller keeps it between 0 and last), then runs the
    // keyboard loop: Up and Down wrap around, Enter returns the line, Esc returns -1 and,
    // where the menu offers the find, a find key pick_find. The caller draws the window
    // first.
    int select(int first);
    // Sets last from the text: the number of lines less one, -1 for an empty text.
    void count_lines();

    int16_t current;
    int16_t last;
    // Whether Ctrl-F and "/" leave the menu with pick_find.
    bool offers_find = false;

private:
    void paint_bar(int attribute);
};
