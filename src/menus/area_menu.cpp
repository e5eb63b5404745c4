#include "menus/area_menu.h"

#include "editors/area_header_form.h"
#include "editors/find_screen.h"
#include "editors/record_list_screens.h"
#include "editors/reset_list_screens.h"
#include "menus/other_options.h"
#include "model/area_class.h"
#include "ui/builder_actions.h"
#include "ui/menu.h"
#include "ui/prompts.h"
#include "ui/status_line.h"

namespace {

// The header form is one step; the list screens and the other options make their own.
void edit_header_in_one_step(area_class& area) {
    builder_action action;
    action.name("edit of the area header");
    edit_area_header(area);
}

// The menu's lines in order, each with the screen it opens.
void (*const area_screens[])(area_class&) = {
    edit_header_in_one_step, mob_list_screen,       obj_list_screen,
    room_list_screen,        mob_reset_list_screen, obj_reset_list_screen,
    put_reset_list_screen,   shop_list_screen,      other_options,
};

// Every choice of the editing menu counts as a change: the main menu marks the area changed
// once the menu is left, whatever was done. Returns the chosen line, -1 for Esc, or pick_find
// with the highlighted line left in highlighted.
int select_from_area_menu(int& highlighted, const area_class& area) {
    const status_line_shown status({area.file_name, area.area_number, true});
    char text[] =
        "Edit Area Header\nEdit Mobiles\nEdit Objects\nEdit Rooms\nEdit Mob Resets\n"
        "Edit Object Resets\nEdit Put Resets\nEdit Shops\nOther Options";
    const colour_set& c = area_menu_colours;
    menu area_menu(text, 29, 7, 50, 19, c.frame, c.text, c.hot);
    area_menu.offers_find = true;
    area_menu.takes_history_keys = true;
    area_menu.draw();
    const int chosen = area_menu.select(highlighted);
    if (chosen == pick_find) highlighted = area_menu.current;
    return chosen;
}

}  // namespace

void edit_area(area_class& area) {
    if (area.area_number == -1) {
        const char* no_area = "\n      No Area Created or Loaded.";
        report_failure(no_area);
        message_box(no_area);
        return;
    }
    int remembered = 0;
    for (;;) {
        int chosen = select_from_area_menu(remembered, area);
        if (is_history_pick(chosen)) {
            take_history_step(chosen);
            continue;
        }
        if (chosen == pick_find) {
            start_status_action();
            find_anything(area);
            continue;
        }
        if (chosen < 0) return;
        remembered = chosen;
        start_status_action();
        area_screens[chosen](area);
    }
}
