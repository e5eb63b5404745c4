#include "menus/load_area.h"

#include <memory>
#include <string>
#include <vector>

#include "base/owned_string.h"
#include "menus/area_lock.h"
#include "menus/file_on_disk.h"
#include "menus/save_area.h"
#include "model/area_class.h"
#include "model/area_reader.h"
#include "model/area_writer.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "ui/prompts.h"
#include "ui/s_menu.h"

namespace {

// Lets the builder pick one of the names; the line index, -1 for Esc, -2 for "C". The
// chosen line is taken from the list as it was shown (a name holding a line break shows as
// two lines). The list text grows with the folder, so it is built outside the shared work
// buffer.
int pick_area_file(const std::vector<std::string>& names, std::string* chosen_line) {
    std::string list;
    for (const std::string& name : names) {
        if (!list.empty()) list += '\n';
        list += name;
    }
    std::vector<char> text(list.begin(), list.end());
    text.push_back('\0');
    int chosen;
    {
        s_menu files(text.data(), 21, 6, 59, 20, 5, 7, 13, "Choose Area File to Load", 28);
        files.draw();
        chosen = files.select(0);
    }
    if (chosen < 0) return chosen;
    size_t start = 0;
    for (int line = 0; line < chosen; ++line) start = list.find('\n', start) + 1;
    *chosen_line = list.substr(start, list.find('\n', start) - start);
    return chosen;
}

void restore_file_name(area_class& area, const std::string& previous) {
    replace_string(area.file_name, previous.empty() ? nullptr : previous.c_str());
}

}  // namespace

std::string with_extension(const char* file_name, const char* extension) {
    std::string name = text_or_empty(file_name);
    // Only the last extension goes: "keep.v2.are" and "keep.are" may be different areas.
    size_t dot = name.rfind('.');
    size_t slash = name.rfind('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.erase(dot);
    return name + extension;
}

std::string backup_file_name(const char* file_name) { return with_extension(file_name, ".QBK"); }

int load_area(area_class& area) {
    std::vector<std::string> names = list_files_with_extension(".are");
    if (names.empty()) {
        message_box("\nNo Area(.are) File in Current Directory");
        return -1;
    }

    std::string chosen_name;
    int chosen = pick_area_file(names, &chosen_name);
    if (chosen < 0) return chosen;

    std::string previous = text_or_empty(area.file_name);
    replace_string(area.file_name, chosen_name.c_str());

    // The area is what the builder works on: only memory limits its size.
    std::unique_ptr<text_file> file = text_file::open(chosen_name, any_file_size);
    if (!file) {
        message_box("\n        Couldn't open File.");
        restore_file_name(area, previous);
        return -1;
    }

    if (int holder = holder_of_area_file(chosen_name)) {
        std::string question = " " + base_name_of(resolve_file_name(chosen_name)) +
                               " is open in another\n zonewright (process " +
                               std::to_string(holder) + ").\n Load it anyway (Y/N)?";
        int key = message_box(question.c_str());
        if (key != 'Y' && key != 'y') {
            restore_file_name(area, previous);
            return -1;
        }
    }

    if (area.area_number != -1) {
        int key = message_box("    Area already Created or Loaded.\n           Save First(Y/N)?");
        bool yes = key == 'Y' || key == 'y';
        if (!yes && key != 'N' && key != 'n') {
            restore_file_name(area, previous);
            return -1;
        }
        // A failed save keeps the current area: nothing is loaded over it.
        if (yes && !write_area_file(area, previous.c_str())) {
            restore_file_name(area, previous);
            return -1;
        }
        area.clear();
        replace_string(area.file_name, chosen_name.c_str());
    }

    read_area_file(area, file.get());
    file.reset();

    arrange_read_area(area);
    if (area.area_number == -1) area.area_number = 0;
    hold_area_file(chosen_name);
    note_file_on_disk(chosen_name.c_str());

    write_area_file(area, backup_file_name(area.file_name).c_str());
    return 1;
}
