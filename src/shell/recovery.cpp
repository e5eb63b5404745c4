#include "shell/recovery.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "menus/load_area.h"
#include "model/area_class.h"
#include "model/area_writer.h"
#include "platform/files.h"
#include "platform/terminal_console.h"
#include "platform/text_file.h"
#include "ui/prompts.h"
#include "ui/status_line.h"
#include "ui/textwin.h"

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
    name = resolve_file_name(name);  // as the folder shows it
    // Said after the restore, so that it stays in the shell.
    terminal_restore();
    if (written)
        std::fprintf(stderr, "zonewright: unsaved changes written to %s\n", name.c_str());
    else
        std::fprintf(stderr, "zonewright: unsaved changes could not be written to %s\n",
                     name.c_str());
}

int recover_before_quitting() {
    const bool unsaved = may_hold_unsaved_changes();
    recover_before_stopping(0);
    return unsaved ? 1 : 0;
}

namespace {

struct recovery_file {
    std::string name;
    time_t written;
};

// The recovery files of the working folder that are newer than their area files (or whose
// area file is gone), newest first.
std::vector<recovery_file> newer_recovery_files() {
    std::vector<recovery_file> found;
    for (const std::string& name : list_files_with_extension(".sav")) {
        std::string area_file = resolve_file_name(with_extension(name.c_str(), ".ARE"));
        struct stat status;
        if (!is_newer_than(name, area_file) || ::stat(name.c_str(), &status) != 0) continue;
        found.push_back({name, status.st_mtime});
    }
    std::stable_sort(
        found.begin(), found.end(),
        [](const recovery_file& a, const recovery_file& b) { return a.written > b.written; });
    return found;
}

// The question in a message window wide enough for a long name and four lines; the key
// that answers it.
int ask(std::string text) {
    textwin window(&text[0], 14, 8, 66, 16, 4, 12, 3);
    window.draw();
    return console_read_key();
}

std::string time_text(time_t when) {
    char text[32];
    std::tm local{};
    localtime_r(&when, &local);
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// Y: the recovery file read as the area of its area file, unsaved.
bool load_recovery_file(area_class& area, const std::string& name, const std::string& area_file) {
    std::unique_ptr<text_file> file = text_file::open(name);
    if (!file) return false;
    const bool no_area_file = strcasecmp(name.c_str(), "NONAME.SAV") == 0;
    return read_area_in_place(area, *file, name, no_area_file ? nullptr : area_file.c_str()) >= 0;
}

}  // namespace

std::string offer_recovery_files(area_class& area, bool& area_changed) {
    for (const recovery_file& found : newer_recovery_files()) {
        std::string area_file = resolve_file_name(with_extension(found.name.c_str(), ".ARE"));
        std::string text = "\n Unsaved work was kept in " + found.name + "\n written " +
                           time_text(found.written) + "\n (";
        text +=
            file_exists(area_file) ? area_file + " is older)." : "there is no " + area_file + ").";
        text += "\n Load it now? (Y/N)";
        const int key = ask(text);
        if (key != 'Y' && key != 'y') continue;
        if (!load_recovery_file(area, found.name, area_file)) continue;
        area_changed = true;
        report_result("Loaded " + found.name + " as " + area_file);
        return found.name;
    }
    return "";
}
