// An area: its header, the name of its file and its nine record lists. The one area of a
// run keeps its records in the editor's current lists (mob_list, obj_list, room_list,
// help_list and the five reset lists, declared beside their record classes and handled
// with the operations of record_list.h); an area being read keeps them apart
// (separate_area) until it is taken in.
#pragma once

#include <cstdint>

#include "base/util_class.h"
#include "model/area_records.h"

// low_level's value for the level range "ALL".
constexpr int16_t level_all = -11;
// The highest area number a builder gives (created and header areas: 0 to this).
constexpr int16_t highest_area_number = 310;
// Whether a builder may give the area this number.
constexpr bool is_area_number(int16_t number) {
    return number >= 0 && number <= highest_area_number;
}

class area_class : public util_class {
public:
    // The editor's current area, whose lists are current_records.
    area_class();
    // An area whose lists are the given ones.
    explicit area_class(area_records& own_records);
    ~area_class();
    area_class(const area_class&) = delete;
    area_class& operator=(const area_class&) = delete;

    // Back to "no area": default header, no strings, all nine lists empty (and, for the
    // current area, line_number 0).
    void clear();
    // Replaces this area, header, file name and records, by the read one in one step;
    // the read one is left empty.
    void take_read_area(area_class& read, int64_t lines_read);

    char* name = nullptr;
    char* author = nullptr;
    int16_t low_level = 1;
    int16_t high_level = 50;
    // -1 while no area has been created or loaded.
    int16_t area_number = -1;
    int16_t area_flags = 0;
    char* file_name = nullptr;
    // The file read ended its lines with CR LF, so saving does the same.
    bool crlf_line_ends = false;
    area_records* records;
};

// An area read apart from the current one, with lists of its own; whatever it still holds
// when it goes is destroyed with it.
struct separate_area {
    separate_area() : area(records) {}
    area_records records;
    area_class area;
};

// Destroys every record of the nine lists, in the order mob, obj, room, help and the
// five reset lists.
void empty_record_lists();
