#include "menus/load_area.h"

#include <memory>
#include <string>
#include <vector>

#include "base/owned_string.h"
#include "format/parse_error.h"
#include "format/read_context.h"
#include "format/record_list.h"
#include "menus/area_lock.h"
#include "menus/file_on_disk.h"
#include "menus/save_area.h"
#include "model/area_class.h"
#include "model/area_reader.h"
#include "model/area_writer.h"
#include "model/file_form.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/room_class.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "ui/prompts.h"
#include "ui/s_menu.h"
#include "ui/status_line.h"
#include "ui/textwin.h"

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

std::string loaded_message(const area_class& area) {
    return "Loaded " + std::string(area.file_name) + ": " +
           counted(static_cast<long>(records_of(mob_list).size()), "mobile") + ", " +
           counted(static_cast<long>(records_of(obj_list).size()), "object") + ", " +
           counted(static_cast<long>(records_of(room_list).size()), "room");
}

// The reader's message and line as the start-up check shows them, below the file's name,
// in the colours of the other error messages but wide enough for the longest message;
// waits for a key.
void show_parse_failure(const parse_failure& failure) {
    std::string text = " The area file " + failure.file + " could not be loaded:\n\n " +
                       failure.message + "\n Line #" + std::to_string(failure.line);
    textwin window(&text[0], 3, 8, 78, 15, 4, 12, 3);
    window.draw();
    console_read_key();
    report_failure(failure.file + " could not be loaded: " + failure.message + " (line " +
                   std::to_string(failure.line) + ")");
}

// A file that a save would rewrite keeps its own bytes as STEM.ORG, beside the .QBK (which is
// itself a rewrite); an .ORG already there is never replaced. Said on the status line unless
// only the comments that the writer makes anew differ.
void keep_original(area_class& area, const std::string& bytes) {
    const form_difference difference = compare_with_written(bytes, area_file_bytes(area));
    if (!difference.differs) return;
    const std::string name = with_extension(area.file_name, ".ORG");
    if (file_exists(name) || !write_new_file(name, bytes)) return;
    if (difference.only_comments) return;
    report_file_form("Original kept as " + name + ": saving rewrites " +
                     counted(static_cast<long>(difference.rewritten_lines), "line") + ".");
}

// The area read becomes the current one under the file name given, which this run now
// holds.
void take_in(area_class& area, area_class& read, int64_t lines_read, const char* file_name) {
    arrange_read_area(read);
    if (read.area_number == -1) read.area_number = 0;
    replace_string(read.file_name, file_name);
    area.take_read_area(read, lines_read);
    if (!file_name) return;
    hold_area_file(file_name);
    note_file_on_disk(file_name);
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
        const char* no_files = "\nNo Area(.are) File in Current Directory";
        report_failure(no_files);
        message_box(no_files);
        return -1;
    }

    std::string chosen_name;
    int chosen = pick_area_file(names, &chosen_name);
    if (chosen < 0) return chosen;

    // The area is what the builder works on: only memory limits its size.
    std::unique_ptr<text_file> file = text_file::open(chosen_name, any_file_size);
    if (!file) {
        const char* unopened = "\n        Couldn't open File.";
        report_failure(unopened);
        message_box(unopened);
        return -1;
    }

    if (int holder = holder_of_area_file(chosen_name)) {
        std::string question = " " + base_name_of(resolve_file_name(chosen_name)) +
                               " is open in another\n zonewright (process " +
                               std::to_string(holder) + ").\n Load it anyway (Y/N)?";
        int key = message_box(question.c_str());
        if (key != 'Y' && key != 'y') return -1;
    }

    if (area.area_number != -1) {
        int key = message_box("    Area already Created or Loaded.\n           Save First(Y/N)?");
        bool yes = key == 'Y' || key == 'y';
        if (!yes && key != 'N' && key != 'n') return -1;
        // A failed save keeps the current area: nothing is loaded over it.
        if (yes && !save_area(area)) return -1;
    }

    const int older_shops = read_area_in_place(area, *file, chosen_name, chosen_name.c_str());
    if (older_shops < 0) return -1;
    report_result(loaded_message(area));
    write_area_file(area, backup_file_name(area.file_name).c_str());
    keep_original(area, file->bytes());
    if (older_shops > 0)
        report_file_form("Older shop lines: " + counted(older_shops, "shop") +
                         " given the race Human.");
    return 1;
}

int read_area_in_place(area_class& area, text_file& file, const std::string& name,
                       const char* file_name) {
    // Read apart, so that a malformed file leaves the current area as it was.
    separate_area read;
    read_context in(file, name);
    std::optional<parse_failure> failure = guarded_read([&] { read_area_file(read.area, &in); });
    // A file that fails in its shops may have them in the older form: read once more so.
    if (failure && in.in_shops) {
        text_file again(file.bytes());
        separate_area reread;
        read_context older(again, name);
        older.older_shop_lines = true;
        if (!guarded_read([&] { read_area_file(reread.area, &older); })) {
            take_in(area, reread.area, older.line_number, file_name);
            return static_cast<int>(older.shops_without_race.size());
        }
    }
    if (failure) {
        show_parse_failure(*failure);
        return -1;
    }
    take_in(area, read.area, in.line_number, file_name);
    return 0;
}
