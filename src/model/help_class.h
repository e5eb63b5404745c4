// A help entry of the area: kept in help_list, read from #HELPS and written back, with
// no screen of its own.
#pragma once

#include <cstdint>
#include <string>

#include "base/util_class.h"
#include "format/read_context.h"
#include "model/area_records.h"

class area_output;

class help_class : public util_class {
public:
    // Links the entry at the end of the records' help list, so the list keeps the file's
    // order: the game takes the first entry whose keyword matches, and a save must not
    // change which.
    explicit help_class(int16_t level, area_records& records = current_records);
    ~help_class();
    help_class(const help_class&) = delete;
    help_class& operator=(const help_class&) = delete;

    // Stores the keywords already read and reads the text, the next "~" string.
    void read_help_texts(const std::string& keyword_text, read_context* f);
    // "level keywords~", the text, "~".
    void write_help(area_output& out) const;

    help_class* next;
    // The lists it is in.
    area_records* owner;
    int16_t level;
    char* keywords = nullptr;
    char* text = nullptr;
};

extern help_class*& help_list;

// The #HELPS block, after its name, up to the entry whose keywords are "$".
void read_helps_block(read_context* f, area_records& records);
void clear_help_list();
