// Reading a whole area text the way loading does, for the area-file tests.
#pragma once

#include <string>

#include "model/area_class.h"
#include "model/area_reader.h"
#include "platform/text_file.h"

// Clears the area, reads every block, works out the area number and sorts the lists.
inline void load_area_text(area_class& area, const std::string& bytes) {
    area.clear();
    text_file file(bytes);
    read_context in(file);
    read_area_file(area, &in);
    arrange_read_area(area);
}
