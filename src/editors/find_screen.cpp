#include "editors/find_screen.h"

#include <memory>
#include <utility>
#include <vector>

#include "editors/exit_editor.h"
#include "editors/record_list_screens.h"
#include "editors/reset_group_editor.h"
#include "editors/reset_list_screens.h"
#include "model/area_class.h"
#include "model/reset_class.h"
#include "model/reset_group.h"
#include "model/room_class.h"
#include "ui/editor_results.h"
#include "ui/input_fields.h"
#include "ui/prompts.h"
#include "ui/textwin.h"

namespace {

constexpr list_window results_window{1, 4, 80, 21, area_menu_colours};

std::string ask_query() {
    char text[] = "Find:";
    const colour_set& c = area_menu_colours;
    textwin window(text, 18, 10, 62, 14, c.frame, c.text, c.hot);
    window.draw();
    return input_text(26, 12, nullptr, 33);
}

// A reset opens where the list screens open it; a door reset in its exit's form, an R
// reset (which has no editor of its own) in its room's form.
void open_reset(reset_class& reset, area_class& area) {
    switch (reset.type) {
        case 'M':
            open_listed_record(mob_reset_list_descriptor(), reset);
            break;
        case 'O':
            open_listed_record(obj_reset_list_descriptor(), reset);
            break;
        case 'P':
            open_listed_record(put_reset_list_descriptor(), reset);
            break;
        case 'E':
        case 'G':
            if (reset_class* mob_reset = group_mob_reset(reset))
                open_listed_record(reset_group_descriptor(*mob_reset, reset.type), reset);
            break;
        case 'D':
            if (room_class* room = find_room(reset.argument1)) edit_exit(*room, reset.argument2);
            break;
        case 'R':
            if (room_class* room = find_room(reset.argument1))
                open_listed_record(room_list_descriptor(area), *room);
            break;
    }
}

void open_found(const found_entry& entry, area_class& area) {
    switch (entry.target) {
        case found_target::mobile:
            open_listed_record(mob_list_descriptor(area), *entry.mobile);
            break;
        case found_target::shop:
            open_listed_record(shop_list_descriptor(), *entry.mobile);
            break;
        case found_target::object:
            open_listed_record(obj_list_descriptor(area), *entry.object);
            break;
        case found_target::room:
            open_listed_record(room_list_descriptor(area), *entry.room);
            break;
        case found_target::reset:
            open_reset(*entry.reset, area);
            break;
        case found_target::exit:
            edit_exit(*entry.room, entry.direction);
            break;
    }
}

// The results, and whether they are those given: the list is found again each later time
// it is shown, after an editor or a find opened from it, which may have changed anything.
struct found_results {
    std::vector<found_entry> entries;
    bool given = true;
};

}  // namespace

list_screen<found_entry> found_list_descriptor(area_class& area, const std::string& query,
                                               std::vector<found_entry> found) {
    auto results = std::make_shared<found_results>(found_results{std::move(found)});
    list_screen<found_entry> screen;
    screen.window = results_window;
    screen.records = [results, query] {
        if (!results->given) results->entries = find_records(query);
        results->given = false;
        std::vector<found_entry*> shown;
        shown.reserve(results->entries.size());
        for (found_entry& entry : results->entries) shown.push_back(&entry);
        return shown;
    };
    screen.line = found_line;
    // What the editor asks for is done in open_found, as its list screen does it.
    screen.edit = [&area](found_entry& entry) {
        open_found(entry, area);
        return static_cast<int>(edit_leave);
    };
    return screen;
}

bool find_anything(area_class& area) {
    const std::string query = ask_query();
    if (query.find_first_not_of(' ') == std::string::npos) return false;
    std::vector<found_entry> found = find_records(query);
    if (found.empty()) {
        message_box("\n            Nothing Found.");
        return false;
    }
    bool opened = false;
    list_screen<found_entry> screen = found_list_descriptor(area, query, std::move(found));
    screen.edit = [edit = screen.edit, &opened](found_entry& entry) {
        opened = true;
        return edit(entry);
    };
    run_list_screen(screen);
    return opened;
}
