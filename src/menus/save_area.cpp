#include "menus/save_area.h"

#include "model/area_class.h"
#include "model/area_writer.h"
#include "ui/prompts.h"

bool write_area_file(area_class& area, const char* file_name) {
    const char* failure = write_area_file_quietly(area, file_name);
    if (failure) message_box(failure);
    return failure == nullptr;
}

bool save_area(area_class& area) { return write_area_file(area, area.file_name); }
