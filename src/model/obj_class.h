// An object (item prototype) of the area, kept in obj_list, and its entry of the
// #OBJECTS block with its applies and extra descriptions.
#pragma once

#include <cstdint>

#include "base/util_class.h"
#include "format/read_context.h"
#include "format/record_list.h"
#include "model/apply_class.h"
#include "model/area_records.h"
#include "model/extra_desc_class.h"

class area_output;

class obj_class : public util_class {
public:
    // An object of the vnum, linked at the head of the records' object list.
    explicit obj_class(int16_t vnum, area_records& records = current_records);
    // A new object of the area: the first vnum from area_number x 100 that no object has.
    explicit obj_class(for_area area);
    ~obj_class();
    obj_class(const obj_class&) = delete;
    obj_class& operator=(const obj_class&) = delete;

    // The body of one entry, after "#vnum" up to (not including) the next "#".
    void read_object(read_context* f);
    void write_object(area_output& out) const;

    // The item types that carry the two-handed mark (weapons) and the metallic mark
    // (armour).
    bool is_weapon() const { return item_type == 5 || item_type == 6; }
    bool is_armor() const { return item_type == 9 || item_type == 14; }

    obj_class* next;
    // The lists it is in.
    area_records* owner;
    int16_t vnum;
    // The line of the file its entry starts on; 0 for an object made in the editor.
    int line = 0;
    // The lines of the long description, of the item type (with the flags), of the four
    // values and of the weight and cost; 0 when made here.
    int long_description_line = 0;
    int type_line = 0;
    int values_line = 0;
    int weight_line = 0;
    char* names = nullptr;
    char* short_description = nullptr;
    char* long_description = nullptr;
    extra_description* extra_descriptions = nullptr;
    uint32_t object_flags = 0;
    uint32_t wear_flags = 1;
    int16_t item_type = 5;
    uint32_t cost = 1000;
    int16_t values[4] = {0, 0, 0, 0};
    int16_t weight = 5;
    apply* applies = nullptr;
    int16_t metallic = 0;
    int16_t two_handed = 0;
    int16_t flammable = 0;
};

extern obj_class*& obj_list;

// The first object with the vnum in list order, or null.
obj_class* find_object(int16_t vnum);
// The #OBJECTS block, after its name, up to "#0".
void read_objects_block(read_context* f, area_records& records);
void clear_obj_list();
