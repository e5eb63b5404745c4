// A help entry of the area: kept in help_list, read from #HELPS and written back, with
// no screen of its own.
#pragma once

#include <cstdint>
#include <string>

#include "base/util_class.h"
#include "platform/text_file.h"

class area_output;

class help_class : public util_class {
public:
    // Links the entry at the end of help_list, so the list keeps the file's order: the
    // game takes the first entry whose keyword matches, and a save must not change which.
    explicit help_class(int16_t level);
    ~help_class();
    help_class(const help_class&) = delete;
    help_class& operator=(const help_class&) = delete;

    // Stores the keywords already read and reads the text, the next "~" string.
    void read_help_texts(const std::string& keyword_text, text_file* f);
    // "level keywords~", the text, "~".
    void write_help(area_output& out) const;

    help_class* next;
    int16_t level;
    char* keywords = nullptr;
    char* text = nullptr;
};

extern help_class* help_list;

// The #HELPS block, after its name, up to the entry whose keywords are "$".
void read_helps_block(text_file* f);
void clear_help_list();
