/*
 * Resets an area to its empty state and moves a freshly read area into another. Comparing records
 * with current_records tells the current area, the one that also resets or sets line_number.
 */
#include "model/area_class.h"

#include <utility>

#include "base/owned_string.h"
#include "format/read_state.h"
#include "model/help_class.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"

area_class::area_class() : records(&current_records) {}

area_class::area_class(area_records& own_records) : records(&own_records) {}

area_class::~area_class() { clear(); }

void area_class::clear() {
    if (records == &current_records) line_number = 0;
    area_number = -1;
    area_flags = 0;
    low_level = 1;
    high_level = 50;
    crlf_line_ends = false;
    free_string(author);
    free_string(name);
    free_string(file_name);
    records->destroy_all();
}

void area_class::take_read_area(area_class& read, int64_t lines_read) {
    clear();
    // clear() has emptied these strings, so the swap leaves read nothing that its own clear()
    // below could free from under this area.
    std::swap(name, read.name);
    std::swap(author, read.author);
    std::swap(file_name, read.file_name);
    low_level = read.low_level;
    high_level = read.high_level;
    area_number = read.area_number;
    area_flags = read.area_flags;
    crlf_line_ends = read.crlf_line_ends;
    records->replace_with(*read.records);
    // Has to follow clear(), which zeroes line_number for the current area.
    if (records == &current_records) line_number = lines_read;
    read.clear();
}

void empty_record_lists() { current_records.destroy_all(); }
