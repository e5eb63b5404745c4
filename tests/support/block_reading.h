// Reading a text with one block reader into the editor's current lists, for the tests of
// the blocks.
#pragma once

#include <cstdint>
#include <string>

#include "format/read_context.h"
#include "model/area_records.h"
#include "platform/text_file.h"

// Returns the line count the read ended on (counted from 0).
inline int64_t read_block_text(void (*reader)(read_context*, area_records&),
                               const std::string& text) {
    text_file file(text);
    read_context in(file);
    reader(&in, current_records);
    return in.line_number;
}
