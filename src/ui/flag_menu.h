// The flag toggle list: a scrolling pick list with a column of check marks in front of
// its lines. Enter toggles the mark of the highlighted line and returns its index, so the
// caller can set or clear that line's bits and open the list again at the same line.
#pragma once

#include "ui/s_menu.h"

class flag_menu : public s_menu {
public:
    // marks (not owned) holds one mark per line, each followed by a line feed: 251 for a
    // set flag, a blank for a clear one. The lines are cut to leave room for the marks.
    flag_menu(char* text, char* marks, int left, int top, int right, int bottom, int frame_colour,
              int text_colour, int hot_colour);

    void draw();
    // The page of lines, and beside it the marks of the same lines in colour 10.
    void render_view();
    // Highlights line first and runs the keyboard loop. Enter toggles the highlighted
    // line's mark and returns its index (-1 on an empty list, which has no mark to
    // toggle); Esc returns -1, and "C" -2 with a caption, -1 without.
    int select(int first_line);

    char* marks;

private:
    // The bar on the current line, redrawn with the marks so that they keep colour 10.
    void paint_line(int attribute);
};
