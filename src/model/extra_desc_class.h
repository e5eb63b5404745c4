// Extra descriptions: texts shown for a keyword of an object or a room. Both owners keep
// them in one list of these records and use the same "E" entry in the area file.
#pragma once

#include "format/read_context.h"
#include "format/record_list.h"

class area_output;

// A plain record; it owns its two strings (null means not set).
struct extra_description {
    extra_description() = default;
    ~extra_description();
    extra_description(const extra_description&) = delete;
    extra_description& operator=(const extra_description&) = delete;

    extra_description* next = nullptr;
    char* keywords = nullptr;
    char* description = nullptr;
};

// Links a new record with both strings null at the end of the list.
extra_description* append_extra_description(extra_description*& list);
// Reads the keywords and the description of an entry whose "E" has just been read, and
// links the record at the end of the list.
void read_extra_description(list_end<extra_description>& list, read_context* f);
// "E", the keywords and "~", the description, "~".
void write_extra_description(const extra_description& entry, area_output& out);
// Frees every record of the list and leaves it empty.
void free_extra_descriptions(extra_description*& list);
