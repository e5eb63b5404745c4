/*
 * Owns the storage and the file form of extra descriptions: records freed with their two strings,
 * read and written in one order, keywords first.
 */
#include "model/extra_desc_class.h"

#include "base/owned_string.h"
#include "format/read_primitives.h"
#include "format/record_list.h"
#include "format/write_primitives.h"

extra_description::~extra_description() {
    free_string(keywords);
    free_string(description);
}

extra_description* append_extra_description(extra_description*& list) {
    return append_record(list, new extra_description);
}

void read_extra_description(list_end<extra_description>& list, read_context* f) {
    // The record joins the list before its strings are read, so the list already holds it if
    // reading stops partway.
    extra_description* entry = list.append(new extra_description);
    read_string_into(entry->keywords, f);
    read_string_into(entry->description, f);
}

void write_extra_description(const extra_description& entry, area_output& out) {
    out.text("E\n");
    write_line_string(out, entry.keywords);
    write_text_string(out, entry.description);
}

void free_extra_descriptions(extra_description*& list) { destroy_list(list); }
