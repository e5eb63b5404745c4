#include "shell/recovery.h"

#include <strings.h>

#include <cstdio>
#include <vector>

#include "menus/load_area.h"
#include "model/area_class.h"
#include "model/area_writer.h"
#include "platform/files.h"
#include "platform/terminal_console.h"
#include "ui/prompts.h"

namespace {

area_class* watched_area = nullptr;
const bool* watched_changed = nullptr;
int changing_actions = 0;

bool may_hold_unsaved_changes() {
    if (!watched_area || watched_area->area_number == -1) return false;
    return changing_actions > 0 || (watched_changed && *watched_changed);
}

}  // namespace

std::string recovery_file_name(const char* file_name) {
    if (!file_name || !*file_name) return "NONAME.SAV";
    std::string name = with_extension(file_name, ".SAV");
    // An area kept in a .SAV file of its own is not written over.
    if (strcasecmp(name.c_str(), file_name) == 0) name = std::string(file_name) + ".SAV";
    return name;
}

recovery_watch::recovery_watch(area_class& area, const bool& area_changed) {
    watched_area = &area;
    watched_changed = &area_changed;
    changing_actions = 0;
}

recovery_watch::~recovery_watch() {
    watched_area = nullptr;
    watched_changed = nullptr;
}

changing_action::changing_action() { ++changing_actions; }
changing_action::~changing_action() { --changing_actions; }

const char* write_recovery_file(area_class& area) {
    return write_area_file_quietly(area, recovery_file_name(area.file_name).c_str());
}

void recover_before_stopping(int) {
    if (!may_hold_unsaved_changes()) return;
    std::string name = recovery_file_name(watched_area->file_name);
    bool written = write_recovery_file(*watched_area) == nullptr;
    // Said after the restore, so that it stays in the shell.
    terminal_restore();
    if (written)
        std::fprintf(stderr, "zonewright: unsaved changes written to %s\n", name.c_str());
    else
        std::fprintf(stderr, "zonewright: unsaved changes could not be written to %s\n",
                     name.c_str());
}

void report_recovery_files() {
    for (const std::string& name : list_files_with_extension(".sav")) {
        std::string area_file = with_extension(name.c_str(), ".ARE");
        if (!is_newer_than(name, area_file)) continue;
        std::string text = "\n Unsaved work was kept in " + name + "\n (";
        text +=
            file_exists(area_file) ? area_file + " is older)." : "there is no " + area_file + ").";
        text += "\n To use it, rename it to a .ARE file\n and load it.";
        message_box(text.c_str());
    }
}
