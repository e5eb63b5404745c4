/*
 * Lights one line of a framed text window with a bar and runs a blocking keyboard loop until a key
 * ends the choice. The constructor counts the lines of the text, and the loop uses that count to
 * wrap the bar, so a text set later needs count_lines again. One key table serves both the loop
 * and the help window. Help, find and history keys are tested before that table.
 */
#include "ui/menu.h"

#include "ui/builder_actions.h"
#include "ui/editor_results.h"
#include "ui/whole_keys.h"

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
            // Only a line feed with text after it starts another line: "a\nb\n" counts 2 lines, so
            // last is 1.
            if (*p == '\n' && p[1] != '\0') ++lines;
        }
    }
    last = static_cast<int16_t>(lines - 1);
}

void menu::paint_bar(int attribute) {
    paint_row(top + 2 + current, left + 1, right - 1, attribute);
}

int menu::history_pick(int key) const {
    // 0 means the key is not a history key; select then goes on to its key table.
    if (!takes_history_keys) return 0;
    if (key == key_undo) return pick_undo;
    return key == key_redo ? pick_redo : 0;
}

const menu_key menu_keys[] = {
    {extended_key(scan_up), menu_action::up, "previous line"},
    {extended_key(scan_down), menu_action::down, "next line"},
    {key_enter, menu_action::choose, "choose the line"},
    {key_escape, menu_action::leave, "go back"},
};

const menu_key find_keys[] = {
    {key_ctrl_f, menu_action::find, "find a record or what refers to one"},
    {'/', menu_action::find, "find a record or what refers to one"},
};

bool is_find_key(int key) {
    for (const menu_key& find : find_keys)
        if (find.code == key) return true;
    return false;
}

void add_find_key_help(std::vector<key_help>& lines) {
    for (const menu_key& key : find_keys) lines.push_back({key_name(key.code), key.words});
}

std::vector<key_help> menu_key_help(bool with_find, bool history_keys) {
    std::vector<key_help> lines;
    for (const menu_key& key : menu_keys) lines.push_back({key_name(key.code), key.words});
    if (with_find) add_find_key_help(lines);
    if (history_keys) add_history_key_help(lines);
    lines.push_back({"F1", "this help"});
    return lines;
}

int menu::select(int first) {
    paint_bar(text_colour);  // clears a bar left by an earlier selection
    current = static_cast<int16_t>(first);
    for (;;) {
        paint_bar(hot_colour);
        const int key = read_whole_key();
        if (asks_for_help(key)) {
            show_key_help(menu_key_help(offers_find, takes_history_keys),
                          {frame_colour, text_colour, hot_colour});
            continue;
        }
        if (offers_find && is_find_key(key)) return pick_find;
        if (int pick = history_pick(key)) return pick;
        const menu_key* bound = nullptr;
        for (const menu_key& entry : menu_keys)
            if (entry.code == key) bound = &entry;
        if (!bound) continue;
        // In an empty menu last is -1 and current 0, so Enter gives -1 just as Esc does.
        if (bound->action == menu_action::choose) return current > last ? -1 : current;
        if (bound->action == menu_action::leave) return -1;
        // An empty menu has no line to move to; moving would paint outside the window.
        if (last < 0) continue;
        // The old line is painted plain before current changes, because paint_bar takes its row
        // from current.
        paint_bar(text_colour);
        if (bound->action == menu_action::up) {
            current = current == 0 ? last : static_cast<int16_t>(current - 1);
        } else {
            current = current == last ? 0 : static_cast<int16_t>(current + 1);
        }
    }
}
