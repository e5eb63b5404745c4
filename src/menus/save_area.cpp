#include "menus/save_area.h"

#include <memory>
#include <string>

#include "menus/file_on_disk.h"
#include "model/area_class.h"
#include "model/area_writer.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "ui/prompts.h"
#include "ui/status_line.h"

namespace {

// Read back from the disk, so the count is that of the file as saved.
std::string saved_message(const char* file_name) {
    std::string message = std::string("Saved ") + file_name;
    if (std::unique_ptr<text_file> saved = text_file::open(file_name))
        message += " (" + counted(static_cast<long>(saved->line_count()), "line") + ")";
    return message;
}

}  // namespace

bool write_area_file(area_class& area, const char* file_name) {
    const char* failure = write_area_file_quietly(area, file_name);
    if (failure) {
        report_failure(failure);
        message_box(failure);
    }
    return failure == nullptr;
}

// Another editor or a checkout may have changed the file since it was loaded: writing over
// that is the builder's choice. N leaves the area unsaved.
bool save_area(area_class& area) {
    if (changed_on_disk(area.file_name)) {
        std::string question = " " + base_name_of(resolve_file_name(area.file_name)) +
                               " was changed on disk\n since it was loaded.\n Save over it (Y/N)?";
        int key = message_box(question.c_str());
        if (key != 'Y' && key != 'y') return false;
    }
    if (!write_area_file(area, area.file_name)) return false;
    note_file_on_disk(area.file_name);
    report_result(saved_message(area.file_name));
    return true;
}
