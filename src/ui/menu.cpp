#include "ui/menu.h"

#include "ui/builder_actions.h"
#include "ui/editor_results.h"

menu::menu(char* text, int left, int top, int right, int bottom, int frame_colour, int text_colour,
           int hot_colour)
    : textwin(text, left, top, right, bottom, frame_colour, text_colour, hot_colour),
      current(0),
      last(-1) {
    count_lines();
}

void menu::count_lines() {
    int lines = 0;
    if (text && *text) {
        lines = 1;
        for (const char* p = text; *p; ++p) {
            if (*p == '\n' && p[1] != '\0') ++lines;
        }
    }
    last = static_cast<int16_t>(lines - 1);
}

void menu::paint_bar(int attribute) {
    paint_row(top + 2 + current, left + 1, right - 1, attribute);
}

int menu::history_pick(int key) const {
    if (!takes_history_keys) return 0;
    if (key == key_undo) return pick_undo;
    return key == key_redo ? pick_redo : 0;
}

int menu::select(int first) {
    paint_bar(text_colour);  // clears a bar left by an earlier selection
    current = static_cast<int16_t>(first);
    for (;;) {
        paint_bar(hot_colour);
        int key = console_read_key();
        if (key == key_enter) return current > last ? -1 : current;
        if (key == key_escape) return -1;
        if (int pick = history_pick(key)) return pick;
        if (key != 0) continue;
        int scan = console_read_key();
        // An empty menu has no line to move to; moving would paint outside the window.
        if (last < 0 || (scan != scan_up && scan != scan_down)) continue;
        paint_bar(text_colour);
        if (scan == scan_up) {
            current = current == 0 ? last : static_cast<int16_t>(current - 1);
        } else {
            current = current == last ? 0 : static_cast<int16_t>(current + 1);
        }
    }
}
