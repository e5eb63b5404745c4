#include "shell/program.h"

#include "editors/find_screen.h"
#include "menus/area_creation.h"
#include "menus/area_lock.h"
#include "menus/area_menu.h"
#include "menus/credits.h"
#include "menus/load_area.h"
#include "menus/save_area.h"
#include "menus/session_history.h"
#include "model/area_class.h"
#include "model/area_writer.h"
#include "platform/console.h"
#include "shell/autosave.h"
#include "shell/recovery.h"
#include "shell/stale_files.h"
#include "shell/start_up_check.h"
#include "ui/builder_actions.h"
#include "ui/list_screen.h"
#include "ui/menu.h"
#include "ui/prompts.h"
#include "ui/status_line.h"
#include "walk/walk_through.h"

namespace {

enum main_choice {
    choice_create,
    choice_load,
    choice_edit,
    choice_save,
    choice_walk,
    choice_credits,
    choice_exit,
};

bool area_present(const area_class& area) { return area.area_number != -1; }

// Shows the main menu once, with the status line under it; returns the chosen line, -1
// for Esc, or pick_find with the highlighted line left in highlighted.
int select_from_main_menu(int& highlighted, const status_facts& facts) {
    const status_line_shown status(facts);
    char text[] =
        "Create a New Area\nLoad an Area\nEdit Current Area\nSave Area\n"
        "Walk-Through Mode\nCredits\nExit";
    menu main_menu(text, 30, 8, 50, 18, 3, 7, 15);
    main_menu.offers_find = true;
    main_menu.takes_history_keys = true;
    main_menu.draw();
    const int chosen = main_menu.select(highlighted);
    if (chosen == pick_find) highlighted = main_menu.current;
    return chosen;
}

// The exit question; true when the program may end. A failed save keeps the program
// running, so the area is not lost.
bool confirm_exit(area_class& area, bool area_changed, autosave& autosaver) {
    if (!area_changed) return true;
    int key = message_box("\n   Save Current Area First(Y/N)?");
    if (key == 'Y' || key == 'y') {
        if (!save_area(area)) return false;
        autosaver.after_save();
        return true;
    }
    return key == 'N' || key == 'n';
}

// The walk may change the area at any moment, so a stop signal during it finds unsaved work
// (the exit question counts the walk's changes only once it returns).
void walk_through_watched(area_class& area) {
    const changing_action walking;
    walk_through(area);
}

}  // namespace

int run_program() {
    area_class area;
    run_start_up_check();

    bool area_changed = false;
    clear_screen();
    console_clear();
    empty_record_lists();
    int remembered_choice = choice_create;
    console_show_cursor(false);
    start_status_action();
    const recovery_watch watched(area, area_changed);
    remove_stale_files_with_notice();
    const std::string recovered = offer_recovery_files(area, area_changed);
    const list_screen_find_set find_on_list_screens([&area] { find_anything(area); });
    autosave autosaver(area, recovered);
    session_history history(area, [&autosaver] {
        const std::string failure = autosaver.after_step();
        if (!failure.empty()) report_failure(failure);
    });

    for (;;) {
        int choice = select_from_main_menu(remembered_choice,
                                           {area.file_name, area.area_number, area_changed});
        if (is_history_pick(choice)) {
            // Taking a step back or again changes the area like any action.
            if (take_history_step(choice).taken) area_changed = true;
            continue;
        }
        if (choice == pick_find) {
            // The results open the editors, so a stop signal meanwhile finds unsaved work.
            const changing_action finding;
            start_status_action();
            if (find_anything(area)) area_changed = true;
            continue;
        }
        if (choice < 0) {
            remembered_choice = choice_exit;
            continue;
        }
        remembered_choice = choice;
        start_status_action();
        switch (choice) {
            case choice_create:
                if (create_area(area)) {
                    history.start_again();
                    autosaver.after_new_area();
                }
                if (area_present(area)) area_changed = true;
                break;
            case choice_load:
                if (load_area(area) == 1) {
                    history.start_again();
                    autosaver.after_new_area();
                }
                break;
            case choice_edit: {
                // Every screen of the editing menu may change the area, so a stop signal
                // meanwhile finds unsaved work.
                const changing_action editing;
                edit_area(area);
                area_changed = true;
                break;
            }
            case choice_save:
                // A failed save leaves the changes to be saved or asked about at Exit.
                if (!area_present(area) || save_area(area)) {
                    area_changed = false;
                    autosaver.after_save();
                }
                break;
            case choice_walk:
                walk_through_watched(area);
                if (area_present(area)) area_changed = true;
                break;
            case choice_credits:
                show_credits();
                break;
            case choice_exit:
                if (confirm_exit(area, area_changed, autosaver)) {
                    release_area_file();
                    console_set_colour(7);
                    console_show_cursor(true);
                    clear_screen();
                    console_clear();
                    return 0;  // the area's destructor clears every record
                }
                break;
        }
    }
}
