#include "menus/area_menu.h"

#include "editors/area_header_form.h"
#include "editors/find_screen.h"
#include "editors/record_list_screens.h"
#include "editors/reset_list_screens.h"
#include "menus/other_options.h"
#include "model/area_class.h"
#include "ui/menu.h"
#include "ui/prompts.h"

namespace {

// The menu's lines in order, each with the screen it opens.
void (*const area_screens[])(area_class&) = {
    edit_area_header,      mob_list_screen,       obj_list_screen,
    room_list_screen,      mob_reset_list_screen, obj_reset_list_screen,
    put_reset_list_screen, shop_list_screen,      other_options,
};

// The chosen line, -1 for Esc, or pick_find with the highlighted line left in highlighted.
int select_from_area_menu(int& highlighted) {
    char text[] =
        "Edit Area Header\nEdit Mobiles\nEdit Objects\nEdit Rooms\nEdit Mob Resets\n"
        "Edit Object Resets\nEdit Put Resets\nEdit Shops\nOther Options";
    const colour_set& c = area_menu_colours;
    menu area_menu(text, 29, 7, 50, 19, c.frame, c.text, c.hot);
    area_menu.offers_find = true;
    area_menu.draw();
    const int chosen = area_menu.select(highlighted);
    if (chosen == pick_find) highlighted = area_menu.current;
    return chosen;
}

}  // namespace

void edit_area(area_class& area) {
    if (area.area_number == -1) {
        message_box("\n      No Area Created or Loaded.");
        return;
    }
    int remembered = 0;
    for (;;) {
        int chosen = select_from_area_menu(remembered);
        if (chosen == pick_find) {
            find_anything(area);
            continue;
        }
        if (chosen < 0) return;
        remembered = chosen;
        area_screens[chosen](area);
    }
}
