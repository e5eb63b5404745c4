#include "menus/save_area.h"

#include <memory>
#include <string>

#include "model/area_class.h"
#include "model/area_writer.h"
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

bool save_area(area_class& area) {
    if (!write_area_file(area, area.file_name)) return false;
    report_result(saved_message(area.file_name));
    return true;
}
