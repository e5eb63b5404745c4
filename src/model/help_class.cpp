/*
 * Keeps help entries in the list of the records they were made for. An entry links itself when
 * constructed and unlinks itself when destroyed, so the block reader needs no pointer to it after
 * filling in its texts.
 */
#include "model/help_class.h"

#include "base/owned_string.h"
#include "format/read_primitives.h"
#include "format/record_list.h"
#include "format/write_primitives.h"

help_class::help_class(int16_t level, area_records& records)
    : next(nullptr), owner(&records), level(level) {
    append_record(records.helps, this);
}

help_class::~help_class() {
    free_string(keywords);
    free_string(text);
    unlink_record(owner->helps, this);
}

void help_class::read_help_texts(const std::string& keyword_text, read_context* f) {
    replace_string(keywords, keyword_text);
    read_string_into(text, f);
}

void help_class::write_help(area_output& out) const {
    out.number(level).character(' ');
    write_line_string(out, keywords);
    write_text_string(out, text);
}

void read_helps_block(read_context* f, area_records& records) {
    for (;;) {
        int16_t level = read_integer(f);
        std::string keyword_text;
        read_string(&keyword_text, f);
        // The closing entry has a level too, which is read and dropped; testing before the record
        // is made keeps "$" out of the list.
        if (keyword_text == "$") return;
        (new help_class(level, records))->read_help_texts(keyword_text, f);
    }
}

void clear_help_list() { destroy_list(help_list); }
