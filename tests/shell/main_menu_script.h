// Keys that drive the main menu, which remembers the line chosen last.
#pragma once

#include "platform/memory_console.h"

enum main_menu_line {
    create_line,
    load_line,
    edit_line,
    save_line,
    walk_line,
    credits_line,
    exit_line
};

class menu_script {
public:
    explicit menu_script(memory_console& con) : con_(con) {}
    // Moves the bar from the line it is on to the given one, then Enter.
    void choose(int line) {
        for (; at_ < line; ++at_) con_.extended(scan_down);
        for (; at_ > line; --at_) con_.extended(scan_up);
        con_.key(key_enter);
    }
    // "Load an Area", then the file on the given line of the list.
    void load(int file_line) {
        choose(load_line);
        for (int i = 0; i < file_line; ++i) con_.extended(scan_down);
        con_.key(key_enter);
    }
    // Esc puts the highlight on Exit; Enter there.
    void exit_program() {
        con_.key(key_escape);
        at_ = exit_line;
        con_.key(key_enter);
    }

private:
    memory_console& con_;
    int at_ = create_line;
};
